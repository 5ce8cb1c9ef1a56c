// The stage as referee: waiting, playing, cleared or failed, the first outcome winning, and play time counted only
// while play runs.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "gameplay/GameplayFixture.h"
#include "interface/views/ViewClear.h"
#include "interface/views/ViewFailed.h"

namespace {

using namespace gptest;

// Checks the stage's states by calling its methods directly, with no rig or button involved.
// OnStart begins play and Clear or Failed ends it, also queuing the matching result view, which
// Is(true) reports even before that view opens. Time moves only through Step, 1/60 s a frame.
class StageLifecycle : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        MakeRoot();
        stage = MakeStage();
        Step();
    }
    GenericStageBehaviour* stage = nullptr;
};

TEST_F(StageLifecycle, TheLiveStageIsTheSingleInstanceUntilItGoes) {
    EXPECT_EQ(StageBehaviour::Get(), stage);
    engine::Destroy(stage->GameObject());
    Step();
    EXPECT_EQ(StageBehaviour::Get(), nullptr);
}

TEST_F(StageLifecycle, AnOutcomeBeforeTheFirstTouchIsRefused) {
    EXPECT_FALSE(stage->Clear(0.5f));
    EXPECT_FALSE(stage->Failed(0.5f));
    EXPECT_FALSE(stage->IsComplete());
    EXPECT_FALSE(ViewClear::Is(true));
    EXPECT_FALSE(ViewFailed::Is(true));
}

TEST_F(StageLifecycle, TheFirstOutcomeWins) {
    ASSERT_TRUE(stage->OnStart());
    EXPECT_FALSE(stage->OnStart()) << "already playing";
    EXPECT_TRUE(stage->Clear(1.0f));
    // The refused outcome must leave no trace: neither its flag nor its view in the queue.
    EXPECT_FALSE(stage->Failed(1.0f));
    EXPECT_TRUE(stage->IsClear());
    EXPECT_FALSE(stage->IsFailed());
    EXPECT_TRUE(ViewClear::Is(true));
    EXPECT_FALSE(ViewFailed::Is(true));
}

TEST_F(StageLifecycle, OnStartAfterAnOutcomeRunsAgainButPlayStaysOver) {
    stage->OnStart();
    stage->Failed(0.0f);
    EXPECT_TRUE(stage->OnStart()) << "it tests only IsPlay (deliberate)";
    EXPECT_TRUE(stage->isPlaying);
    // IsPlay also takes the outcome into account: the earlier failure keeps it false although
    // isPlaying is set again.
    EXPECT_FALSE(stage->IsPlay());
}

TEST_F(StageLifecycle, PlayTimeGrowsOnlyWhilePlaying) {
    // Half a second of waiting before the start must add nothing.
    Step(30);
    EXPECT_FLOAT_EQ(stage->GetTime(), 0.0f);
    stage->OnStart();
    Step(60);
    EXPECT_NEAR(stage->GetTime(), 1.0f, 1e-4f);
    stage->Clear(0.0f);
    Step(30);
    EXPECT_NEAR(stage->GetTime(), 1.0f, 1e-4f);
    EXPECT_EQ(stage->GetScore(), 0);
}

TEST_F(StageLifecycle, SinceCountsGameTimeFromTheInitialisation) {
    const float before = stage->Since();
    Step(9);
    // Comparing with an earlier reading leaves out the frame already spent in SetUp: 9 frames / 60
    // = 0.15 s.
    EXPECT_NEAR(stage->Since() - before, 0.15f, 1e-4f);
}

} // namespace
