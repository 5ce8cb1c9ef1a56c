// The real executable in a window on the virtual desktop: the window manager's close (the title bar's button and
// Alt+F4 send the same request) and SIGTERM both run the quit sequence: the focus-loss hook stores the last access,
// the quit hooks store the offline time, the preferences reach the disk, and the exit code is 0.

#include <csignal>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/VirtualDesktop.h"
#include "support/EngineTest.h"

extern char** environ;

namespace {

using desktoptest::VirtualDesktop;

struct Played {
    bool windowSeen = false;
    bool ended = false;
    int exitCode = -1;
    std::string prefsBefore, prefsAfter, log;
};

/// Starts the game windowed, waits for its window, ends it with `end` and waits for the exit.
template <typename End>
Played PlayAndEnd(VirtualDesktop& desktop, End end) {
    Played p;
    testsupport::TempDir data;
    std::vector<std::string> env;
    for (char** v = environ; *v; ++v) {
        const std::string e = *v;
        if (e.rfind("SDL_VIDEODRIVER=", 0) != 0 && e.rfind("DISPLAY=", 0) != 0) env.push_back(e);
    }
    env.push_back("SDL_VIDEODRIVER=x11");
    env.push_back("DISPLAY=" + desktop.Display());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string logPath = data.Str() + "/stderr.txt";
    const int err = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t pid = desktoptest::Spawn({SCOPESHOT_BIN, "--data-dir", data.Str() + "/game", "--root",
                                          SCOPESHOT_SOURCE_DIR, "--seed", "1"},
                                         envp.data(), -1, err);
    close(err);
    if (pid <= 0) return p;
    const desktoptest::Finished search =
        desktop.Xdotool({"search", "--sync", "--onlyvisible", "--pid", std::to_string(pid)}, 60);
    const std::string window = search.out.substr(0, search.out.find('\n'));
    p.windowSeen = search.ended && search.exitCode == 0 && !window.empty();
    if (p.windowSeen) {
        desktop.Xdotool({"windowactivate", "--sync", window});
        p.prefsBefore = data.Read("game/prefs.json");
        end(pid, window);
    } else {
        kill(pid, SIGKILL);
    }
    p.ended = desktoptest::WaitFor(pid, 60, p.exitCode);
    p.prefsAfter = data.Read("game/prefs.json");
    p.log = data.Read("stderr.txt");
    return p;
}

class DesktopQuit : public ::testing::Test {
protected:
    void SetUp() override {
        VirtualDesktop& d = VirtualDesktop::Get();
        if (!d.HasServer()) GTEST_SKIP() << "no display server can be started: " << d.Why();
        ASSERT_TRUE(d.Ready()) << d.Why();
    }
    static void ExpectQuitSequence(const Played& p, const char* how) {
        ASSERT_TRUE(p.windowSeen) << how << ": no game window appeared; log: " << p.log;
        ASSERT_TRUE(p.ended) << how << ": the game did not end";
        EXPECT_EQ(p.exitCode, 0) << how << ": " << p.log;
        EXPECT_EQ(p.prefsBefore.find("\"LastAccess\""), std::string::npos) << how << ": written before the end";
        EXPECT_NE(p.prefsAfter.find("\"LastAccess\""), std::string::npos) << how << ": the focus-loss step";
        EXPECT_NE(p.prefsAfter.find("\"OfflineTime\""), std::string::npos) << how << ": the quit hooks";
        EXPECT_EQ(p.log.find("error:"), std::string::npos) << how << ": " << p.log;
    }
};

TEST_F(DesktopQuit, TheWindowManagersCloseRunsTheQuitSequence) {
    VirtualDesktop& d = VirtualDesktop::Get();
    const Played p = PlayAndEnd(d, [&](pid_t, const std::string&) { d.Xdotool({"key", "alt+F4"}); });
    ExpectQuitSequence(p, "close");
}

TEST_F(DesktopQuit, SigtermRunsTheQuitSequence) {
    const Played p = PlayAndEnd(VirtualDesktop::Get(), [](pid_t pid, const std::string&) { kill(pid, SIGTERM); });
    ExpectQuitSequence(p, "SIGTERM");
    EXPECT_NE(p.log.find("termination signal: quitting"), std::string::npos) << p.log;
}

} // namespace
