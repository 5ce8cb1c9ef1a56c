// The executable's command line and start-up checks, run for real: a plain headless run exits 0, and a bad argument
// or broken content gives one clear line and a non-zero exit before the first frame.

#include <gtest/gtest.h>

#include "GameProcess.h"
#include "support/EngineTest.h"

namespace {

TEST(CommandLine, HeadlessRunOfTenFramesExitsCleanly) {
    testsupport::TempDir data;
    const auto r = e2e::RunGame({"--headless", "--frames", "10", "--data-dir", data.Str()});
    EXPECT_EQ(r.exitCode, 0) << r.log;
    // Checked apart from the exit code, so a run that logs an error yet still exits 0 fails here.
    EXPECT_FALSE(r.Contains("error:")) << r.log;
}

TEST(CommandLine, BadArgumentsGiveOneLineAndANonZeroExit) {
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "many"},
        {"--seed", "-4"},
        {"--seed", "99999999999"},
        {"--no-such-flag"},
        {"--root", "/nonexistent/place"},
        {"--headless", "--frames", "1", "--clock", "yesterday"},
    };
    for (const auto& args : cases) {
        // A new data folder per case, so nothing one run leaves behind can affect the next.
        testsupport::TempDir data;
        auto withData = args;
        withData.push_back("--data-dir");
        withData.push_back(data.Str());
        const auto r = e2e::RunGame(withData);
        EXPECT_NE(r.exitCode, 0) << args.front();
        // This also catches a game that never started: RunGame then leaves exitCode at -1, which
        // passes the check above, but logs "could not start ..." without "error:".
        EXPECT_EQ(r.Count("error:"), 1) << r.log;
    }
}

TEST(CommandLine, BrokenContentStopsStartUpNamingTheFileAndPlace) {
    testsupport::TempDir root, data;
    root.Write("content/scenes/build.json", R"(["Startup"])");
    // The JSON itself is well formed; just the component type is unknown, so the refusal has to
    // come from checking the content, not from parsing it.
    root.Write("content/scenes/Startup.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    const auto r = e2e::RunGame({"--headless", "--frames", "1", "--root", root.Str(), "--data-dir", data.Str()});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(r.Count("error:"), 1) << r.log;
    // The place is given by zero-based indices plus the object's name: the first component of the
    // first object, "A".
    EXPECT_TRUE(r.Contains("content/scenes/Startup.json: objects[0] \"A\".components[0]: unknown component type"))
        << r.log;
}

TEST(CommandLine, ContentBrokenAfterAPassingStartIsStillRefused) {
    testsupport::TempDir root, data;
    root.Write("content/scenes/build.json", R"(["Startup"])");
    root.Write("content/scenes/Startup.json", R"({"objects": [{"name": "A"}]})");
    // All three runs share this root and data folder, so whatever the passing runs store there is
    // still present when the broken scene is started.
    const std::vector<std::string> args = {"--headless", "--frames", "1", "--root", root.Str(), "--data-dir", data.Str()};
    // ASSERT, because the refusal below shows nothing unless the same arguments passed beforehand.
    ASSERT_EQ(e2e::RunGame(args).exitCode, 0);
    ASSERT_EQ(e2e::RunGame(args).exitCode, 0);  // the passed check is remembered
    // Same path, new contents: a remembered pass must not cover a scene that has changed since.
    root.Write("content/scenes/Startup.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    const auto r = e2e::RunGame(args);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.Contains("unknown component type")) << r.log;
}

TEST(CommandLine, HelpListsTheFlags) {
    const auto r = e2e::RunGame({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    // Looked up in standard output, not in the log, which holds standard error alone.
    for (const char* flag : {"--headless", "--frames", "--input", "--screenshot", "--data-dir", "--seed", "--clock", "--root"})
        EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
}

} // namespace
