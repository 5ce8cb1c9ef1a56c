/*
 * Measures the screen and display once, when the first manager is created, and answers questions
 * about them through static functions. The ratio classes read the stored `ScreenRatio`, so none of
 * them holds until `Awake` has run, while the dp and canvas conversions ask the platform and the
 * common canvas afresh at each call. The vibration, name and country settings go straight to the
 * preferences, with no copy held here. `Awake` also rewrites the stored country, so that
 * preference follows the device's locale.
 */
#include "studio/managers/DeviceManager.h"

#include <charconv>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/InstalledApps.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Network.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Regions.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "studio/screens/CommonUI.h"

namespace Ardentix::Standard {

namespace plat = engine::platform;

namespace {

// Guards the divisions by a canvas side in the converters below. A side of exactly 0 counts as no
// canvas, and the warning is logged once per run, whichever converter meets it first.
bool HasCommonCanvas(engine::Vector2 size) {
    if (size.x != 0.0f && size.y != 0.0f) return true;
    static bool logged = false;
    if (!logged) engine::Log::Warning("DeviceManager: no common canvas for the canvas length conversions");
    logged = true;
    return false;
}

} // namespace

bool DeviceManager::Landscape() {
    const plat::ScreenOrientation o = plat::Screen::Orientation();
    return o == plat::ScreenOrientation::LandscapeLeft || o == plat::ScreenOrientation::LandscapeRight;
}

bool DeviceManager::UseVibrate() { return engine::Preferences::GetInt("UseVibrate", 1) == 1; }
void DeviceManager::SetUseVibrate(bool use) { engine::Preferences::SetInt("UseVibrate", use ? 1 : 0); }
std::string DeviceManager::CountryName() { return engine::Preferences::GetString("CountryName", ""); }
void DeviceManager::SetCountryName(const std::string& name) { engine::Preferences::SetString("CountryName", name); }
std::string DeviceManager::Name() { return engine::Preferences::GetString("Name", "Player"); }
void DeviceManager::SetName(const std::string& name) { engine::Preferences::SetString("Name", name); }

// Asks the locale directly, whereas `CountryName` reads the copy that `Awake` stored.
std::string DeviceManager::GetCountryName() { return plat::Regions::EnglishName(plat::Locale::CountryCode()); }

void DeviceManager::Vibrate(long long /*milliseconds*/) {
    // Deliberate: the switch is read and nothing vibrates; the game's own vibration goes through its utility set.
    [[maybe_unused]] const bool use = UseVibrate();
}

bool DeviceManager::InternetEnabled() {
    return plat::Reachability::Current() != plat::NetworkReachability::NotReachable;
}

void DeviceManager::SetInternetEnabled(bool enabled) { plat::Network::SetWifiEnabled(enabled); }

// The lower bound keeps an unmeasured ratio of 0 out of this class. The four ranges meet without
// gaps: 2048 x 1536 gives 1.33 and lands here, 1920 x 1200 gives 1.6, 1920 x 1080 gives 1.78 and
// 2400 x 1080 gives 2.22, one for each class in turn.
bool DeviceManager::IpadScreen() { return ScreenRatio > 0.0f && ScreenRatio < 1.45f; }
bool DeviceManager::GalaxyTabScreen() { return ScreenRatio >= 1.45f && ScreenRatio < 1.7f; }
bool DeviceManager::StandardScreen() { return ScreenRatio >= 1.7f && ScreenRatio < 1.9f; }
bool DeviceManager::GalaxyScreen() { return ScreenRatio >= 1.9f; }

// At 320 dots per inch 10 dp become 20 px; at 160 the two units are equal.
float DeviceManager::ConvertDpToPx(float dp) { return plat::Screen::Dpi() * dp / 160.0f; }

float DeviceManager::ConvertPxToDp(float px) {
    const float dpi = plat::Screen::Dpi();
    return dpi > 0.0f ? px * 160.0f / dpi : 0.0f;
}

// With a screen 1080 px wide and a canvas 720 units wide the factor is 1.5, so 100 units become
// 150 px.
float DeviceManager::ConvertCanvasToScreenX(float length) {
    const engine::Vector2 size = CommonUI::RectSize();
    if (!HasCommonCanvas(size)) return 0.0f;
    return static_cast<float>(plat::Screen::Width()) / size.x * length;
}

float DeviceManager::ConvertCanvasToScreenY(float length) {
    const engine::Vector2 size = CommonUI::RectSize();
    if (!HasCommonCanvas(size)) return 0.0f;
    return static_cast<float>(plat::Screen::Height()) / size.y * length;
}

// The inverse of `ConvertCanvasToScreenX`: at a factor of 1.5, 150 px become 100 units. It uses
// the horizontal scale, so a vertical length fits only where both axes scale alike.
float DeviceManager::ConvertScreenToCanvas(float length) {
    const engine::Vector2 size = CommonUI::RectSize();
    const float width = static_cast<float>(plat::Screen::Width());
    if (!HasCommonCanvas(size) || width == 0.0f) return 0.0f;
    return length / (width / size.x);
}

float DeviceManager::ScaleCanvasLengthReferenceToDevice(float length) {
    const engine::Vector2 size = CommonUI::RectSize();
    engine::ui::CanvasScaler* scaler = CommonUI::CanvasScaler();
    // The scaler is tested apart from the canvas size; when only the scaler is missing, the result
    // is 0 without a log line.
    if (!HasCommonCanvas(size) || !scaler || scaler->ReferenceResolution().y == 0.0f) return 0.0f;
    return size.y / scaler->ReferenceResolution().y * length;
}

bool DeviceManager::ParseAndroidVersion(const std::string& operatingSystem, int& version) {
    version = 0;
    const std::size_t dash = operatingSystem.find('-');
    // Both characters must exist before the pointer range is formed: "API-33" has its dash at 3
    // and a size of 6, which just passes.
    if (dash == std::string::npos || operatingSystem.size() < dash + 3) return false;
    const char* first = operatingSystem.data() + dash + 1;
    int parsed = 0;
    const auto [end, error] = std::from_chars(first, first + 2, parsed);
    // The parse must consume both characters: for "API-9 x" it stops after the 9, and the result
    // is false rather than version 9.
    if (error != std::errc() || end != first + 2) return false;
    version = parsed;
    return true;
}

bool DeviceManager::GetAndroidVersionNum(int& version) {
    return ParseAndroidVersion(plat::Device::OperatingSystem(), version);
}

bool DeviceManager::IsPackageInstalled(const std::string& packageName) {
    return plat::InstalledApps::IsInstalled(packageName);
}

std::vector<std::string> DeviceManager::GetCountryList() { return plat::Regions::EnglishNames(); }

void DeviceManager::Awake() {
    // A duplicate leaves before any write, so the measurements and preferences stay as the first
    // manager set them.
    if (Instance && Instance.Get() != this) {
        GameObject()->SetActive(false);
        return;
    }
    Instance = this;

    const float width = static_cast<float>(plat::Screen::Width());
    const float height = static_cast<float>(plat::Screen::Height());
    // The orientation, not the larger side, picks the dividend. A zero divisor gives 0, which
    // belongs to no ratio class.
    if (Landscape())
        ScreenRatio = height > 0.0f ? width / height : 0.0f;
    else
        ScreenRatio = width > 0.0f ? height / width : 0.0f;
    ScreenWidth = static_cast<float>(plat::Display::SystemWidth());
    ScreenHeight = static_cast<float>(plat::Display::SystemHeight());
    const float dpi = plat::Screen::Dpi();
    // For example, 1080 x 2400 at 400 dots per inch has a diagonal of about 2632 px, or 6.6
    // inches.
    DiagonalInches = dpi > 0.0f ? std::sqrt(ScreenWidth * ScreenWidth + ScreenHeight * ScreenHeight) / dpi : 0.0f;
    plat::Screen::SetSleepTimeout(plat::Screen::NeverSleep);
    plat::Application::SetTargetFrameRate(60);
    SetCountryName(GetCountryName());
    StartRoutine(ChangeResolution());
}

void DeviceManager::OnApplicationPause(bool paused) { Pause = paused; }
void DeviceManager::OnApplicationFocus(bool focused) { Focus = focused; }

engine::Routine DeviceManager::ChangeResolution() {
    // Code that polls this flag has to look before the routine resumes in the next frame and
    // clears it.
    ResolutionChanged = true;
    co_await engine::Wait::NextFrame();
    ResolutionChanged = false;
}

SCOPESHOT_COMPONENT(DeviceManager, engine::Component) {}

} // namespace Ardentix::Standard
