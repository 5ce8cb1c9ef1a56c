/*
 * Writes the level text into a label and keeps the shared list of labels current. Awake finds the
 * text and adds the label, Refresh picks the wording and hands it to Set, and OnDestroy takes the
 * label out again.
 */
#include "interface/level/StageLevel.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "framework/flow/GameBehaviour.h"

void StageLevel::Awake() {
    RectTransformBehaviour::Awake();
    if (engine::GameObject* own = GameObject()) m_text = own->GetComponentInChildren<engine::ui::MeshText>();
    // A label that is already listed is not added twice, so a walk over the list meets it once.
    const bool listed = std::any_of(Levels.begin(), Levels.end(),
                                    [this](const engine::Ref<StageLevel>& l) { return l.Raw() == this; });
    if (!listed) Levels.emplace_back(this);
}

void StageLevel::OnEnable() { Refresh(); }

void StageLevel::OnDestroy() {
    // The list is static and outlives the labels, so each one must remove its own entry.
    std::erase_if(Levels, [this](const engine::Ref<StageLevel>& l) { return l.Raw() == this; });
}

// Deliberate: the tutorial test stays, although no stage of this game is a tutorial.
void StageLevel::Refresh() {
    if (GameBehaviour::IsTutorial())
        Set("TUTORIAL");
    else
        Set("LEVEL " + std::to_string(GameBehaviour::GetCombineLevelNumber(false)));
}

void StageLevel::Set(const std::string& text) {
    if (engine::ui::MeshText* label = m_text.Get()) label->SetContent(text);
}

SCOPESHOT_COMPONENT(StageLevel, RectTransformBehaviour) { type.RequiresRect(); }
