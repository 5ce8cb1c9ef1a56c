#pragma once
/// The rate-app prompt: the star box first; a good rating opens the app's store page, a poor one asks whether the
/// player wants to send feedback by mail.

#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace Ardentix::Standard {

class RateAppBox;

class RateAppScreen : public engine::Component {
public:
    engine::Ref<RateAppBox> rateAppBox;
    /// The feedback question shown after a poor rating.
    engine::Ref<engine::GameObject> sendEmailBox;
    engine::Ref<engine::ui::Button> yesButton;
    engine::Ref<engine::ui::Button> noButton;
    /// The address that receives feedback mail.
    std::string mailAddress = "support@ardentix.example";
    /// The subject and body of the last composed mail.
    std::string mailSubject;
    std::string mailBody;

    /// Makes the screen active, shows the star box with `notNowAction` and hides the feedback question.
    void Show(engine::Action<> notNowAction);
    /// The back key: closes the star box (without its not-now action) when it is open, else answers the feedback
    /// question with No when that is open.
    void OnClickBackButton();
    /// A submitted rating: none does nothing; 1 to 3 stars ask for feedback; 4 or more open the store page and hide.
    void OnClickSubmitButton(int rateStarNum);
    /// Composes and opens the feedback mail, then hides the screen.
    void OnClickYesButton();
    /// Hides the screen.
    void OnClickNoButton();
    /// Percent-encodes `text` as UTF-8 for a URL, blanks as "%20".
    static std::string EscapeURL(std::string_view text);

    /// The creation step: listens to the star box and wires the feedback buttons.
    void Awake() override;

private:
    void Hide();
};

} // namespace Ardentix::Standard
