/*
 * Offers shared dialogs, a dimmer and coordinate conversions on one common canvas, mostly through
 * static methods. The first component to wake claims `Instance`, and the static methods that need
 * it fetch it through `Live`, falling back to zero, null or nothing when it is missing. Caution
 * dialogs are shown through `ShowOn`, which hands them texts and callbacks that their buttons run
 * later. The conversions move one helper rectangle and read its position back, so each conversion
 * overwrites the placement left by the one before.
 */
#include "studio/screens/CommonUI.h"

#include <set>
#include <string_view>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "studio/ads/PublishManager.h"
#include "studio/screens/CautionScreen.h"
#include "studio/screens/LogoScreen.h"
#include "studio/screens/RateAppScreen.h"

namespace Ardentix::Standard {

namespace {
// One line per missing part and operation, so that a frame-by-frame caller does not flood the log.
void ReportOnce(const std::string& what) {
    static std::set<std::string> reported;
    // `insert` yields true only for a text not yet in the set. The set is never emptied, so a part
    // that goes missing a second time is not reported again.
    if (reported.insert(what).second) engine::Log::Warning(what);
}

// Accepts null, so the back chain can treat an unset dialog like a closed one.
bool IsActiveInHierarchy(const engine::Component* component) {
    return component && component->GameObject() && component->GameObject()->ActiveInHierarchy();
}

// Replaces the first "{0}" only: "Quit {0}?" with "Demo" gives "Quit Demo?". A pattern without the
// mark comes back unchanged.
std::string FormatFirst(std::string_view pattern, std::string_view value) {
    std::string text(pattern);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}
} // namespace

void CommonUI::Awake() {
    // A second canvas switches itself off and leaves before it touches its logo, preload objects
    // or cached parts, so `Instance` keeps pointing to the first one.
    if (Instance && Instance.Get() != this) {
        GameObject()->SetActive(false);
        return;
    }
    Instance = this;
    canvas = GetComponent<engine::ui::Canvas>();
    canvasScaler = GetComponent<engine::ui::CanvasScaler>();
    rectTrans = dynamic_cast<engine::ui::RectTransform*>(Transform());

    if (LogoScreen* logo = logoScreen.Get()) logo->GameObject()->SetActive(true);
    // Switched on here and off again in `Start`, so the preload objects are active between the two
    // steps.
    for (const engine::Ref<engine::GameObject>& object : preloadObjects)
        if (object) object->SetActive(true);
    if (engine::GameObject* dimmer = blind.Get()) dimmer->SetActive(false);
}

void CommonUI::Start() {
    for (const engine::Ref<engine::GameObject>& object : preloadObjects)
        if (object) object->SetActive(false);
}

// The operation name is part of the message, so `ReportOnce` logs one line per calling method
// rather than one for all of them. Callers must still check the result for null.
CommonUI* CommonUI::Live(const char* operation) {
    CommonUI* live = Instance.Get();
    if (!live) ReportOnce(std::string("CommonUI.") + operation + ": no live common canvas");
    return live;
}

engine::Vector2 CommonUI::RectSize() {
    CommonUI* live = Live("RectSize");
    engine::ui::RectTransform* rect = live ? live->rectTrans.Get() : nullptr;
    if (!rect) return {0.0f, 0.0f};
    // This is the laid-out rectangle, while `Size` returns the size delta; the two can differ when
    // the anchors lie apart.
    const engine::Rect r = rect->Rect();
    return {r.width, r.height};
}

engine::Vector2 CommonUI::Size() {
    CommonUI* live = Live("Size");
    engine::ui::RectTransform* rect = live ? live->rectTrans.Get() : nullptr;
    return rect ? rect->SizeDelta() : engine::Vector2{0.0f, 0.0f};
}

engine::ui::CanvasScaler* CommonUI::CanvasScaler() {
    CommonUI* live = Live("CanvasScaler");
    return live ? live->canvasScaler.Get() : nullptr;
}

float CommonUI::CanvasHeight() {
    engine::ui::CanvasScaler* scaler = CanvasScaler();
    if (!scaler) return 0.0f;
    const int width = engine::platform::Screen::Width();
    // Guards the division below.
    if (width <= 0) {
        ReportOnce("CommonUI.CanvasHeight: the screen has no width");
        return 0.0f;
    }
    // Scales the reference width by the screen's height-to-width ratio: a reference width of 720
    // on a 1080 x 1920 screen gives 720 * 1920 / 1080 = 1280. The reference height plays no part.
    return scaler->ReferenceResolution().x * static_cast<float>(engine::platform::Screen::Height()) /
           static_cast<float>(width);
}

void CommonUI::ShowBlind() {
    CommonUI* live = Live("ShowBlind");
    // A canvas without a dimmer is accepted silently, unlike a missing canvas, which `Live`
    // reports.
    if (live && live->blind) live->blind->SetActive(true);
}

void CommonUI::HideBlind() {
    CommonUI* live = Live("HideBlind");
    if (live && live->blind) live->blind->SetActive(false);
}

// One dialog object serves several callers, so both callbacks are replaced each time; passing
// nullptr drops the one left by the previous caller. `which` serves only the log line.
void CommonUI::ShowOn(const engine::Ref<CautionScreen>& dialog, const char* which,
                      const std::optional<std::string>& head, const std::optional<std::string>& body,
                      engine::Action<> ok, engine::Action<> no, bool setNoButton) {
    CautionScreen* screen = dialog.Get();
    if (!screen) {
        ReportOnce(std::string("CommonUI: no ") + which + " dialog");
        return;
    }
    screen->Show(head, body, std::move(ok), std::move(no), setNoButton);
}

void CommonUI::ShowCautionScreen(const std::optional<std::string>& head, const std::optional<std::string>& body) {
    if (CommonUI* live = Live("ShowCautionScreen"))
        ShowOn(live->cautionScreen, "caution", head, body, nullptr, nullptr, false);
}

void CommonUI::ShowAdCautionScreen() {
    // Deliberately silent offline: the missing advertisement is then explained by nothing at all.
    if (engine::platform::Reachability::Current() == engine::platform::NetworkReachability::NotReachable) return;
    if (CommonUI* live = Live("ShowAdCautionScreen"))
        ShowOn(live->cautionScreen, "caution", std::string(adCautionHead), std::string(adCautionBody), nullptr,
               nullptr, false);
}

// Borrows the common caution dialog. Its OK callback is `OnClickForceUpdateOkButton`, which calls
// this method again, so pressing OK does not get the user past the dialog.
void CommonUI::ShowForceUpdateScreen() {
    if (CommonUI* live = Live("ShowForceUpdateScreen"))
        ShowOn(live->cautionScreen, "caution", std::string(forceUpdateHead), std::string(forceUpdateBody),
               &CommonUI::OnClickForceUpdateOkButton, nullptr, false);
}

void CommonUI::OnClickForceUpdateOkButton() {
    // When run as the dialog's callback, the dialog is already hidden, because
    // `CautionScreen::OnClickOkButton` switches it off first; the call below brings it back.
    PublishManager::OpenProductPage();
    // Deliberately shown again at once: an outdated app cannot be played on.
    ShowForceUpdateScreen();
}

// Without a canvas or a rate-app screen, `notNowAction` is dropped and not called, so a caller
// must not depend on it running.
void CommonUI::ShowRateAppScreen(engine::Action<> notNowAction) {
    CommonUI* live = Live("ShowRateAppScreen");
    if (!live) return;
    RateAppScreen* screen = live->rateAppScreen.Get();
    if (!screen) {
        ReportOnce("CommonUI: no rate-app screen");
        return;
    }
    screen->Show(std::move(notNowAction));
}

// Passing no texts makes `ShowLabel` switch off the head and body labels of this dialog, if it has
// them.
void CommonUI::ShowInternetCautionScreen() {
    if (CommonUI* live = Live("ShowInternetCautionScreen"))
        ShowOn(live->internetCautionScreen, "internet caution", std::nullopt, std::nullopt, nullptr, nullptr, false);
}

void CommonUI::ShowExitScreen() {
    // Deliberately outside the back chain: the back key never closes the quit dialog.
    if (CommonUI* live = Live("ShowExitScreen"))
        ShowOn(live->exitScreen, "exit",
               FormatFirst(exitHead, engine::platform::Application::ProductName()), std::string(exitBody),
               &CommonUI::OnClickExitOkButton, nullptr, true);
}

void CommonUI::OnClickExitOkButton() { engine::platform::Application::Quit(); }

// Answers for at most one dialog per key press, in fixed order: with the internet and caution
// dialogs both open, the first press goes to the internet one. True tells the caller that the key
// was used. Both caution dialogs are answered as if OK was pressed, since their own back-key
// method does nothing, so their OK callback runs too; during a forced update that opens the
// product page.
bool CommonUI::OnClickBackButton() {
    if (CautionScreen* internet = internetCautionScreen.Get(); IsActiveInHierarchy(internet)) {
        internet->OnClickOkButton();
        return true;
    }
    if (CautionScreen* caution = cautionScreen.Get(); IsActiveInHierarchy(caution)) {
        caution->OnClickOkButton();
        return true;
    }
    if (RateAppScreen* rate = rateAppScreen.Get(); IsActiveInHierarchy(rate)) {
        rate->OnClickBackButton();
        return true;
    }
    return false;
}

// Adds a check for the helper rectangle to that of `Live`. A non-null result also proves that
// `Instance` is live, which is why callers may use `Instance` afterwards without testing it.
engine::ui::RectTransform* CommonUI::Reference(const char* operation) {
    CommonUI* live = Live(operation);
    if (!live) return nullptr;
    engine::ui::RectTransform* reference = live->canvasPosReference.Get();
    if (!reference) ReportOnce(std::string("CommonUI.") + operation + ": no position reference");
    return reference;
}

engine::Vector2 CommonUI::WorldToCanvasPos(const engine::Vector3& world) {
    engine::ui::RectTransform* reference = Reference("WorldToCanvasPos");
    if (!reference) return {0.0f, 0.0f};
    // Looked up whenever the stored reference is empty, so a lookup that finds no camera is tried
    // again on the next call.
    if (!mainCamera) mainCamera = engine::render::Camera::Main();
    engine::render::Camera* camera = mainCamera.Get();
    if (!camera) return {0.0f, 0.0f};
    // Deliberately read as a screen overlay whatever `useCameraSpace` says.
    reference->SetPosition(camera->WorldToScreenPoint(world));
    return reference->AnchoredPosition();
}

engine::Vector3 CommonUI::CanvasToWorldPos(const engine::Vector2& canvasPos) {
    engine::ui::RectTransform* reference = Reference("CanvasToWorldPos");
    if (!reference) return {0.0f, 0.0f, 0.0f};
    // The same helper used the other way round: the canvas coordinate goes in as anchored position
    // and the world position comes out.
    reference->SetAnchoredPosition(canvasPos);
    return reference->Position();
}

engine::Vector3 CommonUI::GetScreenPosByCanvasPos(const engine::Vector2& canvasPos) {
    // Forwarding is enough for an overlay canvas, where a world position is also a screen
    // position; `useCameraSpace` is not consulted.
    return CanvasToWorldPos(canvasPos);
}

engine::Vector2 CommonUI::GetCanvasPosByScreenPos(const engine::Vector3& screenPos) {
    engine::ui::RectTransform* reference = Reference("GetCanvasPosByScreenPos");
    if (!reference) return {0.0f, 0.0f};
    CommonUI* live = Instance.Get();
    engine::Vector3 world = screenPos;
    if (live->useCameraSpace) {
        engine::ui::Canvas* own = live->canvas.Get();
        engine::render::Camera* camera = own ? own->WorldCamera() : nullptr;
        // `ScreenToWorldPoint` reads z as the distance from the camera, so the plane distance puts
        // the point on the canvas plane; the z of `screenPos` is ignored in this case.
        if (camera) world = camera->ScreenToWorldPoint({screenPos.x, screenPos.y, own->PlaneDistance()});
        else ReportOnce("CommonUI.GetCanvasPosByScreenPos: the camera-space canvas has no camera");
    }
    // In overlay mode, or when no camera was found, `world` is still the unchanged screen point.
    reference->SetPosition(world);
    return reference->AnchoredPosition();
}

engine::Vector2 CommonUI::GetStandardCanvasPos(engine::ui::RectTransform* rect) {
    engine::ui::RectTransform* reference = Reference("GetStandardCanvasPos");
    if (!reference || !rect || !rect->GameObject()) return {0.0f, 0.0f};
    engine::ui::Canvas* container = rect->GameObject()->GetComponentInParent<engine::ui::Canvas>(true);
    if (!container) {
        ReportOnce("CommonUI.GetStandardCanvasPos: the rectangle lies under no canvas");
        return {0.0f, 0.0f};
    }
    // An anchored position is relative to the parent, so the helper moves under the rectangle's
    // own canvas for the reading.
    reference->SetParent(container->Transform(), true);
    reference->SetPosition(rect->Position());
    const engine::Vector2 value = reference->AnchoredPosition();
    // The helper must go back under the common canvas, because the other conversions read it
    // relative to that parent. The value is taken before this line, since changing the parent
    // changes the anchored position.
    reference->SetParent(Instance->rectTrans.Get(), true);
    return value;
}

SCOPESHOT_COMPONENT(CommonUI, engine::Component) {
    type.RequiresRect();
    type.Field("canvasPosReference", &CommonUI::canvasPosReference);
    type.Field("blind", &CommonUI::blind);
    type.Field("logoScreen", &CommonUI::logoScreen);
    type.Field("preloadObjects", &CommonUI::preloadObjects);
    type.Field("cautionScreen", &CommonUI::cautionScreen);
    type.Field("internetCautionScreen", &CommonUI::internetCautionScreen);
    type.Field("rateAppScreen", &CommonUI::rateAppScreen);
    type.Field("exitScreen", &CommonUI::exitScreen);
    type.Field("useCameraSpace", &CommonUI::useCameraSpace);
    type.Static("ShowBlind", &CommonUI::ShowBlind);
    type.Static("HideBlind", &CommonUI::HideBlind);
    type.Static("ShowAdCautionScreen", &CommonUI::ShowAdCautionScreen);
    type.Static("ShowForceUpdateScreen", &CommonUI::ShowForceUpdateScreen);
    type.Static("ShowInternetCautionScreen", &CommonUI::ShowInternetCautionScreen);
    type.Static("ShowExitScreen", &CommonUI::ShowExitScreen);
    // Content buttons pass no action.
    type.Static("ShowRateAppScreen", +[] { CommonUI::ShowRateAppScreen(nullptr); });
}

} // namespace Ardentix::Standard
