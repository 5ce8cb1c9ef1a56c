/*
 * Runs the real game window inside a test and drives it frame by frame. SetUp brings up the
 * desktop, then the engine, then finds and activates the window, in that order because each step
 * needs the one before. Tests advance frames through RunUntil and send input through Xdotool, and
 * TearDown undoes whatever part of the setup was reached.
 */
#include "desktop/DesktopGame.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptTargets.h"
#include "engine/render/Window.h"

namespace desktoptest {

std::string X11WindowId(SDL_Window* window);

void DesktopGame::SetUp() {
    m_desktop = &VirtualDesktop::Get();
    // A machine without a display server skips the test, while a server that exists but is not
    // ready fails it.
    if (!m_desktop->HasServer()) GTEST_SKIP() << "no display server can be started: " << m_desktop->Why();
    ASSERT_TRUE(m_desktop->Ready()) << m_desktop->Why();
    // A stuck wait would hang the run: end it instead (the frames themselves are bounded).
    alarm(180);
    // Set before the engine starts, because SDL reads its video driver choice when video is
    // initialised.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    engine::Engine::ResetForTests();
    engine::EngineConfig config;
    config.headless = false;
    config.root = SCOPESHOT_SOURCE_DIR;
    config.dataDir = m_data.Str();
    config.seed = 1;
    config.clock = "2027-01-01 12:00:00";
    config.checkContent = false;
    std::string error;
    ASSERT_TRUE(engine::Engine::Start(config, error)) << error;
    // Marked only after a successful start. GoogleTest calls TearDown even when SetUp fails or
    // skips, and this flag keeps it from stopping an engine that did not start.
    m_started = true;
    SDL_Window* handle = engine::render::Window::Get().Handle();
    ASSERT_NE(handle, nullptr);
    SDL_SetWindowSize(handle, 540, 1080);  // an earlier test in this process may have left another shape
    m_window = X11WindowId(handle);
    ASSERT_FALSE(m_window.empty()) << "no X window: " << SDL_GetError();
    Xdotool({"windowactivate", "--sync", m_window});
}

void DesktopGame::TearDown() {
    if (m_desktop) m_desktop->ReapHelpers();
    if (m_started) engine::Engine::Stop();
    engine::Engine::ResetForTests();
    // Cancels the pending alarm, which would otherwise end the process during a later test.
    alarm(0);
}

// The frame comes before the question, so a condition that already holds still costs one frame.
bool DesktopGame::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        engine::Engine::Frame();
        if (done()) return true;
    }
    return false;
}

bool DesktopGame::RunUntilMainScreen() {
    // The 90 frames count from this call, not from the moment the screen appears.
    const int from = engine::Time::FrameCount();
    return RunUntil([from] {
        const engine::GameObject* main = engine::input::ScriptTargets::Find("UIRoot/Canvas/SafeArea/MainScreen");
        // The stage behind the main screen takes its first taps a moment after it shows (as the headless plays do).
        return main && main->ActiveInHierarchy() && engine::Time::FrameCount() - from >= 90;
    });
}

Finished DesktopGame::Xdotool(const std::vector<std::string>& args, double seconds) {
    Finished f = m_desktop->Xdotool(args, seconds);
    std::string line;
    for (const auto& a : args) line += " " + a;
    // A non-zero exit fails the test as well. Being an EXPECT, it lets the test go on and the
    // caller still gets the result.
    EXPECT_TRUE(f.ended && f.exitCode == 0) << "xdotool" << line << " (exit " << f.exitCode << ")";
    return f;
}

std::string DesktopGame::PrefsOnDisk() const { return m_data.Read("prefs.json"); }

} // namespace desktoptest
