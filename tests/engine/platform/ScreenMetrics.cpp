// The screen as the game reads it: the headless size, the orientation that follows from the size, and the safe
// area with the insets tests may set.

#include <gtest/gtest.h>

#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

using engine::platform::Screen;
using engine::platform::ScreenOrientation;

namespace {

// Checks the screen values a headless run reports, then changes size and insets and reads back the
// orientation and safe area derived from them.
class ScreenMetrics : public testsupport::EngineTest {};

TEST_F(ScreenMetrics, HeadlessRunsHaveAPortraitScreenOf540By1080) {
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_EQ(Screen::Dpi(), 0.0f);
    EXPECT_EQ(Screen::CurrentResolution().width, 540);
    EXPECT_EQ(Screen::CurrentResolution().refreshRate, 60);
    EXPECT_EQ(engine::platform::Display::SystemHeight(), 1080);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}

TEST_F(ScreenMetrics, OrientationFollowsTheSize) {
    struct Case {
        int w, h;
        ScreenOrientation expected;
    };
    // A square such as 800 x 800 counts as portrait; only a width greater than the height gives
    // landscape.
    for (const Case& c : {Case{1080, 1920, ScreenOrientation::Portrait}, Case{800, 800, ScreenOrientation::Portrait},
                          Case{1920, 1080, ScreenOrientation::LandscapeLeft}}) {
        Screen::SetSize(c.w, c.h);
        EXPECT_EQ(Screen::Orientation(), c.expected) << c.w << " x " << c.h;
    }
}

TEST_F(ScreenMetrics, TheSafeAreaIsTheScreenLessItsInsets) {
    EXPECT_EQ(Screen::SafeArea(), engine::Rect(0, 0, 540, 1080));
    Screen::SetSafeAreaInsets(10, 40, 20, 80);
    // The insets are given as left, bottom, right, top: the width is 540 - 10 - 20 = 510 and the
    // height 1080 - 40 - 80 = 960.
    EXPECT_EQ(Screen::SafeArea(), engine::Rect(10, 40, 510, 960)) << "origin at the bottom left";
    Screen::SetSafeAreaInsets(400, 0, 400, 0);
    // The insets add up to 800 on a width of 540, which would leave -260 without the limit at
    // zero.
    EXPECT_EQ(Screen::SafeArea().width, 0.0f) << "never negative";
}

TEST_F(ScreenMetrics, TheSleepTimeoutIsKept) {
    Screen::SetSleepTimeout(Screen::NeverSleep);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
}

} // namespace
