// Each play mode as a player meets it, in the real executable: a script that clears the stage, one that loses it
// where the mode has a way to lose, and an idle run (only the start tap) in which nothing ends for 20 s of game time
// unless the mode's own rules end it (the runner runs on by itself into the first gap).

#include "PlayModes.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/EngineTest.h"

namespace e2e {

namespace {

constexpr const char* kClock = "2027-01-01 12:00:00";

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Seconds(double t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", t);
    return buffer;
}

const char* ViewName(Outcome outcome) { return outcome == Outcome::Clear ? "Clear" : "Failed"; }

} // namespace

std::string StartTap(double t) {
    return Seconds(t) + " down 0 270 300\n" + Seconds(t + 0.05) + " up 0 270 300\n";
}

PlayResult PlayStage(const PlayCase& c, const std::string& screenshot) {
    testsupport::TempDir data;
    nlohmann::json prefs = {{"format", "scopeshot-prefs"},
                            {"version", 1},
                            {"entries", {{"StageIndex", {{"int", c.stageIndex}}}}}};
    data.Write("prefs.json", prefs.dump());
    std::string script = c.script;
    if (c.viewBy > 0 && c.outcome != Outcome::None)
        script += Seconds(c.viewBy) + " tap UIRoot/Canvas/" + ViewName(c.outcome) + "(Clone)/Panel/Title\n";
    const std::string scriptPath = data.Write("script.txt", script);
    std::vector<std::string> args = {"--headless",
                                     "--frames",
                                     std::to_string(static_cast<long>(std::ceil(c.seconds * 60.0))),
                                     "--data-dir",
                                     data.Str(),
                                     "--root",
                                     SourceRoot(),
                                     "--seed",
                                     "1",
                                     "--clock",
                                     kClock,
                                     "--input",
                                     scriptPath};
    if (!screenshot.empty()) {
        args.push_back("--screenshot");
        args.push_back(screenshot);
    }
    PlayResult result;
    result.run = RunGame(args);
    result.prefs = nlohmann::json::parse(ReadText(data.Str() + "/prefs.json"), nullptr, false);
    if (result.prefs.is_discarded()) result.prefs = nullptr;
    result.events = ReadText(data.Str() + "/events.jsonl");
    return result;
}

void ExpectPlay(const PlayCase& c, const PlayResult& r) {
    const RunResult& run = r.run;
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_FALSE(run.Contains("error:")) << run.log;
    EXPECT_TRUE(run.Contains("stage scene " + c.scene + " (build index")) << run.log;
    const int clears = run.Count("stage clear: " + c.scene);
    const int fails = run.Count("stage failed: " + c.scene);
    switch (c.outcome) {
    case Outcome::None:
        EXPECT_EQ(clears + fails, 0) << "the stage ended on its own: " << run.log;
        break;
    case Outcome::Clear:
        EXPECT_EQ(clears, 1) << run.log;
        EXPECT_EQ(fails, 0) << run.log;
        break;
    case Outcome::Failed:
        EXPECT_EQ(fails, 1) << run.log;
        EXPECT_EQ(clears, 0) << run.log;
        break;
    }
    if (c.storedStage >= 0) {
        ASSERT_TRUE(r.prefs.is_object()) << "no preference file written";
        EXPECT_EQ(r.prefs["entries"]["StageIndex"]["int"], c.storedStage) << r.prefs.dump();
    }
}

std::string PlayCaseName(const ::testing::TestParamInfo<PlayCase>& info) { return info.param.name; }

} // namespace e2e

TEST_P(PlayModes, Plays) {
    const e2e::PlayCase& c = GetParam();
    e2e::ExpectPlay(c, e2e::PlayStage(c));
}

namespace {

using e2e::Outcome;
using e2e::StartTap;

std::string At(double t, const char* what, int x, int y) {
    char line[64];
    std::snprintf(line, sizeof line, "%.2f %s 0 %d %d\n", t, what, x, y);
    return line;
}

// A press at (x0, y0) at t0 moved in steps of 0.05 s to (x1, y1) by t1, held there until `up`.
std::string Drag(double t0, double t1, int x0, int y0, int x1, int y1, double up) {
    std::string out = At(t0, "down", x0, y0);
    const int steps = static_cast<int>(std::lround((t1 - t0) / 0.05));
    for (int i = 1; i <= steps; ++i)
        out += At(t0 + 0.05 * i, "move", x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    return out + At(up, "up", x1, y1);
}

// A steering drag along the lower middle of the screen, released at once.
std::string Steer(double t0, double t1, int x0, int x1) { return Drag(t0, t1, x0, 300, x1, 300, t1 + 0.05); }

// The sniper: the shoot button starts the stage and raises the scope over the one target the rig looks at; the
// release 0.5 s later fires the shot that clears it. A sniper stage has no way to be lost.
const e2e::PlayCase kSniper[] = {
    {"SniperClears", 0, "Stage01_Snipe",
     "1.0 down 0 @Stage01_Snipe:StageCanvas/ButtonShoot\n1.5 up 0 @Stage01_Snipe:StageCanvas/ButtonShoot\n"
     "4.0 tap UIRoot/Canvas/Clear(Clone)/Panel/Next\n",
     6.0, Outcome::Clear, 3.0, 1},
    {"SniperIdle", 0, "Stage01_Snipe", StartTap(1.5), 22.0, Outcome::None},
};
INSTANTIATE_TEST_SUITE_P(Sniper, PlayModes, ::testing::ValuesIn(kSniper), e2e::PlayCaseName);

// Push: the figure stands at the left of the screen, its hips about (160, 500). Each pull presses there and drags
// ahead and a little up; the figure floats after the finger over the next gap until the pull fades. Six pulls bring
// it through the goal post. The losing script pulls once, then drags the figure low over the first gap and lets go:
// it is in the water at once.
std::string PushPulls(int count) {
    std::string out = StartTap(1.5);
    for (int k = 0; k < count; ++k) {
        const double t = 2.0 + 2.2 * k;
        out += Drag(t, t + 0.5, 160, 500, 310, 540, t + 1.7);
    }
    return out;
}

const e2e::PlayCase kPush[] = {
    {"PushClears", 1, "Stage02_Push", PushPulls(8) + "20.0 tap UIRoot/Canvas/Clear(Clone)/Panel/Next\n", 22.0,
     Outcome::Clear, 19.5, 2},
    {"PushLoses", 1, "Stage02_Push",
     StartTap(1.5) + Drag(2.0, 2.5, 160, 500, 310, 540, 3.7) + Drag(4.2, 4.5, 160, 500, 260, 440, 5.2), 9.0,
     Outcome::Failed, 8.0, 1},
    {"PushIdle", 1, "Stage02_Push", StartTap(1.5), 22.0, Outcome::None},
};
INSTANTIATE_TEST_SUITE_P(Push, PlayModes, ::testing::ValuesIn(kPush), e2e::PlayCaseName);

// Run: the runner starts in the middle of the road at 5 m/s. The clearing script steers left for the first gap (the
// road goes on at the left only), right for the second, and back to the middle for the narrow bridge after the
// split; the crates stand off that line. The losing script misses the second gap's road. Without steering the
// runner runs into the water at the first gap: the mode's own rule (it runs by itself) ends the idle run, and
// before the start tap nothing moves.
const e2e::PlayCase kRun[] = {
    {"RunClears", 5, "Stage06_Run",
     StartTap(1.5) + Steer(2.0, 2.5, 270, 95) + Steer(5.0, 5.6, 100, 440) + Steer(10.0, 10.5, 440, 275) +
         "18.0 tap UIRoot/Canvas/Clear(Clone)/Panel/Next\n",
     20.0, Outcome::Clear, 17.5, 6},
    {"RunLoses", 5, "Stage06_Run", StartTap(1.5) + Steer(2.0, 2.5, 270, 95) + Steer(5.0, 5.3, 270, 200), 10.0,
     Outcome::Failed, 9.5, 5},
    {"RunIdle", 5, "Stage06_Run", StartTap(1.5), 22.0, Outcome::Failed, 7.0, 5},
    {"RunWaitsForTheTap", 5, "Stage06_Run", "", 21.0, Outcome::None},
};
INSTANTIATE_TEST_SUITE_P(Run, PlayModes, ::testing::ValuesIn(kRun), e2e::PlayCaseName);

} // namespace
