#pragma once
/// The star-rating box of the rate-app screen: five stars, a submit button that stays disabled until a star is
/// chosen, and a not-now button.

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace Ardentix::Standard {

class RateStar;

class RateAppBox : public engine::Component {
public:
    engine::Ref<engine::ui::Button> notNowButton;
    engine::Ref<engine::ui::Button> submitButton;
    /// The submit button's label; dimmed while submitting is not possible.
    engine::Ref<engine::ui::Text> submitText;
    /// The stars in order from the first.
    std::vector<engine::Ref<RateStar>> rateStars;
    /// One button per star, same order.
    std::vector<engine::Ref<engine::ui::Button>> rateStarButtons;
    /// Raised on submit with the number of lit stars.
    engine::Event<int> SubmitAction;
    /// Raised when the box closes.
    engine::Event<> CloseAction;
    /// Called by the not-now button before the box closes; set by `Show`.
    engine::Action<> NotNowAction;

    /// Stores `notNowAction`, makes the box active and clears every star.
    void Show(engine::Action<> notNowAction);
    /// Lights the first `clickedNum` stars and clears the others; submitting is possible exactly when it is not 0.
    void OnClickStar(int clickedNum);
    /// Sets the submit button's interactable state; its label's alpha becomes 1, or 0.33 when disabled.
    void SetSubmitButtonActive(bool value);
    /// Hides the box and raises `CloseAction`.
    void Close();
    /// Calls `NotNowAction` when set, then `Close`.
    void OnClickNotNowButton();
    /// Stores that a rating was given, then raises `SubmitAction` with the lit stars counted from the first up to
    /// the first unlit one.
    void OnClickSubmitButton();
    /// The same as `Close`.
    void OnClickBackButton();

    /// The creation step: wires the star, not-now and submit buttons.
    void Awake() override;
    /// Before the first frame submitting is disabled.
    void Start() override;
};

} // namespace Ardentix::Standard
