// The screens around the stages as a player meets them in the real executable: after a clear and NEXT the second
// stage's start screen still shows the wallet with the stored gold, and after a failure every button of the failed
// view leads back into a stage that plays, while the game keeps running behind the open failed view.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "engine/core/math/Color.h"
#include "engine/render/Texture2D.h"
#include "support/EngineTest.h"

namespace {

constexpr const char* kClock = "2027-01-01 12:00:00";

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> pixels;  // rows from the bottom
};

Picture LoadPicture(const std::string& png) {
    std::ifstream in(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::render::Texture2D texture;
    Picture out;
    if (bytes.empty() || !texture.LoadImage(bytes)) return out;
    out.width = texture.Width();
    out.height = texture.Height();
    out.pixels = texture.GetPixels32();
    return out;
}

// How many pixels of the band between the two heights (fractions of the picture from the bottom) and the two
// widths differ between the pictures.
std::size_t DifferingPixels(const Picture& a, const Picture& b, double bottom, double top, double left, double right) {
    if (a.pixels.empty() || a.width != b.width || a.height != b.height) return 0;
    std::size_t differing = 0;
    for (int y = static_cast<int>(a.height * bottom); y < static_cast<int>(a.height * top); ++y)
        for (int x = static_cast<int>(a.width * left); x < static_cast<int>(a.width * right); ++x) {
            const auto i = static_cast<std::size_t>(y * a.width + x);
            const engine::Color32& p = a.pixels[i];
            const engine::Color32& q = b.pixels[i];
            if (p.r != q.r || p.g != q.g || p.b != q.b) ++differing;
        }
    return differing;
}

std::string Prefs(int stageIndex, int gold) {
    return nlohmann::json{{"format", "scopeshot-prefs"},
                          {"version", 1},
                          {"entries", {{"StageIndex", {{"int", stageIndex}}}, {"Gold", {{"int", gold}}}}}}
        .dump();
}

e2e::RunResult Play(const testsupport::TempDir& data, const std::string& script, double seconds,
                    const std::string& screenshot = "") {
    std::vector<std::string> args = {"--headless", "--frames", std::to_string(static_cast<int>(seconds * 60)),
                                     "--data-dir", data.Str(), "--root", e2e::SourceRoot(), "--seed", "1",
                                     "--clock", kClock, "--input", data.Write("script.txt", script)};
    if (!screenshot.empty()) {
        args.push_back("--screenshot");
        args.push_back(screenshot);
    }
    return e2e::RunGame(args);
}

int StoredGold(const testsupport::TempDir& data) {
    const nlohmann::json prefs = nlohmann::json::parse(data.Read("prefs.json"), nullptr, false);
    if (!prefs.is_object() || !prefs["entries"].contains("Gold")) return -1;
    return prefs["entries"]["Gold"]["int"].get<int>();
}

// One shot clears the first stage; NEXT on the clear view (open a second after the shot) moves on.
constexpr const char* kClearAndNext = R"(0.5 tap Stage01_Snipe:Stage
1.2 down 0 @StageCanvas/ButtonShoot
1.7 up 0 @StageCanvas/ButtonShoot
4.0 tap UIRoot/Canvas/Clear(Clone)/Panel/Next
)";

TEST(AroundStages, TheSecondStagesStartScreenShowsTheWalletWithTheStoredGold) {
    testsupport::TempDir rich, poor, files;
    rich.Write("prefs.json", Prefs(0, 1234));
    poor.Write("prefs.json", Prefs(0, 0));
    const std::string richPng = files.Str() + "/rich.png";
    const std::string poorPng = files.Str() + "/poor.png";
    for (const auto& [data, png] : {std::pair{&rich, richPng}, std::pair{&poor, poorPng}}) {
        const auto r = Play(*data, kClearAndNext, 8.0, png);
        ASSERT_EQ(r.exitCode, 0) << r.log;
        EXPECT_FALSE(r.Contains("error:")) << r.log;
        EXPECT_EQ(r.Count("stage scene Stage02_Push (build index 4) is active"), 1) << r.log;
    }
    EXPECT_EQ(StoredGold(rich), 1234) << "NEXT pays nothing";
    EXPECT_EQ(StoredGold(poor), 0);
    // The wallet sits in the top-right corner: "1,234" against "0" must show there on the second stage too.
    const Picture withGold = LoadPicture(richPng);
    const Picture without = LoadPicture(poorPng);
    ASSERT_FALSE(withGold.pixels.empty());
    EXPECT_GT(DifferingPixels(withGold, without, 11.0 / 12.0, 1.0, 2.0 / 3.0, 1.0), 50u)
        << "no wallet with the stored gold on the second stage's start screen";
}

// The arena: the start tap, then shots aimed the same way, one each time the player has landed, until the recoil
// throws the player off the floor and the stage fails. Shots are written only while they end before `until`.
std::string ArenaShots(double start, double until) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(2);
    s << start << " down 0 270 540\n" << start + 0.05 << " up 0 270 540\n";
    for (int shot = 0; shot < 10; ++shot) {
        const double t = start + 2.5 + 2.6 * shot;
        if (t + 0.4 >= until) break;
        s << t << " down 0 270 540\n"
          << t + 0.1 << " move 0 270 1000\n"
          << t + 0.3 << " move 0 270 1000\n"
          << t + 0.4 << " up 0 270 1000\n";
    }
    return s.str();
}

std::string At(double t) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(2);
    s << t;
    return s.str();
}

// The first whole second at which the failed view is open in the arena played by `ArenaShots` from 1 s (the
// stages are tuned as the game grows, so the moment is found rather than fixed); 0 when it never opens.
double FailedViewOpen() {
    for (double t = 4.0; t <= 30.0; t += 1.0) {
        testsupport::TempDir data;
        data.Write("prefs.json", Prefs(3, 0));
        const auto r = Play(data, ArenaShots(1.0, t) + At(t) + " tap UIRoot/Canvas/Failed(Clone)/Panel/Title\n", t + 0.2);
        if (r.exitCode == 0 && r.Contains("stage failed: Stage04_Arena")) return t;
    }
    return 0.0;
}

// Every button the shipped failed view offers, as the path a script taps.
std::vector<std::string> FailedViewButtons() {
    std::ifstream in(e2e::SourceRoot() + "/content/templates/Failed.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    std::vector<std::string> out;
    const auto walk = [&](const auto& self, const nlohmann::json& node, const std::string& path) -> void {
        for (const auto& c : node.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "Button") out.push_back(path);
        for (const auto& child : node.value("children", nlohmann::json::array()))
            self(self, child, path + "/" + child.value("name", ""));
    };
    if (root.is_object()) walk(walk, root, "UIRoot/Canvas/Failed(Clone)");
    return out;
}

TEST(AroundStages, EveryButtonOfTheFailedViewLeadsToAStageThatPlaysAgain) {
    const std::vector<std::string> buttons = FailedViewButtons();
    ASSERT_FALSE(buttons.empty()) << "the failed view offers no button";
    const double open = FailedViewOpen();
    ASSERT_GT(open, 0.0) << "the arena play never failed";
    for (const std::string& button : buttons) {
        SCOPED_TRACE(button);
        testsupport::TempDir data;
        data.Write("prefs.json", Prefs(3, 0));
        // The button half a second into the failed view, then the stage it leads to is played until it fails again.
        const double again = open + 3.0;
        const std::string script = ArenaShots(1.0, open) + At(open + 0.5) + " tap " + button + "\n" +
                                   ArenaShots(again, again + 30.0);
        const auto r = Play(data, script, again + 30.0);
        ASSERT_EQ(r.exitCode, 0) << r.log;
        EXPECT_FALSE(r.Contains("error:")) << r.log;
        EXPECT_FALSE(r.Contains("ViewFailedLegacy")) << r.log;
        EXPECT_EQ(r.Count("stage scene Stage04_Arena (build index 6) is active"), 2) << r.log;
        EXPECT_EQ(r.Count("stage failed: Stage04_Arena"), 2) << "the stage after the button did not play: " << r.log;
    }
}

TEST(AroundStages, TheGameKeepsRunningBehindTheFailedView) {
    // Two runs that end half a second apart, both with the failed view open: the arena behind it (the ball, the
    // opponents) must have moved on.
    const double open = FailedViewOpen();
    ASSERT_GT(open, 0.0) << "the arena play never failed";
    testsupport::TempDir early, late, files;
    early.Write("prefs.json", Prefs(3, 0));
    late.Write("prefs.json", Prefs(3, 0));
    const std::string script = ArenaShots(1.0, open) + At(open) + " tap UIRoot/Canvas/Failed(Clone)/Panel/Title\n";
    const auto a = Play(early, script, open + 0.3, files.Str() + "/early.png");
    const auto b = Play(late, script, open + 0.8, files.Str() + "/late.png");
    ASSERT_EQ(a.exitCode, 0) << "the failed view was not open: " << a.log;
    ASSERT_EQ(b.exitCode, 0) << b.log;
    const Picture first = LoadPicture(files.Str() + "/early.png");
    const Picture second = LoadPicture(files.Str() + "/late.png");
    ASSERT_FALSE(first.pixels.empty());
    EXPECT_GT(DifferingPixels(first, second, 0.0, 1.0, 0.0, 1.0), 200u) << "the game stood still behind the view";
}

} // namespace
