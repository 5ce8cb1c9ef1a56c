// A headless run repeats byte for byte: for every play mode, two runs of the real executable with the same input
// script, seed and clock leave identical screenshots, identical data folders (preferences, events) and identical
// logs. All runs go side by side, which is also what brings out a dependence on timing rather than on frames.

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameProcess.h"
#include "support/EngineTest.h"

namespace {

struct Mode {
    const char* name;
    int stageIndex;  // stored "StageIndex": which stage scene the run opens
    int frames;
    int runs;  // more for the missile stages, where a difference showed in about one run of three
    const char* script;
};

// Each script starts the stage with a tap on its play area, then plays a little: shots, drags, a missile.
const Mode kModes[] = {
    {"sniper", 0, 210, 2, R"(0.5 tap Stage01_Snipe:Stage
1.2 down 0 @Stage01_Snipe:StageCanvas/ButtonShoot
1.4 move 0 290 560
1.8 up 0 290 560
2.4 down 0 200 500
2.8 move 0 320 520
3.0 up 0 320 520
)"},
    {"push", 1, 240, 2, R"(0.5 tap Stage02_Push:Stage
1.0 down 0 270 420
1.3 move 0 270 520
1.6 move 0 300 640
2.0 up 0 300 640
2.4 down 0 240 400
3.0 move 0 240 600
3.4 up 0 240 600
)"},
    {"challenge", 2, 390, 2, R"(1.0 tap Stage03_Challenge:Stage
5.0 down 0 @Stage03_Challenge:StageCanvas/ButtonShoot
5.3 move 0 250 560
5.6 up 0 250 560
)"},
    {"arena", 3, 240, 4, R"(0.5 tap Stage04_Arena:Stage
2.6 down 0 270 400
2.7 move 0 275 500
2.8 move 0 280 620
2.9 up 0 280 620
)"},
    {"launcher", 4, 240, 3, R"(0.5 tap Stage05_Launcher:Stage
2.6 down 0 270 400
2.7 move 0 265 500
2.8 move 0 260 620
2.9 up 0 260 620
)"},
    {"run", 5, 300, 2, R"(0.5 tap Stage06_Run:Stage
1.0 down 0 270 400
1.3 move 0 180 400
1.8 move 0 360 400
2.4 move 0 270 400
2.6 up 0 270 400
)"},
};

struct Outcome {
    e2e::RunResult result;
    std::string picture;
    std::map<std::string, std::string> data;  // every file the run left in its data folder, by relative path
};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One run in folders of its own; the log is returned with the folder names replaced, since they differ by run.
Outcome RunOnce(const Mode& mode) {
    testsupport::TempDir data, files;
    data.Write("prefs.json", R"({"format": "scopeshot-prefs", "version": 1, "entries": {"StageIndex": {"int": )" +
                                 std::to_string(mode.stageIndex) + "}}}");
    const std::string script = files.Write("script.txt", mode.script);
    const std::string picture = files.Str() + "/last.png";
    Outcome out;
    out.result = e2e::RunGame({"--headless", "--frames", std::to_string(mode.frames), "--input", script,
                               "--screenshot", picture, "--data-dir", data.Str(), "--root", e2e::SourceRoot(),
                               "--seed", "17", "--clock", "2027-01-01 12:00:00"});
    for (const auto& [from, to] : {std::pair{data.Str(), std::string("<data>")}, {files.Str(), "<files>"}})
        for (std::size_t at = out.result.log.find(from); at != std::string::npos; at = out.result.log.find(from, at))
            out.result.log.replace(at, from.size(), to);
    out.picture = ReadAll(picture);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
        if (entry.is_regular_file()) out.data[entry.path().lexically_relative(data.Path()).string()] = ReadAll(entry.path());
    return out;
}

TEST(RepeatedRuns, EveryPlayModeRepeatsByteForByteWithTheSameScriptSeedAndClock) {
    // All runs at once: a dozen processes on a shared machine are the busy case where timing would show.
    std::vector<std::vector<std::future<Outcome>>> runs;
    for (const Mode& mode : kModes) {
        runs.emplace_back();
        for (int i = 0; i < mode.runs; ++i) runs.back().push_back(std::async(std::launch::async, RunOnce, mode));
    }
    for (std::size_t m = 0; m < std::size(kModes); ++m) {
        SCOPED_TRACE(kModes[m].name);
        const Outcome first = runs[m][0].get();
        ASSERT_EQ(first.result.exitCode, 0) << first.result.log;
        EXPECT_FALSE(first.result.Contains("error:")) << first.result.log;
        ASSERT_FALSE(first.picture.empty()) << "no screenshot";
        ASSERT_TRUE(first.data.count("prefs.json")) << "no preference file";
        for (std::size_t i = 1; i < runs[m].size(); ++i) {
            const Outcome again = runs[m][i].get();
            ASSERT_EQ(again.result.exitCode, 0) << again.result.log;
            EXPECT_TRUE(again.picture == first.picture) << "run " << i + 1 << ": the screenshot differs";
            EXPECT_EQ(again.result.log, first.result.log) << "run " << i + 1;
            EXPECT_EQ(again.result.out, first.result.out) << "run " << i + 1;
            EXPECT_EQ(again.data.size(), first.data.size()) << "run " << i + 1 << ": other files in the data folder";
            for (const auto& [name, bytes] : first.data) {
                const auto it = again.data.find(name);
                EXPECT_TRUE(it != again.data.end() && it->second == bytes) << "run " << i + 1 << ": " << name << " differs";
            }
        }
    }
}

} // namespace
