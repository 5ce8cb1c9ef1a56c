#pragma once
/// The multiplier bar on the finish view: a pin swings across a row of cells and a label shows the gold the cell
/// under the pin would pay (stage score x multiplier). `Take` pays it as a coin burst and freezes the bar.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Text.h"
#include "interface/buttons/ButtonBehaviour.h"

class FinishRouletteSection;
class FinishRoulettePin;

class FinishRoulette : public ButtonBehaviour {
public:
    /// The live roulette, or none.
    inline static engine::Ref<FinishRoulette> instance;
    /// Every section on the object and its active children, in hierarchy order.
    std::vector<engine::Ref<FinishRouletteSection>> m_sections;
    /// The section under the pin, last found; none before the pin entered any cell.
    engine::Ref<FinishRouletteSection> m_current;
    /// The first pin among the children.
    engine::Ref<FinishRoulettePin> m_pin;
    /// The label showing the current payout (set in the template).
    engine::Ref<engine::ui::Text> m_value;
    /// The stage score to multiply.
    std::int32_t m_score = 0;

    /// The live roulette, or none. Offered.
    static FinishRoulette* Get() { return instance.Get(); }
    /// Sets the score to multiply. Offered.
    void Score(std::int32_t n);
    /// The width of the roulette's interface rectangle; 0 without one.
    float Width();
    /// The current payout: the truncated product of the current cell's multiplier and the score; 0 with no cell.
    std::int32_t Value();
    /// The pin, or none. Offered.
    FinishRoulettePin* Pin();
    /// The section under `x` (pin coordinates; half-open cells, a border belongs to the right cell), or none.
    FinishRouletteSection* SectionAt(float x);
    /// Pays the current payout as coins from the world `position`, then freezes pin and roulette.
    void Take(const engine::Vector3& position);

    /// Registers itself, the base initialisation, then finds the pin and the sections.
    void Awake() override;
    /// Picks the cell under the pin and shows its payout.
    void Update() override;
    /// The base hook, then clears the instance when it holds this roulette.
    void OnDestroy() override;
};
