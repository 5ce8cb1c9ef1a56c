// Platform answers on the Linux desktop: never the editor for players, the mouse as pointer (so the Windows test
// holds), the shipped data folder and vibration as one log line, without any settings switch.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "framework/util/AndroidVibrator.h"
#include "framework/util/PlatformUtility.h"
#include "framework/util/Utility.h"
#include "support/EngineTest.h"

namespace {

class PlatformChecks : public testsupport::EngineTest {
protected:
    void TearDown() override {
        engine::platform::Application::SetEditorForTests(false);
        EngineTest::TearDown();
    }
};

TEST_F(PlatformChecks, TheDesktopIsADeviceWithAMousePointer) {
    EXPECT_FALSE(PlatformUtility::IsEditor());
    EXPECT_TRUE(PlatformUtility::IsDevice());
    EXPECT_TRUE(PlatformUtility::IsWindows());

    engine::platform::Application::SetEditorForTests(true);  // only tests can switch the editor paths on
    EXPECT_TRUE(PlatformUtility::IsEditor());
    EXPECT_FALSE(PlatformUtility::IsDevice());
    EXPECT_TRUE(PlatformUtility::IsWindows());
}

TEST_F(PlatformChecks, StreamingAssetsPathsPointIntoTheShippedDataFolder) {
    EXPECT_EQ(PlatformUtility::StreamingAssetsPath("Assets.xml"),
              engine::platform::Paths::StreamingAssets() + "/Assets.xml");
}

TEST_F(PlatformChecks, VibrationByMillisecondsAndSecondsIsLogged) {
    engine::Log::Capture log;
    PlatformUtility::Vibrate(0.1f);
    Utility::Vibrate(250);
    PlatformUtility::Vibrate(0.0129f);  // whole milliseconds, truncated
    EXPECT_EQ(log.Count("vibrate 100 ms"), 1u);
    EXPECT_EQ(log.Count("vibrate 250 ms"), 1u);
    EXPECT_EQ(log.Count("vibrate 12 ms"), 1u);
    EXPECT_FALSE(AndroidVibrator::HasVibrator());
}

} // namespace
