// The whole stage loop as a player drives it, run headless from an input script: the first tap starts the first
// stage, one shot clears it, the clear view's next-stage button moves on, and the second stage comes up with the
// progress stored and the level label counting on.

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

// The play area of the first stage, the stage's shoot button (press: scope up; release after 0.15 s: fire), then
// the next-stage button of the clear view, which opens one second after the shot.
constexpr const char* kScript = R"(0.5 tap Stage01_Snipe:Stage
1.2 down 0 @StageCanvas/ButtonShoot
1.7 up 0 @StageCanvas/ButtonShoot
4.0 tap UIRoot/Canvas/Clear(Clone)/Panel/Next
)";
constexpr int kFrames = 480;  // 8 s: the scene change ends well before

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

e2e::RunResult RunHeadless(const testsupport::TempDir& data, const std::vector<std::string>& more) {
    std::vector<std::string> args = {"--headless", "--frames", std::to_string(kFrames), "--data-dir", data.Str(),
                                     "--root", e2e::SourceRoot()};
    args.insert(args.end(), more.begin(), more.end());
    return e2e::RunGame(args);
}

// The pixels of the level label's band in the main screen's label colour (a warm yellow nothing else on that
// screen uses), as indices into the picture.
std::vector<std::size_t> LabelPixels(const std::string& png) {
    std::ifstream in(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::render::Texture2D picture;
    if (bytes.empty() || !picture.LoadImage(bytes)) return {};
    const std::vector<engine::Color32> pixels = picture.GetPixels32();
    const int width = picture.Width();
    const int height = picture.Height();
    std::vector<std::size_t> out;
    // Rows counted from the bottom: the label sits in the upper quarter of the screen.
    for (int y = height * 3 / 4; y < height * 7 / 8; ++y)
        for (int x = 0; x < width; ++x) {
            const engine::Color32& c = pixels[static_cast<std::size_t>(y * width + x)];
            if (c.r > 200 && c.g > 170 && c.b < 130) out.push_back(static_cast<std::size_t>(y * width + x));
        }
    return out;
}

TEST(StageLoop, StartClearAndNextStoreTheProgressAndBringUpTheSecondStage) {
    testsupport::TempDir data, files;
    const std::string script = data.Write("loop.txt", kScript);
    const std::string after = files.Str() + "/after.png";
    const auto r = RunHeadless(data, {"--input", script, "--screenshot", after});
    ASSERT_EQ(r.exitCode, 0) << r.log;
    EXPECT_FALSE(r.Contains("error:")) << r.log;
    EXPECT_EQ(r.Count("stage scene Stage01_Snipe (build index 3) is active"), 1) << r.log;
    EXPECT_EQ(r.Count("stage scene Stage02_Push (build index 4) is active"), 1) << r.log;
    const nlohmann::json prefs = ReadJson(data.Str() + "/prefs.json");
    ASSERT_TRUE(prefs.is_object()) << "no preference file written";
    EXPECT_EQ(prefs["entries"]["StageIndex"]["int"], 1);

    // The label of the first level, from a run without input, against the label after the move.
    testsupport::TempDir fresh;
    const std::string before = files.Str() + "/before.png";
    ASSERT_EQ(RunHeadless(fresh, {"--screenshot", before}).exitCode, 0);
    const std::vector<std::size_t> first = LabelPixels(before);
    const std::vector<std::size_t> second = LabelPixels(after);
    ASSERT_GT(first.size(), 200u) << "no level label on the first stage's main screen";
    ASSERT_GT(second.size(), 200u) << "no level label on the second stage's main screen";
    EXPECT_NE(first, second) << "the level label still reads as on the first stage";
}

} // namespace
