// Screen measures and classes, the stored switches and country, and the platform queries.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "studio/managers/DeviceManager.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::DeviceManager;
namespace plat = engine::platform;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // Copies the old value into m_old before the variable is changed, because the pointer from
    // getenv may no longer be valid after setenv or unsetenv. A null value removes the variable
    // for the test instead of setting it.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty m_old means the variable did not exist, so it is removed again. A variable that
        // existed with empty text is kept apart from that and gets its empty text back.
        if (m_old) ::setenv(m_name, m_old->c_str(), 1);
        else ::unsetenv(m_name);
    }

private:
    // Keeps the pointer and not a copy, so the name must outlive this object; the tests pass
    // string literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

// The measures tested here are static members of DeviceManager, so a value left by one test would
// still be there in the next.
class DeviceSettings : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // Tests write this ratio directly or through a created manager; 0 belongs to no screen
        // class, so it is a neutral value to leave behind.
        DeviceManager::ScreenRatio = 0.0f;
        plat::Screen::ResetForTests();
        plat::Application::ResetForTests();
        testsupport::EngineTest::TearDown();
    }
};

TEST_F(DeviceSettings, TheVibrationSwitchIsOnOnlyForExactlyOne) {
    EXPECT_TRUE(DeviceManager::UseVibrate());  // absent
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [stored, on] : cases) {
        // Writes the raw number, because the setter takes a bool and could not store 2 or -1.
        engine::Preferences::SetInt("UseVibrate", stored);
        EXPECT_EQ(DeviceManager::UseVibrate(), on) << stored;
    }
    DeviceManager::SetUseVibrate(true);
    // The fallback -5 differs from 1, so a setter that stored nothing would fail here.
    EXPECT_EQ(engine::Preferences::GetInt("UseVibrate", -5), 1);
    DeviceManager::Vibrate(100);  // reads the switch, vibrates nothing
}

TEST_F(DeviceSettings, EachPositiveRatioFallsInExactlyOneClass) {
    struct Case {
        float ratio;
        bool ipad, tab, standard, galaxy;
    };
    // The rows 1.69 and 1.7 pin the edge between tab and standard: 1.7 already counts as standard.
    // Zero and negative ratios, as before any measuring, belong to no class.
    const Case cases[] = {{1.2f, true, false, false, false},  {1.45f, false, true, false, false},
                          {1.69f, false, true, false, false}, {1.7f, false, false, true, false},
                          {1.9f, false, false, false, true},  {2.4f, false, false, false, true},
                          {0.0f, false, false, false, false}, {-1.0f, false, false, false, false}};
    for (const Case& c : cases) {
        // The class queries work from this static ratio, so the test needs neither a manager nor a
        // screen size.
        DeviceManager::ScreenRatio = c.ratio;
        EXPECT_EQ(DeviceManager::IpadScreen(), c.ipad) << c.ratio;
        EXPECT_EQ(DeviceManager::GalaxyTabScreen(), c.tab) << c.ratio;
        EXPECT_EQ(DeviceManager::StandardScreen(), c.standard) << c.ratio;
        EXPECT_EQ(DeviceManager::GalaxyScreen(), c.galaxy) << c.ratio;
    }
}

TEST_F(DeviceSettings, CreationMeasuresTheScreenAndStoresTheCountry) {
    // Set before the manager exists, because creation reads the country from the locale. LC_ALL
    // overrides the other locale variables, so the machine's own settings do not matter; the
    // region US gives "United States".
    ScopedEnv all("LC_ALL", "en_US.UTF-8");
    // A portrait screen divides height by width: 2400 / 1080 is about 2.22, which lands in the
    // galaxy class.
    plat::Screen::SetSize(1080, 2400);
    engine::GameObject::Create("DeviceManager")->AddComponent<DeviceManager>();
    EXPECT_FLOAT_EQ(DeviceManager::ScreenRatio, 2400.0f / 1080.0f);
    EXPECT_TRUE(DeviceManager::GalaxyScreen());
    EXPECT_EQ(DeviceManager::DiagonalInches, 0.0f);  // no density reported
    EXPECT_EQ(DeviceManager::CountryName(), "United States");
    EXPECT_EQ(plat::Screen::SleepTimeout(), plat::Screen::NeverSleep);
    EXPECT_EQ(plat::Application::TargetFrameRate(), 60);
    // Creation itself counts as a change of resolution, and the flag lasts until the next frame
    // has run.
    EXPECT_TRUE(DeviceManager::ResolutionChanged);
    Step(1);
    EXPECT_FALSE(DeviceManager::ResolutionChanged);
}

TEST_F(DeviceSettings, LandscapeTakesWidthOverHeightAndDensityGivesTheDiagonal) {
    plat::Screen::SetSize(2000, 1000);
    // The display differs from the window on purpose. ScreenWidth must give the display's 300 and
    // not the window's 2000, and the diagonal of 300 x 400 is 500 pixels, which at 100 per inch
    // makes 5 inches.
    plat::Screen::SetDisplayInfo(100.0f, plat::Resolution{300, 400, 60});
    engine::GameObject::Create("DeviceManager")->AddComponent<DeviceManager>();
    EXPECT_TRUE(DeviceManager::Landscape());
    EXPECT_FLOAT_EQ(DeviceManager::ScreenRatio, 2.0f);
    EXPECT_FLOAT_EQ(DeviceManager::ScreenWidth, 300.0f);
    EXPECT_FLOAT_EQ(DeviceManager::DiagonalInches, 5.0f);
    // A dp is 1/160 of an inch, so 160 dp is one inch, or 100 pixels at this density; the next
    // line goes back the same way.
    EXPECT_FLOAT_EQ(DeviceManager::ConvertDpToPx(160), 100.0f);
    EXPECT_FLOAT_EQ(DeviceManager::ConvertPxToDp(100), 160.0f);
}

TEST_F(DeviceSettings, ALocaleWithoutCountryStoresAnEmptyName) {
    ScopedEnv all("LC_ALL", "C");
    // An older name is stored first, to show that creation overwrites it with the empty one and
    // does not keep it.
    engine::Preferences::SetString("CountryName", "Old");
    engine::GameObject::Create("DeviceManager")->AddComponent<DeviceManager>();
    EXPECT_EQ(DeviceManager::CountryName(), "");
    EXPECT_EQ(DeviceManager::Name(), "Player");
}

TEST_F(DeviceSettings, ASecondManagerDeactivatesItself) {
    auto* first = engine::GameObject::Create("DeviceManager")->AddComponent<DeviceManager>();
    engine::GameObject* second = engine::GameObject::Create("DeviceManager");
    // The object is active, so the component starts as soon as it is added and the check below
    // needs no frame. The object is switched off but still exists, which is why it can be asked
    // for its state.
    second->AddComponent<DeviceManager>();
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(DeviceManager::Instance.Get(), first);
}

TEST_F(DeviceSettings, TheVersionIsTheTwoCharactersAfterTheFirstDash) {
    struct Case {
        const char* text;
        bool ok;
        int version;
    };
    // "API-2" has one character too few after the dash, "API-" has none and "x9" is not a number.
    // In "a-12-b" the first dash decides, so the result is 12.
    const Case cases[] = {{"Android OS 9 / API-28 (PKQ1)", true, 28}, {"Debian GNU/Linux, Linux 6.1.0", false, 0},
                          {"API-2", false, 0}, {"API-", false, 0}, {"API-x9", false, 0}, {"a-12-b", true, 12}};
    for (const Case& c : cases) {
        // Starts at a value that no row expects, so a failed parse must write 0 itself and cannot
        // just leave the variable alone.
        int version = -7;
        EXPECT_EQ(DeviceManager::ParseAndroidVersion(c.text, version), c.ok) << c.text;
        EXPECT_EQ(version, c.version) << c.text;
    }
    int version = -7;
    EXPECT_FALSE(DeviceManager::GetAndroidVersionNum(version));  // the desktop text has no '-'
    EXPECT_EQ(version, 0);
}

TEST_F(DeviceSettings, CountryListHoldsEachRegionOnce) {
    const std::vector<std::string> list = DeviceManager::GetCountryList();
    EXPECT_GT(list.size(), 200u);
    std::vector<std::string> sorted = list;
    // Sorting puts equal names side by side, the one arrangement in which adjacent_find detects
    // any duplicate.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_FALSE(DeviceManager::IsPackageInstalled("com.ardentix.nothing"));
    // No common canvas: the canvas conversions answer 0.
    EXPECT_EQ(DeviceManager::ConvertCanvasToScreenX(10), 0.0f);
}

} // namespace
