// Moving from stage to stage: the change chain behind the overlay, a second change dropped while one is under way,
// wrapping past the last stage while the stored index keeps counting, the restart, the challenge scene, the chain's
// argument checks and the progress queries.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "framework/flow/FlowFixture.h"
#include "framework/input/InputState.h"
#include "framework/transition/CaptureSceneChanger.h"
#include "framework/transition/SceneChanger.h"

namespace {

using engine::Preferences;
using engine::Scenes;

// Build indices run Startup 0, MainUI 1, Main 2, then the stages, so stage index i of n lies at
// build index 3 + i modulo n. With the usual five stages, index 0 is scene 3 and index 4 is scene
// 7.
class StageChanges : public flowtest::FlowTest {
protected:
    // Ends with stage index 0 running in scene 3 and no overlay left. The ASSERT macros need a
    // void function, so the controller is handed over through `game` instead of being returned.
    void StartGame(int stages = 5) {
        WriteGame(stages);
        Boot();
        ASSERT_TRUE(RunUntilStage(3));
        game = Game();
        ASSERT_NE(game, nullptr);
    }
    static std::size_t Overlays() { return engine::FindObjectsOfType<CaptureSceneChanger>().size(); }
    // Not owned: it belongs to the application root and is null until StartGame has found it.
    CGame* game = nullptr;
};

TEST_F(StageChanges, TheNextStageSwapsOnlyTheStageSceneBehindTheOverlay) {
    StartGame();
    // Taken before the change, so that this same handle can later show the old scene first still
    // loaded and then gone.
    const engine::Scene first = Scenes::ByBuildIndex(3);
    engine::Time::SetTimeScale(0.25f);  // a slow motion still running at the end of the stage
    // Starts after StartGame, so the "is active" line of the first stage is not counted and the
    // change must add exactly one.
    engine::Log::Capture log;
    game->NextStage(false);
    EXPECT_FALSE(InputState::enabled) << "off at once";
    EXPECT_EQ(GameBehaviour::stageIndex, 1);
    EXPECT_EQ(Preferences::GetInt("StageIndex"), 1) << "stored at once";
    EXPECT_NE(SceneChanger::Current(), nullptr);

    Step();  // captured; the unload of the old stage is under way behind the still image
    ASSERT_NE(SceneChanger::Current(), nullptr);
    EXPECT_FALSE(SceneChanger::Current()->Enabled());
    EXPECT_TRUE(first.IsLoaded());
    EXPECT_FALSE(InputState::enabled) << "stays off until the new stage has loaded";
    ASSERT_TRUE(RunUntilStage(4));
    // Scenes 0 to 2 stay open throughout; only scene 3 gives way to scene 4, which comes last
    // because the list is in opening order.
    EXPECT_EQ(OpenScenes(), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(GameBehaviour::currentStageScene, Scenes::ByBuildIndex(4));
    EXPECT_TRUE(InputState::enabled);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(engine::FindGameObject("Stage1Root"), nullptr);
    EXPECT_NE(engine::FindGameObject("Stage2Root"), nullptr);
    EXPECT_EQ(log.Count("is active"), 1u);
}

TEST_F(StageChanges, ASecondChangeWhileOneIsUnderWayIsDropped) {
    StartGame();
    engine::Log::Capture log;
    game->NextStage(false);
    // The index goes from 0 to 1 to 2, but the target was fixed by the first call: 3 + 1 = 4. Only
    // one overlay may exist, even though the first change has not had a frame yet.
    game->NextStage(false);  // the same frame
    EXPECT_EQ(Overlays(), 1u);
    EXPECT_EQ(GameBehaviour::stageIndex, 2) << "the index still counts";
    Step();
    game->StageLoad();  // mid-change: the still image is up
    ASSERT_TRUE(RunUntilStage(4)) << "the first request's stage: the second one was dropped";
    // Ten further frames give a request that had been queued instead of dropped the time to show
    // itself as a second "is active" line.
    Step(10);
    EXPECT_EQ(log.Count("is active"), 1u);
    EXPECT_EQ(OpenScenes(), (std::vector<int>{0, 1, 2, 4}));

    // The dropped request is not made up for by itself. This call reads the index of 2 and so goes
    // to scene 3 + 2 = 5.
    game->StageLoad();  // done: accepted again, with the index as it is now
    ASSERT_TRUE(RunUntilStage(5));
    EXPECT_EQ(OpenScenes(), (std::vector<int>{0, 1, 2, 5}));
}

TEST_F(StageChanges, PastTheLastStageTheScenesWrapWhileTheIndexKeepsCounting) {
    StartGame();
    // Set by hand while scene 3 is still the open stage. The target is scene 3 again, since 5
    // modulo 5 is 0, so it is the overlay's removal that tells the wait below that the change is
    // over.
    GameBehaviour::stageIndex = 4;  // the fifth and last stage
    game->NextStage(false);
    EXPECT_EQ(Preferences::GetInt("StageIndex"), 5);
    ASSERT_TRUE(RunUntilStage(3));
    // The argument chooses between the raw index, 5, and the wrapped one, 0. The numbers are one
    // higher than the index they come from, hence 6 and 1.
    EXPECT_EQ(GameBehaviour::GetStageIndex(false), 5);
    EXPECT_EQ(GameBehaviour::GetStageIndex(true), 0);
    EXPECT_EQ(GameBehaviour::GetCombineLevelNumber(false), 6) << "the level shown goes on";
    EXPECT_EQ(GameBehaviour::GetStageNumber(true), 1);
}

TEST_F(StageChanges, TheProgressQueriesWrapByTheStageCount) {
    // Nothing is booted here: the queries need only the build list, which WriteGame has read.
    WriteGame(17);  // 20 scenes: 17 stages
    struct Case {
        std::int32_t stageIndex;
        std::int32_t wrapped, combinedNumber, sceneIndex;
    };
    // The last case wraps twice: 40 - 2 x 17 = 6, while the level number stays 40 + 1 = 41.
    const std::vector<Case> cases = {{0, 0, 1, 0}, {16, 16, 17, 16}, {17, 0, 18, 0}, {40, 6, 41, 6}};
    for (const Case& c : cases) {
        GameBehaviour::stageIndex = c.stageIndex;
        EXPECT_EQ(GameBehaviour::GetStageIndex(true), c.wrapped) << c.stageIndex;
        EXPECT_EQ(GameBehaviour::GetCombineLevelNumber(false), c.combinedNumber) << c.stageIndex;
    }
    EXPECT_EQ(GameBehaviour::GetEndStageIndex(), 17);
    EXPECT_EQ(GameBehaviour::GetEndLevelNumber(), 18) << "deliberate: the count plus one";
    EXPECT_EQ(GameBehaviour::GetEndChallengeIndex(), 1);
    // 20 modulo 17 is 3. The end of the challenges, 1, plays no part in the wrapping, and the
    // unwrapped number is 20 + 1 = 21.
    GameBehaviour::challengeIndex = 20;
    EXPECT_EQ(GameBehaviour::GetChallengeIndex(true), 3) << "deliberate: wrapped by the stage count";
    EXPECT_EQ(GameBehaviour::GetChallengeNumber(false), 21);

    // With only three scenes there are no stages, and nothing wraps.
    WriteGame(0);
    // A stage count of 0 cannot serve as a divisor, so the index must come back as it is; the end
    // number is still 0 + 1.
    GameBehaviour::stageIndex = 7;
    EXPECT_EQ(GameBehaviour::GetEndStageIndex(), 0);
    EXPECT_EQ(GameBehaviour::GetStageIndex(true), 7);
    EXPECT_EQ(GameBehaviour::GetEndStageNumber(), 1);
}

TEST_F(StageChanges, TheRestartReloadsTheSameStageAsANewScene) {
    StartGame();
    // A copy of the handle. Old and new scene share build index 3, so only comparing handles can
    // tell a real reload from a stage that was left alone.
    const engine::Scene before = GameBehaviour::currentStageScene;
    game->StageRestart(false);
    EXPECT_NE(SceneChanger::Current(), nullptr);
    Step();  // covered: the handle is cleared before the unload starts
    EXPECT_FALSE(GameBehaviour::currentStageScene.IsValid());
    ASSERT_TRUE(RunUntilStage(3));
    EXPECT_EQ(OpenScenes(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_NE(GameBehaviour::currentStageScene, before);
    EXPECT_EQ(GameBehaviour::currentStageScene, Scenes::ByBuildIndex(3));
    EXPECT_EQ(GameBehaviour::stageIndex, 0);
}

// The flag matters only from stage number 3 on. The first call raises the index to 1, number 2,
// and loads scene 4; the second raises it to 2, number 3, and leaves scene 4 in place.
TEST_F(StageChanges, TheTutorialFlagStopsAfterStoringPastTheSecondStage) {
    StartGame();
    game->NextStage(true);  // stage number 2: loads
    ASSERT_TRUE(RunUntilStage(4));
    game->NextStage(true);  // stage number 3: stored, input off, nothing more (deliberate)
    EXPECT_EQ(Preferences::GetInt("StageIndex"), 2);
    EXPECT_EQ(Overlays(), 0u);
    Step(10);
    EXPECT_EQ(Scenes::Active(), Scenes::ByBuildIndex(4));
    EXPECT_FALSE(InputState::enabled);
}

TEST_F(StageChanges, EveryChallengeLoadTargetsBuildIndexFiveAndKeepsTheMode) {
    StartGame();
    // From the second round on scene 5 is already the open stage; the load must replace it and not
    // add another copy.
    for (std::int32_t challenge : {-1, 0, 3}) {
        game->ChallengeLoad(challenge);
        ASSERT_TRUE(RunUntilStage(5)) << challenge;
        EXPECT_EQ(OpenScenes(), (std::vector<int>{0, 1, 2, 5})) << challenge;
    }
    EXPECT_EQ(GameBehaviour::nMode, GameMode::NOTHING);
    // The challenge passed in is not kept as the current one, not even 3.
    EXPECT_EQ(GameBehaviour::challengeIndex, 0);
}

TEST_F(StageChanges, TheChainTakesABuildIndexOfEitherKindAndStopsOnAnythingElse) {
    StartGame();
    game->funcStageLoad_UncurrentstageEnd(engine::Box::Of(std::int32_t{4}), nullptr);
    ASSERT_TRUE(RunUntilStage(4)) << "a plain integer names the build index as well";

    // A string, a null box and a plain integer given to the last link each end the chain with one
    // message. That link does not accept the integer that the link before it takes.
    engine::Log::Capture log;
    game->funcStageLoad_UncurrentstageEnd(engine::Box::Of("Stage3"), nullptr);
    game->funcStageLoad_UncurrentstageEnd(nullptr, nullptr);
    game->funcStageLoadEnd(engine::Box::Of(std::int32_t{5}), nullptr);
    Step(5);
    EXPECT_EQ(log.Count("stage change stopped"), 3u);
    EXPECT_EQ(Scenes::Active(), Scenes::ByBuildIndex(4));
    EXPECT_EQ(Scenes::ByBuildIndex(5).IsValid(), false);
}

TEST_F(StageChanges, TheIndicesSaturateAndOnlyTheForwardStepsAreStored) {
    StartGame();
    // With the wrapped index, 2147483647 modulo 5 is 2, so the stage number is 3. Without
    // wrapping, adding one to the index would overflow, so the numbers must stay at the maximum.
    GameBehaviour::stageIndex = std::numeric_limits<std::int32_t>::max();
    game->NextStage(false);
    EXPECT_EQ(GameBehaviour::stageIndex, std::numeric_limits<std::int32_t>::max()) << "no overflow";
    EXPECT_EQ(Preferences::GetInt("StageIndex"), std::numeric_limits<std::int32_t>::max());
    // The level numbers shown and asked (label, weekly reward, events) stop at the top too, never negative.
    for (bool wrap : {false, true}) {
        EXPECT_GT(GameBehaviour::GetStageNumber(wrap), 0) << wrap;
        EXPECT_GT(GameBehaviour::GetCombineLevelNumber(wrap), 0) << wrap;
    }
    EXPECT_EQ(GameBehaviour::GetCombineLevelNumber(false), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(GameBehaviour::GetLevelNumber(false), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(GameBehaviour::GetAnalyLevelNumber(false), std::numeric_limits<std::int32_t>::max());
    // Put back below, because the challenge step at the end counts on from this value and expects
    // to reach 1.
    const std::int32_t challengeBefore = GameBehaviour::challengeIndex;
    GameBehaviour::challengeIndex = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(GameBehaviour::GetChallengeNumber(false), std::numeric_limits<std::int32_t>::max());
    GameBehaviour::challengeIndex = challengeBefore;
    // Lets the change begun by NextStage finish, since a change asked for while one is under way
    // is dropped.
    Step(40);

    // Stepping back gives index 2 and scene 3 + 2 = 5. The store still holds the maximum written
    // by NextStage.
    GameBehaviour::stageIndex = 3;
    game->PreStage();
    EXPECT_EQ(GameBehaviour::stageIndex, 2);
    EXPECT_EQ(Preferences::GetInt("StageIndex"), std::numeric_limits<std::int32_t>::max()) << "not stored";
    EXPECT_FALSE(InputState::enabled);
    ASSERT_TRUE(RunUntilStage(5));
    GameBehaviour::stageIndex = 0;
    game->PreStage();
    EXPECT_EQ(GameBehaviour::stageIndex, 0) << "not below the first stage";
    ASSERT_TRUE(RunUntilStage(3));

    // The challenge index goes from 0 to 1 and is stored, but the scene follows the stage index,
    // still 0, to scene 3.
    game->ChallengeNextStage();
    EXPECT_EQ(GameBehaviour::challengeIndex, 1);
    EXPECT_EQ(Preferences::GetInt("ChallengeIndex"), 1);
    ASSERT_TRUE(RunUntilStage(3)) << "then the current stage, not the challenge";
}

TEST_F(StageChanges, UnloadingTheCurrentStageLeavesItsHandleAndChangesNothingElse) {
    StartGame();
    // Kept for comparison: after the unload the static handle still equals this one although its
    // scene is no longer loaded, unlike the restart, which clears it.
    const engine::Scene stage = GameBehaviour::currentStageScene;
    game->CurrentStageUnload();
    Step(3);
    EXPECT_FALSE(stage.IsLoaded());
    EXPECT_EQ(OpenScenes(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(GameBehaviour::currentStageScene, stage) << "the handle stays";
    EXPECT_EQ(Overlays(), 0u) << "no transition";
    EXPECT_TRUE(InputState::enabled);
    game->CurrentStageUnload();  // nothing loaded: nothing to do
    Step(3);
    EXPECT_EQ(OpenScenes(), (std::vector<int>{0, 1, 2}));
}

TEST_F(StageChanges, TheCallbackFormsAndTheQuitStep) {
    StartGame();
    game->funcNextStage(engine::Box::Of(true), nullptr);  // stage number 2: loads anyway
    EXPECT_EQ(GameBehaviour::stageIndex, 1);
    ASSERT_TRUE(RunUntilStage(4));
    // Read as true, this would stop at stage number 3 without loading, and the wait for scene 5
    // would fail.
    game->funcNextStage(engine::Box::Of(1), nullptr);  // not a bool: false
    ASSERT_TRUE(RunUntilStage(5));

    // With the key gone, text found after the quit call can only have been written by that call.
    Preferences::DeleteKey("OfflineTime");  // the start-up greeting stores it on a first run
    game->OnApplicationQuit();
    EXPECT_NE(Preferences::GetString("OfflineTime"), "") << "the offline clock restarts at quit";
}

} // namespace
