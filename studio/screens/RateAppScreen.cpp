/*
 * Leads the player from the star box either to the store page or to a feedback mail. `Show` opens
 * the box, whose submit event brings the number of stars here. The box's close event is tied to
 * `Hide`, so leaving the box by not-now or back ends the whole prompt. After a poor rating the
 * feedback question takes over, and both of its answers end in `Hide`.
 */
#include "studio/screens/RateAppScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "studio/ads/PublishManager.h"
#include "studio/screens/RateAppBox.h"

namespace Ardentix::Standard {

void RateAppScreen::Awake() {
    if (RateAppBox* box = rateAppBox.Get()) {
        box->SubmitAction.Add(engine::Delegate<void(int)>::Bind<&RateAppScreen::OnClickSubmitButton>(this));
        box->CloseAction.Add(engine::Delegate<void()>::Bind<&RateAppScreen::Hide>(this));
    }
    if (engine::ui::Button* yes = yesButton.Get())
        yes->OnClick().AddListener(engine::Delegate<void()>::Bind<&RateAppScreen::OnClickYesButton>(this));
    if (engine::ui::Button* no = noButton.Get())
        no->OnClick().AddListener(engine::Delegate<void()>::Bind<&RateAppScreen::OnClickNoButton>(this));
}

void RateAppScreen::Show(engine::Action<> notNowAction) {
    if (engine::GameObject* object = GameObject()) object->SetActive(true);
    if (RateAppBox* box = rateAppBox.Get()) box->Show(std::move(notNowAction));
    // `Hide` switches off the screen's own object and leaves the question's active flag as it was,
    // so a question from an earlier poor rating could otherwise show up together with the star
    // box.
    if (engine::GameObject* question = sendEmailBox.Get()) question->SetActive(false);
}

void RateAppScreen::OnClickBackButton() {
    RateAppBox* box = rateAppBox.Get();
    if (box && box->GameObject()->ActiveInHierarchy()) {
        // The screen itself is hidden through `CloseAction`, which `Awake` connected to `Hide`.
        box->Close();
        return;
    }
    engine::GameObject* question = sendEmailBox.Get();
    if (question && question->ActiveInHierarchy()) OnClickNoButton();
}

void RateAppScreen::OnClickSubmitButton(int rateStarNum) {
    if (rateStarNum == 0) return;
    // The box goes without its close action, which would hide the whole screen.
    if (RateAppBox* box = rateAppBox.Get()) box->GameObject()->SetActive(false);
    if (rateStarNum <= 3) {
        if (engine::GameObject* question = sendEmailBox.Get()) question->SetActive(true);
        return;
    }
    PublishManager::OpenProductPage();
    Hide();
}

void RateAppScreen::OnClickYesButton() {
    mailSubject = engine::platform::Application::ProductName() + " Issue";
    // `mailBody` holds the text already escaped, while `mailSubject` stays plain and is escaped
    // when the address is put together; escaping the body again there would turn each "%" into
    // "%25".
    mailBody = EscapeURL("Device Model : " + engine::platform::Device::Model() + "\n\nDevice OS : " +
                         engine::platform::Device::OperatingSystem() +
                         "\n\n______\n\nTell us what you didn't like : \n\n");
    // The subject is escaped like the body: a product name with blanks, '&' or '#' would break the address.
    engine::platform::UrlOpener::OpenUrl("mailto:" + mailAddress + "?subject=" + EscapeURL(mailSubject) +
                                         "&body=" + mailBody);
    Hide();
}

void RateAppScreen::OnClickNoButton() { Hide(); }

// Works byte by byte, so a character of several UTF-8 bytes gives one group per byte: "é" (C3 A9)
// becomes "%C3%A9".
std::string RateAppScreen::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The longest output is three characters per input byte, so the string does not have to grow
    // inside the loop.
    out.reserve(text.size() * 3);
    for (const char c : text) {
        // Where `char` is signed, bytes from 0x80 up are negative, and the shift below would then
        // give a negative index into `kHex`.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved) {
            out += c;
        } else if (byte == ' ') {
            // A form encoder writes a blank as '+', which a mail client would show as a plus sign.
            out += "%20";
        } else {
            out += '%';
            // The high half comes first: '&' is 0x26 and gives "%26", a line break is 0x0A and
            // gives "%0A".
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

void RateAppScreen::Hide() {
    if (engine::GameObject* object = GameObject()) object->SetActive(false);
}

SCOPESHOT_COMPONENT(RateAppScreen, engine::Component) {
    type.RequiresRect();
    type.Field("rateAppBox", &RateAppScreen::rateAppBox);
    type.Field("sendEmailBox", &RateAppScreen::sendEmailBox);
    type.Field("yesButton", &RateAppScreen::yesButton);
    type.Field("noButton", &RateAppScreen::noButton);
    type.Field("mailAddress", &RateAppScreen::mailAddress);
    type.Method("OnClickYesButton", &RateAppScreen::OnClickYesButton);
    type.Method("OnClickNoButton", &RateAppScreen::OnClickNoButton);
}

} // namespace Ardentix::Standard
