// Starting the real executable as a desktop user would, without a display server: a windowed start refuses with
// one clear line instead of running on in a window nobody can see; a driver without a display chosen on purpose
// still runs. And the shipped executable carries no switch for the editor-only paths.

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameProcess.h"
#include "support/EngineTest.h"

namespace {

/// Runs the game with the environment minus the display and video driver variables, plus `extra`.
e2e::RunResult RunWithout(const std::vector<std::string>& args, const std::vector<std::string>& extra) {
    return e2e::RunGame(args, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, extra);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

TEST(DesktopStart, AWindowedStartWithoutADisplayStopsWithOneClearLine) {
    testsupport::TempDir data;
    // Should the refusal fail, the frame limit ends the invisible run instead of leaving it running.
    const std::vector<std::string> args = {"--frames", "30", "--data-dir", data.Str(), "--root", e2e::SourceRoot()};
    struct Case {
        const char* what;
        std::vector<std::string> env;
        bool aloneOnStderr;  // a named display that does not answer lets SDL's drivers complain first
    };
    const Case cases[] = {
        {"no display variables", {}, true},
        {"an empty DISPLAY", {"DISPLAY="}, true},
        {"an empty driver choice", {"SDL_VIDEODRIVER="}, true},
        {"a display that does not answer", {"DISPLAY=:77"}, false},
    };
    const std::string line = "error: no display to open the game window on; use --headless";
    for (const Case& c : cases) {
        const auto r = RunWithout(args, c.env);
        EXPECT_NE(r.exitCode, 0) << c.what << ": " << r.log;
        const std::vector<std::string> lines = Lines(r.log);
        if (c.aloneOnStderr) EXPECT_EQ(lines, std::vector<std::string>{line}) << c.what;
        else EXPECT_TRUE(!lines.empty() && lines.back() == line) << c.what << ": " << r.log;
    }
}

TEST(DesktopStart, ADriverWithoutADisplayChosenOnPurposeStillRuns) {
    testsupport::TempDir data;
    const auto r = RunWithout({"--frames", "3", "--data-dir", data.Str(), "--root", e2e::SourceRoot()},
                              {"SDL_VIDEODRIVER=offscreen"});
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_EQ(r.log.find("no display"), std::string::npos) << r.log;
    const auto headless = RunWithout({"--headless", "--frames", "3", "--data-dir", data.Str(), "--root",
                                      e2e::SourceRoot()}, {});
    EXPECT_EQ(headless.exitCode, 0) << "headless runs need no display: " << headless.log;
}

TEST(DesktopStart, TheShippedExecutableHasNoEditorSwitch) {
    const std::string command = std::string("nm -C --defined-only '") + SCOPESHOT_BIN + "' 2>/dev/null";
    FILE* nm = popen(command.c_str(), "r");
    ASSERT_NE(nm, nullptr);
    std::string symbols;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, nm)) > 0;) symbols.append(buffer, n);
    const int status = pclose(nm);
    if (status != 0 || symbols.empty()) GTEST_SKIP() << "nm cannot list the executable's symbols";
    EXPECT_NE(symbols.find("engine::platform::Application::IsEditor()"), std::string::npos)
        << "the listing holds the application's functions";
    EXPECT_EQ(symbols.find("SetEditorForTests"), std::string::npos);
    EXPECT_EQ(symbols.find("EditorForTests"), std::string::npos);
}

} // namespace
