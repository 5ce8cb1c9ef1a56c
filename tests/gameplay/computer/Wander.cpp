// The computer control walks a host between random points around the arena's centre and stands to face the ball
// when it comes within 3 units; it moves only while the stage plays or after it failed.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "gameplay/computer/ComController.h"
#include "gameplay/hosts/ArenaFixture.h"

namespace {

using namespace arenatest;

// Places computer-controlled hosts in an arena and checks the points they pick, the length of
// their steps and the conditions that stop them. Some tests call PickTarget or MoveToTarget
// directly to look at one decision, others use Step to run the whole update. Both ways write
// vTarget, fMoveTime and fTurnSpeed, so tests set these by hand just before the part they measure.
class Wander : public ArenaTest {
protected:
    ComController* MakeComputer(const engine::Vector3& at) {
        HostBehaviour* host = MakeHost<HostBehaviour>(at);
        // At speed 2 a host covers 2 / 60, about 0.033 units, in a frame. The distances below rely
        // on it.
        host->fSpeed = 2.0f;
        return host->GameObject()->AddComponent<ComController>();
    }
};

TEST_F(Wander, PointsLieInTheFourSquaresAroundTheOriginAndLegsLastOneToThreeSeconds) {
    // The host stands far outside the range of the points, which shows that they are laid around
    // the origin and not around the host.
    ComController* com = MakeComputer({30, 0, 30});
    Play();
    int quadrants[4] = {0, 0, 0, 0};
    for (int i = 0; i < 400; ++i) {
        com->PickTarget();
        const engine::Vector3 p = com->vTarget;
        ASSERT_FLOAT_EQ(p.y, 0.0f);
        ASSERT_GE(std::fabs(p.x), 5.0f);
        ASSERT_LE(std::fabs(p.x), 10.0f);
        ASSERT_GE(std::fabs(p.z), 5.0f);
        ASSERT_LE(std::fabs(p.z), 10.0f);
        ASSERT_GE(com->fMoveTime, 1.0f);
        ASSERT_LE(com->fMoveTime, 3.0f);
        ASSERT_FLOAT_EQ(com->fTurnSpeed, 5.0f) << "the first 5 s of play";
        // The index adds 1 for positive x and 2 for positive z, so (-7, 0, 8) counts in quadrant
        // 2.
        ++quadrants[(p.x > 0 ? 1 : 0) + (p.z > 0 ? 2 : 0)];
    }
    // An even spread gives about 100 of the 400 draws to each quadrant. Half of that leaves room
    // for chance but still catches a sign that is never drawn.
    for (int count : quadrants) EXPECT_GT(count, 50);
}

TEST_F(Wander, AfterFiveSecondsOfPlayTheTurnRateIsDrawnFromThreeToFive) {
    ComController* com = MakeComputer({0, 0, 0});
    Play();
    stage->fPlayTime = 5.0f;
    bool varied = false;
    for (int i = 0; i < 50; ++i) {
        com->PickTarget();
        ASSERT_GE(com->fTurnSpeed, 3.0f);
        ASSERT_LE(com->fTurnSpeed, 5.0f);
        // A draw clearly below 5 shows that the rate is no longer the fixed one of the first
        // seconds.
        varied = varied || com->fTurnSpeed < 4.99f;
    }
    EXPECT_TRUE(varied);
}

TEST_F(Wander, AStepPastThePointLandsOnItAndPicksANewOneInTheSameFrame) {
    ComController* com = MakeComputer({0, 0, 0});
    Play();
    // The point is 0.01 away and the step 0.033, so the move would overshoot. It has to end on the
    // point instead of passing it.
    com->vTarget = {0.01f, 0, 0};
    com->fMoveTime = 2.0f;
    com->MoveToTarget();
    EXPECT_EQ(com->GetPosition(), engine::Vector3(0.01f, 0, 0));
    EXPECT_GE(std::fabs(com->vTarget.x), 5.0f) << "a new point";

    com->vTarget = {6, 0, 0.01f};
    const engine::Vector3 before = com->GetPosition();
    com->MoveToTarget();
    EXPECT_NEAR(engine::Vector3::Distance(com->GetPosition(), before), 2.0f / 60.0f, 1e-4f) << "speed x frame time";
    EXPECT_GT(com->Transform()->Forward().x, 0.99f) << "faces the point";
}

TEST_F(Wander, ABallJustInsideThreeUnitsStopsTheWalkAndTurnsTheHostAtJustThreeItWalks) {
    const struct { float distance; bool walks; } cases[] = {{2.9f, false}, {3.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        // Each case starts from a fresh engine and fixture, so pointers from the case before are
        // no longer valid here.
        engine::Engine::ResetForTests();
        SetUp();
        ComController* com = MakeComputer({0, 0, 0});
        HostBehaviour* other = MakeHost<HostBehaviour>({20, 0, 20});
        BallBehaviour* ball = MakeBall({c.distance, 0, 0}, 0.0f);
        ball->ON(other);
        Play();
        com->vTarget = {0, 0, 8};
        com->fMoveTime = 2.0f;
        // A turn speed of 6 over a frame of 1/60 s gives 0.1, the tenth checked below.
        com->fTurnSpeed = 6.0f;
        Step();
        EXPECT_EQ(com->GetPosition() != engine::Vector3(), c.walks);
        EXPECT_EQ(com->fMoveTime < 2.0f, c.walks) << "the leg timer runs only while walking";
        if (!c.walks) {
            EXPECT_GT(com->Transform()->Forward().x, 0.05f) << "turning toward the ball";
            EXPECT_LT(com->Transform()->Forward().x, 0.2f) << "a tenth of the way per frame";
        }
    }
}

TEST_F(Wander, ItMovesWhilePlayingOrAfterAFailureNeverAfterAClearOrWithoutItsHost) {
    const struct { int outcome; bool moves; } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        engine::Engine::ResetForTests();
        SetUp();
        ComController* com = MakeComputer({0, 0, 0});
        MakeHost<HostBehaviour>({20, 0, 20});
        Play();
        if (c.outcome == 1) stage->Clear(0.0f);
        if (c.outcome == 2) stage->Failed(0.0f);
        if (c.outcome == 3) {
            // The host dies and its object goes: the controller has nothing left to move.
            com->m_host = nullptr;
        }
        com->vTarget = {0, 0, 8};
        com->fMoveTime = 2.0f;
        Step(10);
        EXPECT_EQ(com->GetPosition() != engine::Vector3(), c.moves);
    }
}

TEST_F(Wander, WithoutAStageNothingMoves) {
    engine::Destroy(stage->GameObject());
    ComController* com = MakeComputer({0, 0, 0});
    Step(30);
    EXPECT_EQ(com->GetPosition(), engine::Vector3());
    // The leg timer is still 0, so without a stage no point was picked either.
    EXPECT_FLOAT_EQ(com->fMoveTime, 0.0f);
}

} // namespace
