#pragma once
/// One multiplier cell of the finish roulette; its label reads "x" and the multiplier.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/shell/RectTransformBehaviour.h"

class FinishRouletteSection : public RectTransformBehaviour {
public:
    /// The label among the children, found at initialisation.
    engine::Ref<engine::ui::Text> m_text;
    /// The cell's multiplier (set per cell in the template).
    float fValue = 1.0f;

    /// "x" and `value` in the default float form: 2 gives "x2", 1.5 gives "x1.5".
    static std::string Caption(float value);

    /// The base initialisation, then finds the label.
    void Awake() override;
    /// Shows the caption.
    void Start() override;
};
