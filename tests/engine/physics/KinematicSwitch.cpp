// Kinematic bodies follow their transforms; switching between kinematic and dynamic keeps the pose and clears the
// motion; a pose written on a dynamic body teleports it; moves happen at the next step.

#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

using namespace engine;
using namespace engine::physics;
using namespace physicstest;

namespace {

class KinematicSwitch : public PhysicsTest {};

constexpr float kDt = 0.02f;
constexpr float kG = 9.81f;

} // namespace

TEST_F(KinematicSwitch, AKinematicBodyFollowsItsTransformAndFeelsNoGravity) {
    GameObject* box = DynamicBox("Box", Vector3(0, 5, 0));
    auto* body = box->GetComponent<RigidBody>();
    body->SetIsKinematic(true);
    StepFixed(10);
    EXPECT_EQ(box->Transform()->Position(), Vector3(0, 5, 0));
    box->Transform()->SetPosition(Vector3(1, 7, 0));
    StepFixed(1);
    EXPECT_EQ(box->Transform()->Position(), Vector3(1, 7, 0));
    EXPECT_EQ(body->Position(), Vector3(1, 7, 0));
    // The move over one step is the velocity a kinematic body pushes with.
    EXPECT_NEAR(body->Velocity().x, 1 / kDt, 1e-2f);
    StepFixed(1);
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
    EXPECT_FALSE(body->IsSleeping());
}

TEST_F(KinematicSwitch, KinematicToDynamicFallsFromWhereItWasFromTheNextStep) {
    GameObject* box = DynamicBox("Box", Vector3(0, 5, 0));
    auto* body = box->GetComponent<RigidBody>();
    body->SetIsKinematic(true);
    StepFixed(5);
    // Written after the last step and not yet seen by the physics: the switch must still start from here.
    box->Transform()->SetPosition(Vector3(2, 7, 0));
    body->SetIsKinematic(false);
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
    StepFixed(1);
    EXPECT_NEAR(body->Velocity().y, -kG * kDt, 1e-4f);
    EXPECT_NEAR(box->Transform()->Position().y, 7 - kG * kDt * kDt, 1e-4f);
    EXPECT_NEAR(box->Transform()->Position().x, 2, 1e-5f);
}

TEST_F(KinematicSwitch, DynamicToKinematicStopsAndThenFollows) {
    GameObject* box = DynamicBox("Box", Vector3(0, 50, 0));
    auto* body = box->GetComponent<RigidBody>();
    body->AddForce(Vector3(0, 0, 3), ForceMode::VelocityChange);
    StepFixed(10);
    body->AddForce(Vector3(100, 0, 0), ForceMode::VelocityChange);
    body->SetIsKinematic(true);
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
    const Vector3 at = box->Transform()->Position();
    StepFixed(10);
    // The pending push was dropped with the switch, and gravity no longer acts.
    EXPECT_EQ(box->Transform()->Position(), at);
    box->Transform()->SetPosition(at + Vector3(0, 1, 0));
    StepFixed(1);
    EXPECT_EQ(box->Transform()->Position(), at + Vector3(0, 1, 0));
}

TEST_F(KinematicSwitch, AWrittenPoseTeleportsADynamicBodyAndKeepsItsVelocity) {
    GameObject* box = DynamicBox("Box", Vector3(0, 50, 0));
    auto* body = box->GetComponent<RigidBody>();
    StepFixed(10);
    const float vy = body->Velocity().y;
    box->Transform()->SetPosition(Vector3(5, 100, 0));
    box->Transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    StepFixed(1);
    const float expectedVy = vy - kG * kDt;
    EXPECT_NEAR(body->Velocity().y, expectedVy, 1e-3f);
    EXPECT_NEAR(box->Transform()->Position().y, 100 + expectedVy * kDt, 1e-3f);
    EXPECT_NEAR(box->Transform()->Position().x, 5, 1e-4f);
    EXPECT_EQ(box->Transform()->Rotation(), Quaternion::Euler(0, 90, 0));
}

TEST_F(KinematicSwitch, MovesHappenAtTheNextStepAndKinematicMovesPushDynamicBodies) {
    Floor();
    GameObject* pusher = DynamicBox("Pusher", Vector3(-2, 0.5f, 0));
    auto* kinematic = pusher->GetComponent<RigidBody>();
    kinematic->SetIsKinematic(true);
    GameObject* crate = DynamicBox("Crate", Vector3(0, 0.5f, 0));
    StepFixed(5);
    for (int i = 0; i < 30; ++i) {
        kinematic->MovePosition(kinematic->Position() + Vector3(0.05f, 0, 0));
        // Nothing moves before the step.
        EXPECT_NEAR(pusher->Transform()->Position().x, -2 + 0.05f * i, 1e-4f);
        StepFixed(1);
    }
    EXPECT_NEAR(pusher->Transform()->Position().x, -2 + 0.05f * 30, 1e-4f);
    // The crate was shoved ahead of the pusher rather than passed through.
    EXPECT_GT(crate->Transform()->Position().x, pusher->Transform()->Position().x + 0.9f);
}

TEST_F(KinematicSwitch, MoveRotationTurnsAtTheNextStep) {
    GameObject* box = DynamicBox("Box", Vector3(0, 0, 0));
    auto* body = box->GetComponent<RigidBody>();
    body->SetIsKinematic(true);
    body->MoveRotation(Quaternion::Euler(0, 0, 45));
    EXPECT_EQ(box->Transform()->Rotation(), Quaternion::Identity());
    StepFixed(1);
    EXPECT_EQ(box->Transform()->Rotation(), Quaternion::Euler(0, 0, 45));
    EXPECT_EQ(body->Rotation(), Quaternion::Euler(0, 0, 45));
}

TEST_F(KinematicSwitch, ParentsWriteBackBeforeChildrenSoNestedBodiesKeepTheirPoses) {
    GameObject* parent = DynamicBox("Parent", Vector3(0, 10, 0));
    GameObject* child = DynamicBox("Child", Vector3(3, 10, 0));
    child->Transform()->SetParent(parent->Transform());
    parent->GetComponent<RigidBody>()->AddForce(Vector3(1, 0, 0), ForceMode::VelocityChange);
    child->GetComponent<RigidBody>()->AddForce(Vector3(0, 0, 2), ForceMode::VelocityChange);
    StepFixed(25);
    // Each body follows its own motion in world space, whatever the hierarchy does to the child's transform.
    const float fall = kG * kDt * kDt * 25 * 26 / 2;
    EXPECT_NEAR(parent->Transform()->Position().x, 25 * kDt, 1e-3f);
    EXPECT_NEAR(child->Transform()->Position().x, 3, 1e-3f);
    EXPECT_NEAR(child->Transform()->Position().z, 2 * 25 * kDt, 1e-3f);
    EXPECT_NEAR(child->Transform()->Position().y, 10 - fall, 1e-3f);
}

TEST_F(KinematicSwitch, ANonFinitePoseWrittenOnABodyIsLoggedAndUndone) {
    Log::Capture capture;
    Floor();
    GameObject* box = DynamicBox("Box", Vector3(0, 0.5f, 0));
    StepFixed(200);
    ASSERT_TRUE(box->GetComponent<RigidBody>()->IsSleeping());
    box->Transform()->SetPosition(Vector3(std::nanf(""), 0, 0));
    StepFixed(1);
    EXPECT_TRUE(capture.Contains("non-finite pose was written"));
    EXPECT_NEAR(box->Transform()->Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(std::isfinite(box->Transform()->Position().x));
}

TEST_F(KinematicSwitch, ANonFiniteResultOfTheSolverPutsTheBodyBackWhereItWas) {
    Log::Capture capture;
    GameObject* box = DynamicBox("Box", Vector3(0, 10, 0));
    auto* body = box->GetComponent<RigidBody>();
    body->SetMass(1e-30f);
    StepFixed(2);
    const Vector3 before = box->Transform()->Position();
    // Finite on its own, but the velocity it gives this mass is not.
    body->AddForce(Vector3(1e38f, 0, 0), ForceMode::Impulse);
    StepFixed(1);
    EXPECT_TRUE(capture.Contains("solver produced a non-finite pose"));
    EXPECT_EQ(box->Transform()->Position(), before);
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
    StepFixed(5);
    EXPECT_TRUE(std::isfinite(box->Transform()->Position().y));
    EXPECT_LT(box->Transform()->Position().y, before.y);
}
