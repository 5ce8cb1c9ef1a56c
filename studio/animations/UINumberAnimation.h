#pragma once
/// A label that counts from its number to a new one over `animTime`, shown as prefix + number + postfix in the
/// interface text on its element.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace Ardentix::Standard {

class UINumberAnimation : public engine::Component {
public:
    bool useRealTime = true;
    float animTime = 0.2f;
    /// Seconds before counting, always game time.
    float delayTime = 0.0f;
    /// The interface text on the same element, at creation.
    engine::Ref<engine::ui::Text> text;
    /// Reused to build the label.
    std::string stringBuilder;
    /// Empty: none.
    std::string prefix;
    std::string postfix;
    int number = 0;
    engine::RoutineHandle animateRoutine;

    int Number() const { return number; }

    /// Takes the text.
    void Awake() override;
    /// Stops every run of this component, stores the three values and updates the label.
    void Init(int number, const std::string& prefix, const std::string& postfix);
    /// Init with the prefix and postfix kept; content-callable.
    void Init(int number);
    /// Only while active in the hierarchy: the label becomes prefix + number + postfix.
    void UpdateText();
    /// Switches the text's automatic best-fit sizing.
    void SetBestFit(bool bestFit);
    /// Counts from the current number to `toNumber` (truncated toward zero on the way, exact at the end), replacing
    /// a count in progress.
    void StartAnimation(int toNumber);

private:
    engine::Routine CountRoutine(int toNumber);
};

} // namespace Ardentix::Standard
