// The executable fed files written to break it: content with a number beyond a double or nesting thousands of
// levels deep, a build list whose scene name carries terminal control bytes, a binary input script. Each stops
// start-up with one printable line and a failing exit code, never a crash.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "GameProcess.h"
#include "support/EngineTest.h"

namespace {

bool HasControlBytes(const std::string& log) {
    return std::any_of(log.begin(), log.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\n') || byte == 0x7F;
    });
}

e2e::RunResult Start(const testsupport::TempDir& root, const std::vector<std::string>& more = {}) {
    testsupport::TempDir data;
    std::vector<std::string> args = {"--headless", "--frames", "1", "--root", root.Str(), "--data-dir", data.Str()};
    args.insert(args.end(), more.begin(), more.end());
    return e2e::RunGame(args);
}

TEST(HostileInput, BrokenContentStopsStartUpWithOnePrintableLine) {
    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += R"({"name": "n", "children": [)";
    deep += "{}" + std::string(20000, ']');  // left unbalanced: the depth is refused before any syntax
    struct Case {
        const char* what;
        std::string buildList;
        std::string scene;
        std::string expected;
    };
    const Case cases[] = {
        {"a number beyond a double", R"(["Startup"])", R"({"objects": [{"name": "A", "transform": {"position": [0, 1e400, 0]}}]})",
         "error: content/scenes/Startup.json: malformed JSON at line 1, column 58: number overflow parsing '1e400'"},
        {"objects 20,000 deep", R"(["Startup"])", R"({"objects": [)" + deep + "]}",
         "error: content/scenes/Startup.json: nested deeper than 256 levels at line 1, column "},
        {"a scene name with control bytes", "[\"Startup\\u001b[2J\\u0007\\nerror: forged\"]", "",
         "error: content/scenes/Startup\\x1B[2J\\x07\\x0Aerror: forged.json: cannot be read"},
    };
    for (const Case& c : cases) {
        testsupport::TempDir root;
        root.Write("content/scenes/build.json", c.buildList);
        if (!c.scene.empty()) root.Write("content/scenes/Startup.json", c.scene);
        const auto r = Start(root);
        EXPECT_EQ(r.exitCode, 1) << c.what << ": " << r.log;
        EXPECT_EQ(r.Count("error:"), 1) << c.what << ": " << r.log;
        EXPECT_TRUE(r.Contains(c.expected)) << c.what << ": " << r.log;
        EXPECT_FALSE(HasControlBytes(r.log)) << c.what << ": " << r.log;
    }
}

TEST(HostileInput, ABinaryInputScriptIsRefusedWithAPrintableLine) {
    testsupport::TempDir root, files;
    root.Write("content/scenes/build.json", R"(["Startup"])");
    root.Write("content/scenes/Startup.json", R"({"objects": [{"name": "A"}]})");
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 131 + 7) % 256);
    binary[0] = '\x1b';
    const std::string script = files.Write("play.bin", binary);
    const auto r = Start(root, {"--input", script});
    EXPECT_NE(r.exitCode, 0) << r.log;
    EXPECT_EQ(r.Count("error: --input " + script + ":1: expected a time"), 1) << r.log;
    EXPECT_FALSE(HasControlBytes(r.log)) << r.log;
}

} // namespace
