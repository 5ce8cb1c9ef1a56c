/*
 * Fills, shows and answers a two-button dialog. The long `Show` sets labels, No button and both
 * callbacks, while the shorter forms replace callbacks only, so the labels of an earlier call
 * remain. `Awake` ties the buttons to the click handlers, which run the stored callbacks; a click
 * does not clear a callback.
 */
#include "studio/screens/CautionScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Ardentix::Standard {

namespace {
// A label or button that the dialog's layout leaves out is simply skipped.
void SetObjectActive(engine::Component* component, bool active) {
    if (component && component->GameObject()) component->GameObject()->SetActive(active);
}

// An absent text hides the label and leaves its old content in place, while an empty string counts
// as given and shows the label with empty content.
void ShowLabel(const engine::Ref<engine::ui::Text>& label, const std::optional<std::string>& text) {
    engine::ui::Text* target = label.Get();
    if (!target) return;
    SetObjectActive(target, text.has_value());
    if (text) target->SetContent(*text);
}
} // namespace

void CautionScreen::Awake() {
    // Listeners are added here and nowhere else, so a button assigned to the field after this step
    // gets no handler.
    if (engine::ui::Button* ok = okButton.Get())
        ok->OnClick().AddListener(engine::Delegate<void()>::Bind<&CautionScreen::OnClickOkButton>(this));
    if (engine::ui::Button* no = noButton.Get())
        no->OnClick().AddListener(engine::Delegate<void()>::Bind<&CautionScreen::OnClickNoButton>(this));
}

void CautionScreen::Show(const std::optional<std::string>& headText, const std::optional<std::string>& bodyText,
                         engine::Action<> okCallback, engine::Action<> noCallback, bool setNoButton) {
    ShowLabel(head, headText);
    ShowLabel(body, bodyText);
    SetObjectActive(noButton.Get(), setNoButton);
    okButtonCallback = std::move(okCallback);
    noButtonCallback = std::move(noCallback);
    // Comes last, so the dialog appears with its new texts and callbacks already in place.
    MakeActive();
}

void CautionScreen::Show(engine::Action<> okCallback) {
    okButtonCallback = std::move(okCallback);
    MakeActive();
}

void CautionScreen::Show(engine::Action<> okCallback, engine::Action<> noCallback) {
    okButtonCallback = std::move(okCallback);
    noButtonCallback = std::move(noCallback);
    MakeActive();
}

// Deliberately empty: a caution dialog is only shown with its texts and callbacks.
void CautionScreen::Show() {}

void CautionScreen::Init() {}

void CautionScreen::OnClickBackButton() {}

void CautionScreen::OnClickOkButton() {
    // Hidden before the callback, so that the callback may show this dialog again.
    if (engine::GameObject* object = GameObject()) object->SetActive(false);
    okButtonCallback();
}

void CautionScreen::OnClickNoButton() {
    // Same order as for OK: hiding after the callback would close a dialog that the callback had
    // just shown again.
    if (engine::GameObject* object = GameObject()) object->SetActive(false);
    noButtonCallback();
}

void CautionScreen::SetAnchoredPositionX(engine::ui::RectTransform* rect, float x) {
    if (!rect) return;
    // The current y is read back and written with the new x: (10, 25) with an x of -80 becomes
    // (-80, 25).
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

// Switches the object on without `BaseScreen::Show`, so `ShowAction` is not called; the click
// handlers likewise hide the object without calling `HideAction`.
void CautionScreen::MakeActive() {
    if (engine::GameObject* object = GameObject()) object->SetActive(true);
}

SCOPESHOT_COMPONENT(CautionScreen, BaseScreen) {
    type.Field("head", &CautionScreen::head);
    type.Field("body", &CautionScreen::body);
    type.Field("okButton", &CautionScreen::okButton);
    type.Field("noButton", &CautionScreen::noButton);
    type.Field("okButtonOnlyPosX", &CautionScreen::okButtonOnlyPosX);
    type.Field("okButtonWithNoPosX", &CautionScreen::okButtonWithNoPosX);
    type.Field("noButtonPosX", &CautionScreen::noButtonPosX);
    type.Method("OnClickOkButton", &CautionScreen::OnClickOkButton);
    type.Method("OnClickNoButton", &CautionScreen::OnClickNoButton);
}

} // namespace Ardentix::Standard
