// The player aims away from the stick with an easing turn and a guideline, and on release fires a missile while it is
// thrown back as a ragdoll; two seconds later the landing check stands it up again and clears a stage with no live
// target. It fails the stage when it falls into the water while play runs.

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/math/Quaternion.h"
#include "framework/queue/MessageDispatcher.h"
#include "gameplay/field/WaterBehaviour.h"
#include "gameplay/hosts/ArenaFixture.h"
#include "gameplay/launcher/GuidelineBehaviour.h"
#include "gameplay/launcher/MissileBehaviour.h"

namespace {

using namespace arenatest;

class PlayerLaunch : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        MakeFloor();
        missile = engine::Resources::Load<engine::GameObject>("Arena/Missile");
        player = MakePlayer({0, 0, 0}, 0.0f, [this](engine::GameObject* root) {
            // It lands on a solid upright capsule, as the arena's player does.
            auto* capsule = root->AddComponent<engine::physics::CapsuleCollider>();
            capsule->SetCenter({0, 0.9f, 0});
            capsule->SetRadius(0.35f);
            capsule->SetHeight(1.8f);
            root->GetComponent<engine::physics::RigidBody>()->SetConstraints(
                engine::physics::BodyConstraints::FreezeRotation);
            // Two body parts besides the root: the push is added once per body.
            for (const char* name : {"Hips", "Spine"}) {
                engine::GameObject* part = Child(root, name);
                part->Transform()->SetLocalPosition({0, 1, 0});
                part->AddComponent<engine::physics::RigidBody>()->SetIsKinematic(true);
            }
            launcher = AddLauncher(root, missile);
        });
    }
    engine::GameObject* missile = nullptr;
    PlayerBehaviour* player = nullptr;
    LuancherBehaviour* launcher = nullptr;
};

TEST_F(PlayerLaunch, TheStickTurnsThePlayerAwayFromItEasingInAndShowsTheGuideline) {
    Play();
    player->fRotation = 6.0f;  // a tenth of the way per frame
    player->OnStick(0.0f, 1.0f, true);  // stick up: aim toward -Z
    const float first = engine::Quaternion::Angle(player->Transform()->Rotation(), engine::Quaternion::Identity());
    // A tenth of the blend toward the half turn (a normalised blend: 2 atan(0.1 / 0.9)).
    EXPECT_NEAR(first, 12.68f, 0.1f);
    for (int i = 0; i < 80; ++i) player->OnStick(0.0f, 1.0f, true);
    EXPECT_NEAR(player->Transform()->Forward().z, -1.0f, 1e-3f);
    GuidelineBehaviour* line = launcher->m_guideline.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<GuidelineBehaviour>().size(), 1u) << "one guideline however often it aims";
    EXPECT_NEAR(engine::Vector3::Distance(line->GetEndPoint(), launcher->m_muzzle->GetPosition()), 9.0f, 1e-3f)
        << "a full stick over the default range";
    player->OnStick(0.05f, 0.0f, false);
    EXPECT_EQ(launcher->m_guideline.Get(), line) << "a move without the guide leaves it";
}

TEST_F(PlayerLaunch, AReleaseFiresTowardTheLineEndAndThrowsThePlayerBackUntilItLands) {
    Play();
    for (int i = 0; i < 60; ++i) player->OnStick(0.0f, -1.0f, true);  // aim toward +Z
    const engine::Vector3 end = launcher->m_guideline->GetEndPoint();
    player->OnRelease(0.0f, -1.0f);
    auto missiles = engine::FindObjectsOfType<MissileBehaviour>();
    ASSERT_EQ(missiles.size(), 1u);
    EXPECT_EQ(missiles.front()->vTarget, end);
    EXPECT_EQ(launcher->m_guideline.Get(), nullptr) << "the guideline goes with the shot";
    for (const auto& body : player->m_bodies) EXPECT_FALSE(body->IsKinematic());
    EXPECT_FALSE(player->IsReady());

    Step(3);
    EXPECT_LT(player->GetRigidbody()->Velocity().z, -0.5f) << "pushed backwards";
    Step(122);
    EXPECT_TRUE(player->IsReady()) << "the landing check ran after 2 s";
    EXPECT_FLOAT_EQ(player->GetPosition().y, 0.0f);
    for (const auto& body : player->m_bodies) EXPECT_TRUE(body->IsKinematic());
    EXPECT_TRUE(stage->IsClear()) << "no live target was left";
}

TEST_F(PlayerLaunch, TheRecoilGrowsWithTheNumberOfBodies) {
    PlayerBehaviour* alone = MakePlayer({10, 0, 0});  // the root body only
    Play();
    ASSERT_EQ(player->m_bodies.size(), 3u);
    ASSERT_EQ(alone->m_bodies.size(), 1u);
    player->OnRelease(0.0f, 0.0f);
    alone->OnRelease(0.0f, 0.0f);
    Step(2);
    EXPECT_LT(player->GetRigidbody()->Velocity().z, -1.0f) << "at least the pull of 0.35";
    EXPECT_NEAR(alone->GetRigidbody()->Velocity().z, 0.0f, 1e-4f)
        << "deliberate: the single push reached the body while it was still kinematic";
}

TEST_F(PlayerLaunch, AirborneAtTheCheckThePlayerMayAimAgainAndStaysAThrownFigure) {
    Play();
    player->OnRelease(0.0f, 1.0f);
    Step();
    player->Transform()->SetPosition({0, 30, 0});  // far above the floor
    player->GetRigidbody()->SetUseGravity(false);
    Step(125);
    EXPECT_TRUE(player->IsReady()) << "not queued again";
    EXPECT_FALSE(player->GetRigidbody()->IsKinematic());
    EXPECT_FALSE(stage->IsClear());
}

TEST_F(PlayerLaunch, ADestroyedPlayerTakesItsLandingCheckWithIt) {
    Play();
    player->OnRelease(0.0f, 1.0f);
    const engine::Callback landing = engine::Callback::Bind<&PlayerBehaviour::CheckLanding>(player);
    ASSERT_TRUE(MessageDispatcher::Is(landing, nullptr, nullptr));
    engine::Destroy(player->GameObject());
    Step();
    EXPECT_FALSE(MessageDispatcher::Is(landing, nullptr, nullptr));
    Step(130);
    EXPECT_FALSE(stage->IsClear());
}

TEST_F(PlayerLaunch, FallingIntoTheWaterFailsOnlyWhilePlayRuns) {
    engine::GameObject* water = engine::GameObject::Create("Water");
    water->Transform()->SetPosition({0, -2, 0});
    water->AddComponent<WaterBehaviour>();
    Play();
    player->Transform()->SetPosition({40, -2.5f, 0});  // off the floor, below the surface
    Step();
    EXPECT_TRUE(stage->IsFailed());
    EXPECT_EQ(EffectSpawner::m_effects.size(), 1u) << "the splash";

    const std::size_t effects = EffectSpawner::m_effects.size();
    Step(5);
    EXPECT_EQ(EffectSpawner::m_effects.size(), effects) << "no splash after the outcome";
}

} // namespace
