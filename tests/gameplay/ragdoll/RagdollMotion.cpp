// How a dragged figure moves by itself: a trailing handle drifts after its moving part, stays within reach and sinks
// by gravity, and shakes the limb late in the frame; the head and leg handles return to rest and fall to the floor,
// and turn the figure while dragged; a host's part carries extra weight; a part of the player's figure that enters
// a trigger during play clears the stage two seconds later; an ordinary character splashes once in the water.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "framework/effects/EffectSpawner.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/field/WaterBehaviour.h"
#include "gameplay/helpers/JointHelperBehaviour.h"
#include "gameplay/hosts/ArenaFixture.h"
#include "gameplay/ragdoll/HeadJointAction.h"
#include "gameplay/ragdoll/HumanoidBehaviour.h"
#include "gameplay/ragdoll/JointBehaviour.h"
#include "gameplay/ragdoll/LegJointAction.h"
#include "gameplay/ragdoll/RagdollJointBehaviour.h"
#include "interface/views/ViewClear.h"

namespace {

using namespace gptest;
using engine::Vector3;

constexpr float kDt = 1.0f / 60.0f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// A figure at the origin with a head part at 1.6 and a leg part at 0.5, each with its handle and action.
class DraggedFigure : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        gravity = engine::physics::Physics::Gravity();
        root = engine::GameObject::Create("Figure");
        root->SetActive(false);
        head = Part("Head", 1.6f);
        leg = Part("Leg", 0.5f);
        headHandle = Handle<HeadJointAction>(head);
        legHandle = Handle<LegJointAction>(leg);
        figure = root->AddComponent<HumanoidBehaviour>();
        root->SetActive(true);
        Step();
    }
    JointBehaviour* Part(const char* name, float y) {
        engine::GameObject* bone = Child(root, name);
        bone->Transform()->SetLocalPosition({0, y, 0});
        return bone->AddComponent<JointBehaviour>();
    }
    template <class A>
    JointHelperBehaviour* Handle(JointBehaviour* part) {
        engine::GameObject* object = Child(root, "Handle");
        object->Transform()->SetPosition(part->GetPosition());
        object->AddComponent<A>();
        auto* helper = object->AddComponent<JointHelperBehaviour>();
        helper->m_target = part;
        return helper;
    }
    static engine::Transform* At(JointHelperBehaviour* handle) { return handle->Transform(); }

    Vector3 gravity;
    engine::GameObject* root = nullptr;
    JointBehaviour* head = nullptr;
    JointBehaviour* leg = nullptr;
    JointHelperBehaviour* headHandle = nullptr;
    JointHelperBehaviour* legHandle = nullptr;
    HumanoidBehaviour* figure = nullptr;
};

TEST_F(DraggedFigure, ATrailingHandleDriftsAfterItsMovingPartStaysWithinReachAndSinks) {
    figure->Ragdoll(headHandle);
    auto* trailing = legHandle->GetComponent<RagdollJointBehaviour>();
    ASSERT_NE(trailing, nullptr);
    ExpectNear(At(legHandle)->Position(), {0, 0.5f, 0});

    // The part moves 0.3 sideways: the gap becomes drift, the handle closes a twentieth of it, then sinks.
    leg->Transform()->SetPosition({0.3f, 0.5f, 0});
    Step();
    ExpectNear(trailing->vVelocity, {-0.3f, 0, 0});
    const Vector3 first = Vector3(0.015f, 0.5f, 0) + Vector3(-0.3f, 0, 0) * kDt + gravity * kDt * 50.0f;
    ExpectNear(At(legHandle)->Position(), first);

    // Far from the origin now: the handle is put back one unit from its part, in the part's upright plane.
    Step();
    // (The part as that step read it: the late shake has tilted the figure since.)
    const Vector3 reach = At(legHandle)->Position() - gravity * kDt * 50.0f - trailing->vLastJoint;
    EXPECT_NEAR(reach.Magnitude(), 1.0f, 1e-3f);
    EXPECT_NEAR(reach.z, 0.0f, 1e-3f);
    EXPECT_LT(reach.y, 0.0f) << "towards where the handle had sunk";

    // A drift gone small or infinite is dropped.
    for (const Vector3 drift : {Vector3(0.005f, 0, 0), Vector3(INFINITY, 0, 0)}) {
        trailing->vVelocity = drift;
        Step();
        EXPECT_EQ(trailing->vVelocity, Vector3()) << drift.x;
    }
}

TEST_F(DraggedFigure, TheLateShakeTurnsTheLimbAndFades) {
    figure->Ragdoll(headHandle);
    auto* trailing = legHandle->GetComponent<RagdollJointBehaviour>();
    trailing->vVelocity = Vector3();
    trailing->fShake = 0.5f;
    Step();
    const float angle = 0.5f * 50.0f * std::sin(static_cast<float>(engine::Time::GameTime()) * 5.0f);
    ASSERT_GT(std::fabs(angle), 1.0f);
    EXPECT_LT(engine::Quaternion::Angle(root->Transform()->LocalRotation(), engine::Quaternion::Euler(angle, 0, 0)),
              0.05f);
    EXPECT_NEAR(trailing->fShake, 0.5f - kDt, 1e-5f);
}

TEST_F(DraggedFigure, RestingHandlesReturnToTheirPlaceAndFallNoLowerThanTheFloor) {
    // The leg handle is pulled back a sixtieth of the way, then falls by gravity.
    At(legHandle)->SetPosition({1, 2, 0});
    Step();
    ExpectNear(At(legHandle)->Position(), Vector3(1 - kDt, 2 - 1.5f * kDt, 0) + gravity * kDt);
    Step(120);
    EXPECT_FLOAT_EQ(At(legHandle)->Position().y, 0.25f);

    // The head of a standing figure only returns.
    At(headHandle)->SetPosition({1, 2, 0});
    Step();
    ExpectNear(At(headHandle)->Position(), {1 - kDt, 2 - 0.4f * kDt, 0});

    // The head of a fallen figure falls and is pushed out of the figure's way.
    root->Transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    ASSERT_FALSE(figure->IsSelfStand());
    At(headHandle)->SetPosition({0, 2, 1});
    Step();
    const Vector3 fallen = Vector3(0, 2, 1) + gravity * kDt;
    ExpectNear(At(headHandle)->Position(), fallen + fallen.Normalized() * (10.0f * kDt));
    Step(120);
    EXPECT_FLOAT_EQ(At(headHandle)->Position().y, 0.25f);
    EXPECT_GE((At(headHandle)->Position() - figure->GetPosition()).Magnitude(), 3.0f);
}

TEST_F(DraggedFigure, DraggingTheLegsTipsTheFigureAndDraggingTheHeadOfAFallenOneTurnsIt) {
    auto* legAction = legHandle->GetComponent<LegJointAction>();
    auto* headAction = headHandle->GetComponent<HeadJointAction>();
    EXPECT_TRUE(legAction->OnMove());
    EXPECT_NEAR(engine::Quaternion::Angle(root->Transform()->LocalRotation(), engine::Quaternion::Identity()),
                40.0f * kDt, 1e-3f);

    root->Transform()->SetLocalRotation(engine::Quaternion::Identity());
    EXPECT_TRUE(headAction->OnMove()) << "a standing figure is left as it is";
    EXPECT_EQ(root->Transform()->LocalRotation(), engine::Quaternion::Identity());

    const engine::Quaternion lying = engine::Quaternion::Euler(90, 0, 0);
    root->Transform()->SetLocalRotation(lying);
    At(headHandle)->SetPosition(head->GetPosition() + Vector3(0, 1, 0));  // the part hangs below its handle
    EXPECT_TRUE(headAction->OnMove());
    const engine::Quaternion expected =
        engine::Quaternion::Lerp(lying, engine::Quaternion::Euler(0, 90, 0), 5.0f * kDt);
    EXPECT_LT(engine::Quaternion::Angle(root->Transform()->LocalRotation(), expected), 0.01f);

    for (JointAction* action : {static_cast<JointAction*>(legAction), static_cast<JointAction*>(headAction)}) {
        action->SetEnabled(false);
        const engine::Quaternion before = root->Transform()->LocalRotation();
        EXPECT_FALSE(action->OnMove());
        EXPECT_EQ(root->Transform()->LocalRotation(), before);
    }
}

class HostParts : public arenatest::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        MakeCanvas();
    }
    /// A body part with a box and a body below `host`.
    static JointBehaviour* AddPart(HostBehaviour* host, float y) {
        engine::GameObject* bone = Child(host->GameObject(), "Spine");
        bone->Transform()->SetLocalPosition({0, y, 0});
        bone->AddComponent<engine::physics::BoxCollider>();
        bone->AddComponent<engine::physics::RigidBody>()->SetIsKinematic(true);
        return bone->AddComponent<JointBehaviour>();
    }
};

TEST_F(HostParts, AHostsPartAboveTheFloorCarriesExtraWeight) {
    auto* host = arenatest::MakeHost<HostBehaviour>({0, 0, 0});
    const float weight = -engine::physics::Physics::Gravity().y * 0.035f;
    const struct { float y; float drop; } cases[] = {{1.0f, weight}, {0.2f, 0.0f}};
    for (const auto& c : cases) {
        JointBehaviour* part = AddPart(host, c.y);
        part->FixedUpdate();
        EXPECT_NEAR(part->GetPosition().y, c.y - c.drop * engine::Time::FixedDeltaTime(), 1e-6f) << c.y;
        EXPECT_EQ(part->vLastPosition, part->GetPosition()) << c.y;
    }
}

TEST_F(HostParts, APlayersPartEnteringATriggerDuringPlayClearsTheStageTwoSecondsLater) {
    auto* opponent = arenatest::MakeHost<HostBehaviour>({3, 0, 0});
    auto* player = arenatest::MakePlayer({0, 0, 0});
    JointBehaviour* opponentPart = AddPart(opponent, 1.0f);
    JointBehaviour* playerPart = AddPart(player, 1.0f);
    engine::physics::Collider& any = *opponentPart->GetComponent<engine::physics::BoxCollider>();
    Step();

    playerPart->OnTriggerEnter(any);
    EXPECT_FALSE(stage->IsComplete()) << "not before play";
    stage->OnStart();
    opponentPart->OnTriggerEnter(any);
    EXPECT_TRUE(stage->IsPlay()) << "an opponent's part does not end the stage";

    playerPart->OnTriggerEnter(any);
    EXPECT_TRUE(stage->IsClear());
    Step(110);  // 1.83 s
    EXPECT_EQ(ViewClear::Get(), nullptr);
    EXPECT_TRUE(ViewClear::Is(true)) << "queued";
    Step(15);
    EXPECT_NE(ViewClear::Get(), nullptr);
}

TEST_F(HostParts, ACharacterSplashesOnceWhenItSinksToTheWaterUnlessItStandsOnGround) {
    engine::GameObject::Create("Water")->AddComponent<WaterBehaviour>();
    struct Case {
        const char* name;
        bool floor;
        std::size_t splashes;
    };
    for (const Case c : {Case{"in open water", false, 1}, Case{"on a floor under water", true, 0}}) {
        SCOPED_TRACE(c.name);
        EffectSpawner::DestroyAll();
        Step();
        Figure f = MakeFigure({10, 1, 0});
        engine::GameObject* floor = nullptr;
        if (c.floor) {
            floor = engine::GameObject::Create("Floor");
            floor->Transform()->SetPosition({10, -1.5f, 0});
            floor->AddComponent<engine::physics::BoxCollider>()->SetSize({4, 1, 4});
        }
        Step(2);
        EXPECT_TRUE(EffectSpawner::m_effects.empty()) << "above the water";
        engine::Transform* own = f.character->Transform();
        for (float y : {-0.5f, 1.0f, -0.5f}) {  // down, up and down again
            own->SetPosition({10, y, 0});
            Step(2);
        }
        EXPECT_EQ(EffectSpawner::m_effects.size(), c.splashes);
        EXPECT_EQ(f.character->allowSplash, c.splashes == 0);
        engine::Destroy(f.character->GameObject());
        if (floor) engine::Destroy(floor);
    }
}

} // namespace
