// The homing ball: it turns toward its target more and more over a second, is released when the target goes, and
// at a host's sensor is deflected by a host that faces it or kills one that does not.

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "framework/lifetime/DestroyBehaviour.h"
#include "gameplay/hosts/ArenaFixture.h"

namespace {

using namespace arenatest;

// The tests count time in frames of 1/60 s: `Step()` runs one and `Step(n)` runs n, so a limit of
// 0.35 s is passed after 22 frames.
class BallFlight : public ArenaTest {};

TEST_F(BallFlight, AFreshTargetIsApproachedAlongTheHeadingThenHomedInOnOverASecond) {
    HostBehaviour* host = MakeHost<HostBehaviour>({10, 0, 0});
    BallBehaviour* ball = MakeBall({0, 1, 0});
    ball->ON(host);  // as the tower does, before the ball's first frame
    Step();
    EXPECT_NEAR(ball->fHoming, 1.0f / 60.0f, 1e-4f);
    EXPECT_GT(ball->GetPosition().z, 0.09f) << "still mostly along +Z";
    // With the first frame this makes 61 frames, just over a second, so an uncapped value would
    // read about 1.017.
    Step(60);
    EXPECT_FLOAT_EQ(ball->fHoming, 1.0f) << "capped at 1 after a second";
    Step(30);
    const engine::Vector3 heading = ball->Transform()->Forward();
    const engine::Vector3 wanted = (host->GetTargetPosition() - ball->GetPosition()).Normalized();
    // A dot product above 0.999 allows the heading to be at most about 2.6 degrees off the target.
    EXPECT_GT(engine::Vector3::Dot(heading, wanted), 0.999f) << "fully homed";
}

TEST_F(BallFlight, ABallWhoseTargetIsGoneIsReleasedAndDisappearsTwoSecondsLater) {
    HostBehaviour* host = MakeHost<HostBehaviour>({10, 0, 0});
    BallBehaviour* ball = MakeBall({0, 1, 0});
    ball->ON(host);
    Step();
    engine::Destroy(host->GameObject());
    Step(2);
    EXPECT_FALSE(ball->Enabled());
    ASSERT_NE(ball->GameObject()->GetComponent<DestroyBehaviour>(), nullptr);
    const engine::Vector3 stopped = ball->GetPosition();
    // The reference turns false once the object is destroyed, which the raw `ball` pointer could
    // not show after the last steps.
    const engine::Ref<engine::GameObject> object = ball->GameObject();
    Step(60);
    EXPECT_EQ(ball->GetPosition(), stopped) << "a released ball no longer flies";
    EXPECT_EQ(BallBehaviour::GetList().size(), 1u);
    // Together with the 60 frames above this is 122 frames since the release was seen, slightly
    // over the two seconds.
    Step(62);
    EXPECT_FALSE(object);
    EXPECT_TRUE(BallBehaviour::GetList().empty());
    EXPECT_EQ(BallBehaviour::Get(), nullptr);
}

TEST_F(BallFlight, RetargetPicksAnotherLivingHostOrKeepsTheTarget) {
    HostBehaviour* a = MakeHost<HostBehaviour>({5, 0, 0});
    HostBehaviour* b = MakeHost<HostBehaviour>({-5, 0, 0});
    HostBehaviour* c = MakeHost<HostBehaviour>({0, 0, 5});
    BallBehaviour* ball = MakeBall({0, 1, 0});
    // Hosts enter the registry at their first frame, so without this step `Retarget` would have
    // nobody to choose from.
    Step();
    c->nLife = 0;  // not alive for the ball
    // The pick is random, so one round proves little. If the dead `c` or the excluded `a` could be
    // chosen as easily as `b`, 20 rounds in a row would hardly ever all give `b`.
    for (int i = 0; i < 20; ++i) {
        ball->ON(a);
        ball->Retarget(a);
        EXPECT_EQ(ball->Target(), b);
    }
    b->nLife = 0;
    ball->ON(a);
    ball->Retarget(a);
    EXPECT_EQ(ball->Target(), a) << "no other living host in 100 picks";
    ball->Retarget(nullptr);
    EXPECT_EQ(ball->Target(), a);
}

// No frame runs before the call: that is what keeps the registry empty although the host exists.
TEST_F(BallFlight, RetargetWithAnEmptyRegistryDoesNothing) {
    HostBehaviour* a = MakeHost<HostBehaviour>({5, 0, 0});
    BallBehaviour* ball = MakeBall({0, 1, 0});
    ball->ON(a);
    ASSERT_TRUE(HostBehaviour::GetHosts().empty()) << "hosts join at their first frame";
    ball->Retarget(a);
    EXPECT_EQ(ball->Target(), a);
}

TEST_F(BallFlight, ABounceSendsTheBallBackAlongTheShieldUnlessTheHostIsAlone) {
    HostBehaviour* a = MakeHost<HostBehaviour>({0, 0, 5}, 180.0f);  // facing -Z, toward the ball
    BallBehaviour* ball = MakeBall({0, 1, 0});
    ball->ON(a);
    Step();
    const engine::Vector3 before = ball->Transform()->Forward();
    ball->Bounce(a);
    EXPECT_EQ(ball->Transform()->Forward(), before) << "alone: no deflection";
    EXPECT_EQ(ball->Target(), a);
    EXPECT_EQ(ball->Shooter(), nullptr);

    HostBehaviour* b = MakeHost<HostBehaviour>({6, 0, 0});
    // Lets `b` join the registry; until then `a` still counts as alone and the bounce would change
    // nothing.
    Step();
    ball->Bounce(a);
    EXPECT_EQ(ball->Shooter(), a);
    EXPECT_EQ(ball->Target(), b);
    EXPECT_FLOAT_EQ(ball->fStraightTime, 0.65f);
    EXPECT_EQ(ball->Transform()->Forward(), engine::Vector3(0, 0, 1)) << "against the shield's facing";
    const engine::Vector3 from = ball->GetPosition();
    // 30 frames use 0.5 s of the 0.65 s, so x must not move although the new target stands at x =
    // 6. The next 10 frames bring the total to 0.667 s, and the timer ends at exactly zero rather
    // than below it.
    Step(30);
    EXPECT_NEAR(ball->GetPosition().x, from.x, 1e-4f) << "straight flight first";
    Step(10);
    EXPECT_FLOAT_EQ(ball->fStraightTime, 0.0f);
}

// The host's contact rule, driven through its trigger handler with the ball's collider.
TEST_F(BallFlight, AtTheSensorAFacingHostDeflectsAndOneFacingAwayIsKilled) {
    const struct { float yaw; bool killed; } cases[] = {
        {180.0f, false},  // faces the ball
        {0.0f, true},     // back to the ball
        {90.0f, true},    // side on: the ball comes from 90 degrees off
        {135.0f, false},  // 45 degrees off: within 60
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        // Each case starts from an empty world, so hosts and balls of the previous yaw cannot be
        // picked as targets or counted as company.
        engine::Engine::ResetForTests();
        SetUp();
        HostBehaviour* host = MakeHost<HostBehaviour>({0, 0, 2}, c.yaw);
        // A second host is needed for a deflection, since a bounce off a lone host does nothing.
        MakeHost<HostBehaviour>({8, 0, 0});
        BallBehaviour* ball = MakeBall({0, 1, 0}, 0.0f);
        ball->ON(host);
        Play();
        Step(30);  // older than 0.35 s
        // Puts the ball back at the spot the yaw angles are meant for: straight along -Z from the
        // host, so yaw 135 is 45 degrees off.
        ball->Transform()->SetPosition({0, 1, 0});
        host->OnTriggerStay(*ball->GameObject()->GetComponent<engine::physics::Collider>());
        EXPECT_EQ(!host->isLife, c.killed);
        EXPECT_EQ(ball->Enabled(), !c.killed);
        if (!c.killed) {
            EXPECT_EQ(ball->Shooter(), host);
        }
    }
}

TEST_F(BallFlight, AYoungBallRetargetsAndTheLastDeflectorIgnoresIt) {
    HostBehaviour* host = MakeHost<HostBehaviour>({0, 0, 2});  // back to the ball
    HostBehaviour* other = MakeHost<HostBehaviour>({8, 0, 0});
    BallBehaviour* ball = MakeBall({0, 1, 0}, 0.0f);
    ball->ON(host);
    Play();
    engine::physics::Collider& collider = *ball->GameObject()->GetComponent<engine::physics::Collider>();
    // No frame has been stepped since the ball was made. The host has its back to it and would die
    // from an older ball, so surviving here is due to the ball's age alone.
    host->OnTriggerStay(collider);
    EXPECT_TRUE(host->isLife) << "younger than 0.35 s";
    EXPECT_EQ(ball->Target(), other);

    // Half a second later the age no longer protects the host; only being the recorded shooter
    // does.
    Step(30);
    ball->m_shooter = host;
    host->OnTriggerStay(collider);
    EXPECT_TRUE(host->isLife) << "its own last deflection";
    EXPECT_TRUE(ball->Enabled());
}

TEST_F(BallFlight, ABallFlyingIntoAHostsSensorKillsItThroughThePhysics) {
    PlayerBehaviour* player = MakePlayer({-8, 0, 0});
    HostBehaviour* host = MakeHost<HostBehaviour>({0, 0, 6});  // back to the ball
    // The host may be destroyed during the 120 frames, so the check below tests this reference
    // first and reads `isLife` only while the host still exists.
    const engine::Ref<HostBehaviour> hit = host;
    BallBehaviour* ball = MakeBall({0, 1, 0});
    ball->ON(host);
    Play();
    // Here the trigger call comes from the simulation. At the 0.09 or more per frame seen in the
    // first test, the 6 units to the host take at most about 67 frames, which leaves time for the
    // contact and the stage's result.
    Step(120);
    EXPECT_TRUE(!hit || !hit->isLife) << "dead, or already gone";
    EXPECT_FALSE(ball->Enabled());
    EXPECT_TRUE(stage->IsClear()) << "the player is the last one standing";
    EXPECT_TRUE(player->IsLife(true));
}

} // namespace
