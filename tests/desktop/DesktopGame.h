#pragma once
/// The whole game in this process, in a real window on the virtual desktop: started as the executable starts it
/// (windowed, the shipped content, a fresh data folder, seed 1), with frames run until something is seen. Frames
/// run at the game's own pace (vsync and its frame-rate cap); every wait is bounded by a frame count.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "desktop/VirtualDesktop.h"
#include "support/EngineTest.h"

namespace desktoptest {

class DesktopGame : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs frames until `done` answers true (checked after each frame); false when `maxFrames` ran first.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
    /// Runs until the main screen shows, its stage behind it ready to start.
    static bool RunUntilMainScreen();
    /// The game window's X id, as xdotool takes it.
    const std::string& WindowId() const { return m_window; }
    /// xdotool on the game's desktop; fails the test when it does not finish in time.
    Finished Xdotool(const std::vector<std::string>& args, double seconds = 10);
    /// The stored preferences file as it is on disk ("" when absent).
    std::string PrefsOnDisk() const;

    VirtualDesktop* m_desktop = nullptr;
    testsupport::TempDir m_data;
    std::string m_window;
    bool m_started = false;
};

} // namespace desktoptest
