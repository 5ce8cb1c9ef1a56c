// One shot, end to end, in the real executable: the first stage's shoot button raises the scope over the target the
// rig looks at, the release fires, the stage logs its clear, and a picture taken after the shot no longer shows the
// target's shirt where it stood (it turned grey and fell).

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameProcess.h"
#include "engine/render/Texture2D.h"
#include "support/EngineTest.h"

namespace {

// Press the shoot button at 1 s (the stage starts, the scope comes up), release at 1.5 s: the shot.
constexpr const char* kScript = R"(1.0 down 0 @Stage01_Snipe:StageCanvas/ButtonShoot
1.5 up 0 @Stage01_Snipe:StageCanvas/ButtonShoot
)";
// 0.9 s after the shot: the scope has closed, the figure lies on the ground, the clear view is not open yet.
constexpr int kFrames = 144;

e2e::RunResult RunFirstStage(const testsupport::TempDir& data, const std::vector<std::string>& more) {
    std::vector<std::string> args = {"--headless", "--frames", std::to_string(kFrames), "--data-dir", data.Str(),
                                     "--root", e2e::SourceRoot()};
    args.insert(args.end(), more.begin(), more.end());
    return e2e::RunGame(args);
}

// Pixels of the first target's orange shirt (lit or shaded) around the middle of the picture, where the rig looks.
int ShirtPixels(const std::string& png) {
    std::ifstream in(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::render::Texture2D picture;
    if (bytes.empty() || !picture.LoadImage(bytes)) return -1;
    const std::vector<engine::Color32> pixels = picture.GetPixels32();
    const int width = picture.Width();
    const int height = picture.Height();
    int count = 0;
    // Rows count from the bottom; the window holds the standing figure and none of the props around it.
    for (int y = height * 44 / 100; y < height * 55 / 100; ++y)
        for (int x = width * 42 / 100; x < width * 58 / 100; ++x) {
            const engine::Color32& c = pixels[static_cast<std::size_t>(y * width + x)];
            if (c.r > 120 && c.r > c.g + 50 && c.g > c.b + 25) ++count;
        }
    return count;
}

TEST(SniperStage, OneShotClearsTheFirstStageAndTheTargetIsGoneFromWhereItStood) {
    testsupport::TempDir data, files;
    const std::string script = data.Write("shot.txt", kScript);
    const std::string after = files.Str() + "/after.png";
    const auto shot = RunFirstStage(data, {"--input", script, "--screenshot", after});
    ASSERT_EQ(shot.exitCode, 0) << shot.log;
    EXPECT_FALSE(shot.Contains("error:")) << shot.log;
    EXPECT_EQ(shot.Count("vibrate 100 ms"), 1) << "one shot: " << shot.log;
    EXPECT_EQ(shot.Count("stage clear: Stage01_Snipe (view in 1 s)"), 1) << shot.log;

    testsupport::TempDir idle;
    const std::string before = files.Str() + "/before.png";
    ASSERT_EQ(RunFirstStage(idle, {"--screenshot", before}).exitCode, 0);
    const int standing = ShirtPixels(before);
    const int fallen = ShirtPixels(after);
    EXPECT_GT(standing, 20) << "the target stands in the middle of the first view";
    EXPECT_EQ(fallen, 0) << "the shirt is grey and the figure has fallen";
}

} // namespace
