#pragma once
/// A label that names the current level ("LEVEL " and the level number). Every live label, shown or hidden, stands
/// in a list that the stage refreshes at its first frame; a label also refreshes itself whenever it is shown.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/MeshText.h"
#include "framework/shell/RectTransformBehaviour.h"

class StageLevel : public RectTransformBehaviour {
public:
    /// The live labels, in creation order.
    inline static std::vector<engine::Ref<StageLevel>> Levels;
    /// The first text-mesh text below the label, found at creation.
    engine::Ref<engine::ui::MeshText> m_text;

    /// The rectangle's creation, the text, then the label joins `Levels`.
    void Awake() override;
    /// A label refreshes itself whenever it is shown.
    void OnEnable() override;
    /// Leaves `Levels`.
    void OnDestroy() override;

    /// "TUTORIAL" in the tutorial, else "LEVEL " and the combined level number.
    void Refresh();
    /// Writes `text` into `m_text` when there is one.
    void Set(const std::string& text);
};
