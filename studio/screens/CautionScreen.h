#pragma once
/// A dialog with a head, a body, an OK button and an optional No button. Each button hides the dialog first and then
/// calls its callback, so a callback may show the same dialog again.

#include <optional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "studio/screens/BaseScreen.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
} // namespace engine::ui

namespace Ardentix::Standard {

class CautionScreen : public BaseScreen {
public:
    engine::Ref<engine::ui::Text> head;
    engine::Ref<engine::ui::Text> body;
    engine::Ref<engine::ui::Button> okButton;
    engine::Ref<engine::ui::Button> noButton;
    /// Offered positions for the OK and No buttons; no `Show` uses them (the dialog's layout places the buttons).
    float okButtonOnlyPosX = -80.0f;
    float okButtonWithNoPosX = -40.0f;
    float noButtonPosX = -340.0f;
    engine::Action<> okButtonCallback;
    engine::Action<> noButtonCallback;

    using BaseScreen::Show;
    /// Shows the head label exactly when `headText` is given (likewise the body) and writes the given texts; shows
    /// the No button exactly when `setNoButton`; replaces both callbacks; makes the dialog active.
    void Show(const std::optional<std::string>& headText, const std::optional<std::string>& bodyText,
              engine::Action<> okCallback, engine::Action<> noCallback, bool setNoButton);
    /// Replaces the OK callback and makes the dialog active; labels, No button and No callback stay.
    void Show(engine::Action<> okCallback);
    /// Replaces both callbacks and makes the dialog active.
    void Show(engine::Action<> okCallback, engine::Action<> noCallback);
    /// Does nothing: a dialog is shown with its texts and callbacks.
    void Show() override;
    /// Does nothing.
    void Init() override;
    /// Does nothing: the common canvas handles the back key of its dialogs.
    void OnClickBackButton() override;

    /// Hides the dialog, then calls the OK callback when set.
    void OnClickOkButton();
    /// Hides the dialog, then calls the No callback when set.
    void OnClickNoButton();
    /// Sets the rectangle's anchored x, keeping y; nothing without a rectangle.
    static void SetAnchoredPositionX(engine::ui::RectTransform* rect, float x);

    /// The creation step: wires the OK and No buttons that are set.
    void Awake() override;

private:
    void MakeActive();
};

} // namespace Ardentix::Standard
