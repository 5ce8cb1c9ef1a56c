#pragma once
/// Plays one stage of the real game headless, as a player would, from an input script, and checks how it ends.
///
/// A row of the table names the stage (its stored "StageIndex": 0 is Stage01_Snipe, 1 Stage02_Push, ... in build
/// order), the script, how long the run lasts and what must come of it. Each run starts from a fresh data folder that
/// holds only that "StageIndex", with seed 1 and the clock at "2027-01-01 12:00:00", so it repeats exactly.
///
/// Add rows in a file of your own:
///
///     const e2e::PlayCase kRows[] = {
///         {"LauncherClears", 4, "Stage05_Launcher", e2e::StartTap(1.0) + "2.0 down 0 ...\n", 12.0,
///          e2e::Outcome::Clear, 10.0},
///     };
///     INSTANTIATE_TEST_SUITE_P(Launcher, PlayModes, ::testing::ValuesIn(kRows), e2e::PlayCaseName);
///
/// The test `PlayModes.Plays` (defined once, in PlayModes.cpp) runs every instantiated row.

#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace e2e {

/// What the stage's log must report by the end of the run: no outcome, one "stage clear: <scene>" line, or one
/// "stage failed: <scene>" line (and never the other one).
enum class Outcome { None, Clear, Failed };

struct PlayCase {
    std::string name;      ///< test name: letters and digits only
    int stageIndex = 0;    ///< stored "StageIndex" at start
    std::string scene;     ///< the stage scene that must come up, e.g. "Stage02_Push"
    std::string script;    ///< input script, README syntax, times in seconds of game time since start
    double seconds = 0;    ///< length of the run in game time (1/60 s a frame)
    Outcome outcome = Outcome::None;
    /// When above 0: the outcome's view ("Clear" or "Failed") must be open at this time. The fixture taps the view's
    /// title then; a run in which it is missing stops with a failing exit code. Must lie before `seconds`.
    double viewBy = 0;
    /// When 0 or more: the stored "StageIndex" the run must leave behind.
    int storedStage = -1;
};

/// What one run left: the process result (exit code, log), the stored preferences and the level events.
struct PlayResult {
    RunResult run;
    nlohmann::json prefs;  ///< prefs.json as written at the end (null when missing or unreadable)
    std::string events;    ///< events.jsonl
};

/// The tap that starts a stage: a press and release on the play area at time `t` (pixel 270, 300 from the bottom left
/// of the 540 x 1080 window), under the hint and clear of every button and of the push figure's body parts.
std::string StartTap(double t);

/// Runs `c` headless (see the file comment), with a picture of the last frame written to `screenshot` when given.
PlayResult PlayStage(const PlayCase& c, const std::string& screenshot = {});

/// The row's checks as test expectations: a clean exit and no error line, the stage scene active, the outcome (and
/// its view) as the row says, and the stored stage when the row names one.
void ExpectPlay(const PlayCase& c, const PlayResult& r);

/// Names the instantiated tests after the row.
std::string PlayCaseName(const ::testing::TestParamInfo<PlayCase>& info);

inline void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name << " (" << c.scene << ")"; }

} // namespace e2e

/// Instantiate with your own rows (see the file comment); the test body lives in PlayModes.cpp.
class PlayModes : public ::testing::TestWithParam<e2e::PlayCase> {};
