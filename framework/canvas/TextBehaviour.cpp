/*
 * Finds a label's text components and writes strings to them. The inherited m_rectTransform
 * doubles as the mark that Awake has run: the accessors test it and call Awake themselves, so Set
 * also works before the regular creation step.
 */
#include "framework/canvas/TextBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

void TextBehaviour::Awake() {
    if (m_rectTransform) return;
    // The base step caches the rectangle tested above; without it the guard would not hold and the
    // look-ups would run again.
    RectTransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    m_text = own->GetComponentInChildren<engine::ui::Text>();
    m_textMesh = own->GetComponentInChildren<engine::ui::MeshText>();
}

engine::ui::Text* TextBehaviour::Text() {
    if (!m_rectTransform) Awake();
    return m_text.Get();
}

engine::ui::MeshText* TextBehaviour::TextMesh() {
    if (!m_rectTransform) Awake();
    return m_textMesh.Get();
}

void TextBehaviour::Set(std::string_view text) {
    if (engine::ui::Text* legacy = Text()) {
        legacy->SetContent(text);
        return;
    }
    if (engine::ui::MeshText* mesh = TextMesh()) mesh->SetContent(text);
}

void TextBehaviour::Set(const engine::BoxPtr& value) {
    if (!value) return;
    Set(value->ToString());
}

void TextBehaviour::SetEnabled(bool enabled) {
    if (Enabled() != enabled) engine::Component::SetEnabled(enabled);
}

SCOPESHOT_COMPONENT(TextBehaviour, RectTransformBehaviour) {}
