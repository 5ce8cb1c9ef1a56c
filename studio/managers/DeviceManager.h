#pragma once
/// The studio library's device settings: the screen and display measured at creation, the screen-shape class of the
/// aspect ratio, the device's country, the stored vibration switch and player name, and a few platform queries. The
/// first manager becomes `Instance`; a later one makes its own object inactive. Nothing clears `Instance`.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Ardentix::Standard {

class DeviceManager : public engine::Component {
public:
    /// The live manager; set by the first one at its creation and never cleared.
    inline static engine::Ref<DeviceManager> Instance;
    /// True from the manager's creation until the next frame.
    inline static bool ResolutionChanged = false;
    /// Native pixels of the main display (not the render size).
    inline static float ScreenWidth = 0.0f;
    inline static float ScreenHeight = 0.0f;
    /// Long side over short side of the screen in pixels: width / height in landscape, height / width otherwise.
    inline static float ScreenRatio = 0.0f;
    /// Display diagonal in inches; 0 when the display reports no density.
    inline static float DiagonalInches = 0.0f;
    /// The last pause state the engine reported.
    inline static bool Pause = false;
    /// The last focus state the engine reported; true before the first report.
    inline static bool Focus = true;

    /// The screen is in landscape-left or landscape-right orientation.
    static bool Landscape();

    /// Stored "UseVibrate" is exactly 1 (absent reads 1, so true).
    static bool UseVibrate();
    /// Stores "UseVibrate" as 1 or 0.
    static void SetUseVibrate(bool use);
    /// Stored "CountryName" (the device country's English name, written at each creation); "" when absent.
    static std::string CountryName();
    static void SetCountryName(const std::string& name);
    /// Stored "Name", the player's display name; "Player" when absent.
    static std::string Name();
    static void SetName(const std::string& name);

    /// The English name of the default locale's country ("United States"); "" when the locale names none.
    static std::string GetCountryName();
    /// Reads the vibration switch and does nothing more: no vibration goes through this manager.
    static void Vibrate(long long milliseconds);
    /// True unless the network is reported not reachable.
    static bool InternetEnabled();
    /// Asks to switch Wi-Fi; the desktop only logs the request.
    static void SetInternetEnabled(bool enabled);

    /// Aspect-ratio classes; for a positive ratio exactly one holds, for 0 or below none.
    static bool IpadScreen();       ///< 0 < ratio < 1.45
    static bool GalaxyTabScreen();  ///< 1.45 <= ratio < 1.7
    static bool StandardScreen();   ///< 1.7 <= ratio < 1.9
    static bool GalaxyScreen();     ///< ratio >= 1.9

    /// dots per inch x dp / 160.
    static float ConvertDpToPx(float dp);
    /// px x 160 / dots per inch; 0 when the display reports no density.
    static float ConvertPxToDp(float px);
    /// Screen width in pixels / common-canvas width x length; 0 without a common canvas.
    static float ConvertCanvasToScreenX(float length);
    /// Screen height in pixels / common-canvas height x length; 0 without a common canvas.
    static float ConvertCanvasToScreenY(float length);
    /// length / (screen width in pixels / common-canvas width); 0 without a common canvas.
    static float ConvertScreenToCanvas(float length);
    /// Common-canvas height / the canvas scaler's reference height x length; 0 without a common canvas.
    static float ScaleCanvasLengthReferenceToDevice(float length);

    /// The two digits after the first '-' of the operating-system text, parsed into `version`; false (and 0) when
    /// there is no '-', fewer than two characters follow it, or they are not a number.
    static bool GetAndroidVersionNum(int& version);
    /// The same reading of a given operating-system text.
    static bool ParseAndroidVersion(const std::string& operatingSystem, int& version);
    /// Whether the app of that package id is installed (the desktop's installed-apps list).
    static bool IsPackageInstalled(const std::string& packageName);
    /// Every English region name the platform knows, once each, in table order.
    static std::vector<std::string> GetCountryList();

    /// The creation step: a second manager makes its own object inactive; the first becomes `Instance`, measures the
    /// screen, keeps it awake at 60 frames a second and stores the device country.
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine ChangeResolution();
};

} // namespace Ardentix::Standard
