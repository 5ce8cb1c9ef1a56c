// The start-up flow of the real executable, run headless: from scene 0 to the current stage scene behind the
// transition overlay, which fades off the screen, with the progress keys in the stored preferences.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "engine/render/Texture2D.h"
#include "support/EngineTest.h"

namespace {

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// The stage count of the shipped build list.
int StageCount() {
    const nlohmann::json list = ReadJson(e2e::SourceRoot() + "/content/scenes/build.json");
    return list.is_array() ? static_cast<int>(list.size()) - 3 : -1;
}

std::string SceneName(int buildIndex) {
    const nlohmann::json list = ReadJson(e2e::SourceRoot() + "/content/scenes/build.json");
    return list.is_array() && buildIndex < static_cast<int>(list.size()) ? list[buildIndex].get<std::string>() : "";
}

e2e::RunResult RunHeadless(const testsupport::TempDir& data, int frames, const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {"--headless", "--frames", std::to_string(frames), "--data-dir", data.Str(),
                                     "--root", e2e::SourceRoot()};
    args.insert(args.end(), more.begin(), more.end());
    return e2e::RunGame(args);
}

std::vector<engine::Color32> Pixels(const std::string& png) {
    std::ifstream in(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::render::Texture2D picture;
    if (bytes.empty() || !picture.LoadImage(bytes)) return {};
    return picture.GetPixels32();
}

TEST(StartupFlow, AHeadlessRunReachesTheFirstStageAndStoresTheProgressKeys) {
    testsupport::TempDir data;
    const auto r = RunHeadless(data, 60);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    EXPECT_FALSE(r.Contains("error:")) << r.log;
    EXPECT_EQ(r.Count("stage scene " + SceneName(3) + " (build index 3) is active"), 1) << r.log;
    EXPECT_EQ(r.Count(" is active"), 1) << "one stage change at start-up";

    const nlohmann::json prefs = ReadJson(data.Str() + "/prefs.json");
    ASSERT_TRUE(prefs.is_object()) << "no preference file written";
    const nlohmann::json& entries = prefs["entries"];
    EXPECT_EQ(entries["EndStage"]["int"], StageCount());
    EXPECT_EQ(entries["EndChallenge"]["int"], 1);
    EXPECT_FALSE(entries.contains("StageIndex")) << "restoring writes nothing back";
}

TEST(StartupFlow, AStoredStageIndexPicksItsSceneModuloTheStageCount) {
    const int count = StageCount();
    ASSERT_GT(count, 1);
    testsupport::TempDir data;
    const int stored = count + 1;  // past the last stage: the second stage scene again
    data.Write("prefs.json", R"({"format": "scopeshot-prefs", "version": 1, "entries": {"StageIndex": {"int": )" +
                                 std::to_string(stored) + "}}}");
    const auto r = RunHeadless(data, 60);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    EXPECT_EQ(r.Count("stage scene " + SceneName(4) + " (build index 4) is active"), 1) << r.log;
    EXPECT_EQ(ReadJson(data.Str() + "/prefs.json")["entries"]["StageIndex"]["int"], stored);
}

TEST(StartupFlow, TheStillImageOfTheTransitionFadesOffTheScreen) {
    // At frame 3 the overlay shows the still image captured at frame 2; by frame 60 its third of a second of fade
    // is long over and the stage itself shows. With the overlay stuck the two pictures would be the same.
    testsupport::TempDir data, pictures;
    const std::string still = pictures.Str() + "/still.png";
    const std::string stage = pictures.Str() + "/stage.png";
    ASSERT_EQ(RunHeadless(data, 3, {"--screenshot", still}).exitCode, 0);
    testsupport::TempDir data2;
    ASSERT_EQ(RunHeadless(data2, 60, {"--screenshot", stage}).exitCode, 0);
    const std::vector<engine::Color32> a = Pixels(still);
    const std::vector<engine::Color32> b = Pixels(stage);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 24) ++changed;
    EXPECT_GT(changed, a.size() / 4) << "the picture at frame 60 still looks like the still image";
}

} // namespace
