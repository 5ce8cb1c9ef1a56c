/*
 * Mirrors the account's gold in a label. GoldAccount stores a new total and then calls the static
 * Refresh, which reads it back and passes it to Set on the registered label; storing must come
 * first, or the old total would show.
 */
#include "interface/wallet/uiGold.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "framework/util/Utility.h"
#include "interface/wallet/GoldAccount.h"

void uiGold::Refresh() {
    if (uiGold* label = instance.Get()) label->Set(GoldAccount::Get());
}

void uiGold::Set(std::int32_t n) {
    if (engine::ui::Text* text = m_text.Get()) text->SetContent(Utility::FormatThousands(n));
}

engine::ui::RectTransform* uiGold::GetTextTransform() { return m_textTransform.Get(); }

void uiGold::Awake() {
    instance = this;
    RectTransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    engine::ui::Text* text = own ? own->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
    m_text = text;
    // The rectangle stays empty when there is no text or when its transform is not a
    // RectTransform, since the cast then gives null.
    if (text)
        if (engine::GameObject* textObject = text->GameObject())
            m_textTransform = dynamic_cast<engine::ui::RectTransform*>(textObject->Transform());
}

void uiGold::Start() { Refresh(); }

void uiGold::OnDestroy() {
    if (instance.Raw() == this) instance = nullptr;
    RectTransformBehaviour::OnDestroy();
}

SCOPESHOT_COMPONENT(uiGold, RectTransformBehaviour) {}
