// The wallet shows the stored gold and a run that pays nothing leaves it exactly as it was: a data folder whose
// preferences hold "Gold" = 1234 is read, drawn in the wallet and written back unchanged.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "engine/core/math/Color.h"
#include "engine/render/Texture2D.h"
#include "support/EngineTest.h"

namespace {

std::vector<engine::Color32> WalletPixels(const std::string& png, int& width) {
    std::ifstream in(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::render::Texture2D picture;
    if (bytes.empty() || !picture.LoadImage(bytes)) return {};
    const std::vector<engine::Color32> pixels = picture.GetPixels32();
    width = picture.Width();
    const int height = picture.Height();
    // The wallet sits in the top-right corner of the portrait screen (rows counted from the bottom).
    std::vector<engine::Color32> out;
    for (int y = height - height / 12; y < height; ++y)
        for (int x = width * 2 / 3; x < width; ++x) out.push_back(pixels[static_cast<std::size_t>(y * width + x)]);
    return out;
}

std::string RunWithGold(const testsupport::TempDir& data, int gold, const std::string& png) {
    data.Write("prefs.json", R"({"format": "scopeshot-prefs", "version": 1, "entries": {"Gold": {"int": )" +
                                 std::to_string(gold) + "}}}");
    const auto r = e2e::RunGame({"--headless", "--frames", "90", "--data-dir", data.Str(), "--root", e2e::SourceRoot(),
                                 "--screenshot", png});
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_FALSE(r.Contains("error:")) << r.log;
    return data.Read("prefs.json");
}

TEST(StoredGold, TheWalletShowsTheStoredGoldAndTheRunKeepsItExactly) {
    testsupport::TempDir rich, poor, files;
    const std::string after = RunWithGold(rich, 1234, files.Str() + "/rich.png");
    const nlohmann::json prefs = nlohmann::json::parse(after, nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << after;
    EXPECT_EQ(prefs["entries"]["Gold"]["int"], 1234);

    RunWithGold(poor, 0, files.Str() + "/poor.png");
    int width = 0;
    const auto withGold = WalletPixels(files.Str() + "/rich.png", width);
    const auto without = WalletPixels(files.Str() + "/poor.png", width);
    ASSERT_FALSE(withGold.empty());
    ASSERT_EQ(withGold.size(), without.size());
    // "1,234" draws more text than "0": the wallet's corner must differ between the two runs.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < withGold.size(); ++i)
        if (withGold[i].r != without[i].r || withGold[i].g != without[i].g || withGold[i].b != without[i].b) ++differing;
    EXPECT_GT(differing, 50u);
}

} // namespace
