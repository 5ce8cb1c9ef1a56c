#pragma once
/// The single common canvas of the studio library, alive as long as the application (it lives below the root
/// manager). It holds the logo screen, a full-screen dimmer, objects to preload, the caution, internet-caution, exit
/// and rate-app dialogs, and a reference rectangle through which it converts positions between the screen, this
/// canvas and the world. Its operations are static and do nothing (answering a neutral value) without a live
/// instance.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace engine::render {
class Camera;
}
namespace engine::ui {
class Canvas;
class CanvasScaler;
class RectTransform;
} // namespace engine::ui

namespace Ardentix::Standard {

class CautionScreen;
class LogoScreen;
class RateAppScreen;

class CommonUI : public engine::Component {
public:
    /// The live instance: set by the first one at its creation and never cleared.
    inline static engine::Ref<CommonUI> Instance;
    /// The main camera, looked up again whenever the cached one is gone.
    inline static engine::Ref<engine::render::Camera> mainCamera;

    static constexpr const char* adCautionHead = "Is there no advertising?";
    static constexpr const char* adCautionBody = "Sorry, Ad inventory is missing";
    static constexpr const char* forceUpdateHead = "New version available";
    static constexpr const char* forceUpdateBody = "Please, update app to new version";
    /// "{0}" takes the application's product name.
    static constexpr const char* exitHead = "Quit {0}?";
    static constexpr const char* exitBody = "Would you like to quit the game?";

    /// Taken from the own object at creation.
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::CanvasScaler> canvasScaler;
    engine::Ref<engine::ui::RectTransform> rectTrans;
    /// A rectangle below the canvas, moved about only to convert positions.
    engine::Ref<engine::ui::RectTransform> canvasPosReference;
    /// The full-screen dimmer.
    engine::Ref<engine::GameObject> blind;
    engine::Ref<LogoScreen> logoScreen;
    /// Made active during the creation step only, so that their own creation work is done early.
    std::vector<engine::Ref<engine::GameObject>> preloadObjects;
    engine::Ref<CautionScreen> cautionScreen;
    engine::Ref<CautionScreen> internetCautionScreen;
    engine::Ref<RateAppScreen> rateAppScreen;
    engine::Ref<CautionScreen> exitScreen;
    /// True when the canvas is drawn by a camera, false for a screen overlay.
    bool useCameraSpace = false;

    /// The canvas rectangle's current size; (0, 0) without an instance.
    static engine::Vector2 RectSize();
    /// The canvas rectangle's size delta; (0, 0) without an instance.
    static engine::Vector2 Size();
    /// The scaler of the live instance, or nullptr.
    static engine::ui::CanvasScaler* CanvasScaler();
    /// Reference width x screen height / screen width (pixels); 0 without a scaler or with a zero screen width.
    static float CanvasHeight();
    static void ShowBlind();
    static void HideBlind();
    /// The general dialog with `head` and `body`, no callbacks and no No button.
    static void ShowCautionScreen(const std::optional<std::string>& head, const std::optional<std::string>& body);
    /// Online only: the general dialog with the missing-advertisement message; offline nothing happens.
    static void ShowAdCautionScreen();
    /// The general dialog with the update message; its OK opens the store page and shows the dialog again.
    static void ShowForceUpdateScreen();
    /// Opens the app's store page, then shows the update dialog again so that it cannot be dismissed.
    static void OnClickForceUpdateOkButton();
    /// Shows the rate-app screen; `notNowAction` runs when the player chooses "not now".
    static void ShowRateAppScreen(engine::Action<> notNowAction);
    /// The internet dialog with only its own fixed content and its OK button.
    static void ShowInternetCautionScreen();
    /// The quit dialog: OK quits, No only hides it.
    static void ShowExitScreen();
    /// Quits the application.
    static void OnClickExitOkButton();

    /// The back key on the common canvas: the internet caution, then the caution, then the rate-app screen, whichever
    /// is open first; true when one of them took the key.
    bool OnClickBackButton();

    /// The main camera's screen point of `world`, as a position on this canvas; (0, 0) without a main camera.
    static engine::Vector2 WorldToCanvasPos(const engine::Vector3& world);
    /// The world position of the canvas position `canvasPos`.
    static engine::Vector3 CanvasToWorldPos(const engine::Vector2& canvasPos);
    /// The same as `CanvasToWorldPos` (for a screen overlay the world position is the screen position in pixels).
    static engine::Vector3 GetScreenPosByCanvasPos(const engine::Vector2& canvasPos);
    /// The canvas position of a screen point (through the canvas camera when `useCameraSpace`).
    static engine::Vector2 GetCanvasPosByScreenPos(const engine::Vector3& screenPos);
    /// The position of `rect` as an anchored position below the canvas that contains it; (0, 0) when it lies under
    /// no canvas.
    static engine::Vector2 GetStandardCanvasPos(engine::ui::RectTransform* rect);

    /// The creation step: a second instance makes its own object inactive; the first takes its canvas parts, shows
    /// the logo and the preload objects and hides the blind.
    void Awake() override;
    /// Before the first frame the preload objects are hidden again.
    void Start() override;

private:
    static CommonUI* Live(const char* operation);
    static void ShowOn(const engine::Ref<CautionScreen>& dialog, const char* which,
                       const std::optional<std::string>& head, const std::optional<std::string>& body,
                       engine::Action<> ok, engine::Action<> no, bool setNoButton);
    static engine::ui::RectTransform* Reference(const char* operation);
};

} // namespace Ardentix::Standard
