// The tower launches one ball at a time at a living host while the stage plays or after it failed; the weapon,
// balance and difficulty records construct with their defaults and print themselves.

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "gameplay/field/BulletStaticBehaviour.h"
#include "gameplay/field/TowerBehaviour.h"
#include "gameplay/field/tagDifficulty.h"
#include "gameplay/hosts/ArenaFixture.h"

namespace {

using namespace arenatest;

// Runs a tower against living and dead hosts and counts the balls in the static list of
// BallBehaviour. A launch needs a stage in the right state, a living host, no ball in existence
// and an elapsed interval, and the tests withhold one of these at a time. LaunchBall is called
// directly where the interval should play no part. The remaining tests check the default values
// and printed form of the plain records, which need no running stage.
class TowerLaunch : public ArenaTest {
protected:
    TowerBehaviour* MakeTower(float interval) {
        engine::GameObject* object = engine::GameObject::Create("Tower");
        object->Transform()->SetPosition({0, 1.3f, 0});
        auto* tower = object->AddComponent<TowerBehaviour>();
        // Sample and interval are set before the first frame runs, so the first attempt already
        // uses them.
        tower->m_sample = engine::Resources::Load<engine::GameObject>("Arena/Ball");
        tower->fInterval = interval;
        return tower;
    }
};

TEST_F(TowerLaunch, OneBallAtATimeAimedAtALivingHost) {
    HostBehaviour* host = MakeHost<HostBehaviour>({8, 0, 0});
    MakeTower(0.5f);
    Play();
    Step(20);
    EXPECT_TRUE(BallBehaviour::GetList().empty()) << "the first attempt waits one interval";
    // The interval of 0.5 s is 30 frames. After 20 there is no ball, and after 32 there is one.
    Step(12);
    ASSERT_EQ(BallBehaviour::GetList().size(), 1u);
    BallBehaviour* ball = BallBehaviour::Get();
    EXPECT_EQ(ball->Target(), host);
    // Two more intervals pass in these 60 frames, so only the ball already there holds back
    // another launch.
    Step(60);
    EXPECT_EQ(BallBehaviour::GetList().size(), 1u) << "never while a ball exists";
}

TEST_F(TowerLaunch, AClearedStageLaunchesNothingAndAFailedOneKeepsLaunching) {
    const struct { bool clear; std::size_t balls; } cases[] = {{true, 0}, {false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clear);
        engine::Engine::ResetForTests();
        SetUp();
        MakeHost<HostBehaviour>({8, 0, 0});
        // With no interval a launch is due right away, so an empty list after three frames can
        // only come from the cleared stage.
        MakeTower(0.0f);
        Play();
        if (c.clear)
            stage->Clear(0.0f);
        else
            stage->Failed(0.0f);
        Step(3);
        EXPECT_EQ(BallBehaviour::GetList().size(), c.balls);
    }
}

TEST_F(TowerLaunch, WithoutALivingHostNothingIsLaunchedUntilOneLives) {
    HostBehaviour* host = MakeHost<HostBehaviour>({8, 0, 0});
    TowerBehaviour* tower = MakeTower(1.0f);
    Play();
    host->nLife = 0;
    // The refused attempt does not block the tower: the same call succeeds as soon as the host has
    // life again.
    tower->LaunchBall();
    EXPECT_TRUE(BallBehaviour::GetList().empty());
    host->nLife = 100;
    tower->LaunchBall();
    EXPECT_EQ(BallBehaviour::GetList().size(), 1u);
}

TEST_F(TowerLaunch, ATemplateWithoutABallLeavesNoCopiesAndOneLine) {
    MakeHost<HostBehaviour>({8, 0, 0});
    TowerBehaviour* tower = MakeTower(0.0f);
    tower->m_sample = engine::Resources::Load<engine::GameObject>("Chicken");
    engine::Log::Capture log;
    Play();
    // Five frames without an interval give several chances to launch, yet the message may appear
    // only once.
    Step(5);
    EXPECT_EQ(log.Count("carries no BallBehaviour"), 1u);
    int copies = 0;
    // Inactive objects are searched too, so a copy that was merely switched off would also be
    // found.
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true))
        if (t->GameObject()->Name() == "Chicken(Clone)") ++copies;
    EXPECT_EQ(copies, 0);
}

TEST(FieldRecords, ConstructWithTheirDefaultsAndPrintThemselves) {
    tagBulletStatic weapon;
    EXPECT_FLOAT_EQ(weapon.fFireDelay, 0.15f);
    EXPECT_FLOAT_EQ(weapon.fDamage, 1.0f);
    EXPECT_FLOAT_EQ(weapon.fDamageActionWeight, 1.0f);
    EXPECT_TRUE(weapon.isAutomatic);
    EXPECT_EQ(weapon.automaticFires, 0);
    EXPECT_FLOAT_EQ(weapon.automaticDelay, 0.0f);
    EXPECT_EQ(weapon.nPrice, 100);
    EXPECT_FALSE(weapon.HitAndKnockdown);
    EXPECT_TRUE(weapon.allowUpgradeBonus);
    EXPECT_EQ(weapon.nOrder, 0);
    EXPECT_FALSE(weapon.isSniper);
    {
        // The capture lives in its own block, so it covers this one call.
        engine::Log::Capture log;
        EXPECT_EQ(weapon.ToString(), "") << "no model: empty, with a line";
        EXPECT_EQ(log.Count("no model"), 1u);
    }

    tagBulletBallance balance;
    EXPECT_TRUE(balance.enable);
    EXPECT_EQ(balance.nCount, 0);
    EXPECT_FLOAT_EQ(balance.fRate, 1.0f);
    EXPECT_EQ(balance.GetBulletStatic(), nullptr);
    balance.nCount = 3;
    balance.fRate = 1.5f;
    // The name comes first and is empty without a behaviour, which leaves the text starting with a
    // space.
    EXPECT_EQ(balance.ToString(), " (3, 1.5)");

    tagDifficulty difficulty;
    EXPECT_EQ(difficulty.nNoteCount, 3);
    difficulty.nDifficultyLevel = 2;
    EXPECT_EQ(difficulty.ToString(), "Level: 2, Speed: 1, Difficulty: " + engine::Vector2().ToString());
}

TEST_F(TowerLaunch, ABehaviourOwnsARecordWithTheDefaultsAndTheBalanceReachesIt) {
    auto* behaviour = engine::GameObject::Create("Rifle")->AddComponent<BulletStaticBehaviour>();
    EXPECT_FLOAT_EQ(behaviour->bulletstatic.fFireDelay, 0.15f);
    EXPECT_EQ(behaviour->bulletstatic.nPrice, 100);
    tagBulletBallance balance;
    balance.bulletstaticbehaviour = behaviour;
    // The balance hands out the address of the record inside the behaviour, not a copy. The
    // pointer is therefore valid only as long as that behaviour exists.
    EXPECT_EQ(balance.GetBulletStatic(), &behaviour->bulletstatic);
    EXPECT_EQ(balance.ToString(), behaviour->ToString() + " (0, 1)");
}

} // namespace
