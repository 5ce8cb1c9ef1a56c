// How a body moves: gravity over fixed steps, the four force modes, explosions, torque, drag, freezing, the
// angular velocity cap, centre of mass and inertia from the colliders, sleep and continuous collision.

#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using namespace engine::physics;
using namespace physicstest;

namespace {

// Each test builds bodies with the support helpers, queues forces or sets state on them, advances
// the world with StepFixed and compares velocity or pose with a value worked out by hand. One
// fixed step is 0.02 s, and that number runs through the expected results. Forces are only queued
// when they are added, so a test has to step before it reads their effect. Most bodies come from
// FreeBody, which takes gravity away so that a result has a single cause. Loops over cases destroy
// their body and step once more before the next one is built in the same place.
class BodyMotion : public physicstest::PhysicsTest {};

// Gravity is off here, so a test that needs a fall must switch it back on. The game object stays
// reachable through the returned body, which is how the loops destroy it.
RigidBody* FreeBody(const Vector3& at, float mass = 1) {
    GameObject* g = physicstest::DynamicBox("Body", at);
    auto* body = g->GetComponent<RigidBody>();
    body->SetMass(mass);
    body->SetUseGravity(false);
    return body;
}

} // namespace

TEST_F(BodyMotion, FallsUnderGravityAsSemiImplicitEulerOverFixedSteps) {
    GameObject* box = DynamicBox("Box", Vector3(0, 100, 0));
    auto* body = box->GetComponent<RigidBody>();
    const int steps = 50;
    // 50 steps of 0.02 s make one second, so the speed ends at -9.81 m/s.
    StepFixed(steps);
    const float dt = 0.02f, g = 9.81f;
    // v_n = -g·dt·n and y_n = y_0 - g·dt²·n(n+1)/2: the velocity changes first, then moves the body.
    EXPECT_NEAR(body->Velocity().y, -g * dt * steps, 1e-3f);
    // With n = 50 the drop is 9.81 · 0.0004 · 1275 = 5.003 m. Moving before changing the velocity
    // would give 4.807 m, and the exact parabola 4.905 m, so the tolerance of 2 mm tells the three
    // apart.
    EXPECT_NEAR(box->Transform()->Position().y, 100 - g * dt * dt * steps * (steps + 1) / 2, 2e-3f);
    EXPECT_NEAR(box->Transform()->Position().x, 0, 1e-5f);
    EXPECT_FALSE(body->IsSleeping());
}

TEST_F(BodyMotion, GravityFollowsTheWorldSettingAndTheBodySwitch) {
    GameObject* a = DynamicBox("A", Vector3(0, 10, 0));
    GameObject* b = DynamicBox("B", Vector3(5, 10, 0));
    b->GetComponent<RigidBody>()->SetUseGravity(false);
    Physics::SetGravity(Vector3(2, 0, 0));
    StepFixed(10);
    // 2 m/s² over 10 steps of 0.02 s gives 0.4 m/s. The zero in y shows that the new vector
    // replaces the old gravity instead of adding to it.
    EXPECT_NEAR(a->GetComponent<RigidBody>()->Velocity().x, 2 * 0.02f * 10, 1e-4f);
    EXPECT_NEAR(a->GetComponent<RigidBody>()->Velocity().y, 0, 1e-5f);
    EXPECT_EQ(b->GetComponent<RigidBody>()->Velocity(), Vector3::Zero());
    EXPECT_EQ(Physics::Gravity(), Vector3(2, 0, 0));
}

TEST_F(BodyMotion, ForceModesChangeVelocityByTheirRule) {
    // The mass of 2 kg keeps the modes apart: the expected speeds are 0.1, 5, 10 and 0.2 m/s. At 1
    // kg Force would equal Acceleration, and Impulse would equal VelocityChange.
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step from 10 N (or 10 m/s, 10 m/s²) on a 2 kg body
    } cases[] = {
        {ForceMode::Force, 10 * 0.02f / 2},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10},
        {ForceMode::Acceleration, 10 * 0.02f},
    };
    for (const Case& c : cases) {
        RigidBody* body = FreeBody(Vector3(0, 0, 0), 2);
        body->AddForce(Vector3(10, 0, 0), c.mode);
        // Nothing moves before the step.
        EXPECT_EQ(body->Velocity(), Vector3::Zero()) << static_cast<int>(c.mode);
        StepFixed(1);
        EXPECT_NEAR(body->Velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        // Forces do not carry over to the next step.
        StepFixed(1);
        EXPECT_NEAR(body->Velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        // Destruction is deferred, so the extra step clears this box away before the next case
        // puts another at the same point. Two overlapping boxes would push each other and spoil
        // the speeds.
        engine::Destroy(body->GameObject());
        StepFixed(1);
    }
}

TEST_F(BodyMotion, ForcesAccumulateUntilTheStepAndKinematicBodiesIgnoreThem) {
    RigidBody* body = FreeBody(Vector3(0, 0, 0), 1);
    body->AddForce(Vector3(1, 0, 0), ForceMode::VelocityChange);
    body->AddForce(Vector3(2, 0, 0), ForceMode::VelocityChange);
    // The body is not rotated, so its own Z axis is the world's and the push shows up as world z.
    body->AddRelativeForce(Vector3(0, 0, 1), ForceMode::VelocityChange);
    RigidBody* kinematic = FreeBody(Vector3(5, 0, 0), 1);
    kinematic->SetIsKinematic(true);
    kinematic->AddForce(Vector3(100, 0, 0), ForceMode::Impulse);
    kinematic->AddTorque(Vector3(100, 0, 0), ForceMode::Impulse);
    // Two steps, not one: the queued 1 + 2 must give 3 m/s once, and must not be applied again in
    // the second step.
    StepFixed(2);
    EXPECT_NEAR(body->Velocity().x, 3, 1e-4f);
    EXPECT_NEAR(body->Velocity().z, 1, 1e-4f);
    EXPECT_EQ(kinematic->Velocity(), Vector3::Zero());
    EXPECT_EQ(kinematic->Transform()->Position(), Vector3(5, 0, 0));
}

TEST_F(BodyMotion, ExplosionPushesAwayWithLinearFallOffInsideItsRadius) {
    RigidBody* near = FreeBody(Vector3(3, 0, 0), 1);
    RigidBody* far = FreeBody(Vector3(0, 0, 12), 1);
    // The push shrinks as 1 - distance / radius. At 3 m of 10 that leaves 0.7 of 100, so 70 m/s on
    // 1 kg. The distance runs to the body's centre; measured to the near face at 2.5 m it would be
    // 75. The far body, at 12 m, lies outside the radius and gets nothing.
    for (RigidBody* b : {near, far}) b->AddExplosionForce(100, Vector3::Zero(), 10, 0, ForceMode::Impulse);
    StepFixed(1);
    EXPECT_NEAR(near->Velocity().x, 100 * (1 - 3.0f / 10), 1e-3f);
    EXPECT_NEAR(near->Velocity().y, 0, 1e-4f);
    EXPECT_EQ(far->Velocity(), Vector3::Zero());
}

TEST_F(BodyMotion, TorqueTurnsByInertiaAndTheAngularVelocityIsCapped) {
    RigidBody* impulse = FreeBody(Vector3(0, 0, 0), 1);
    impulse->SetAngularDrag(0);
    // A unit cube of 1 kg has inertia 1/6 about each axis.
    impulse->AddTorque(Vector3(0, 0, 0.5f), ForceMode::Impulse);
    RigidBody* capped = FreeBody(Vector3(5, 0, 0), 1);
    // Drag is off on both bodies because any damping would pull the results away from 3 and 27.
    capped->SetAngularDrag(0);
    capped->AddTorque(Vector3(0, 20, 0), ForceMode::VelocityChange);
    StepFixed(1);
    EXPECT_NEAR(impulse->AngularVelocity().z, 3, 1e-3f);
    // 20 rad/s was asked for, but the cap in force before SetMaxAngularVelocity is called holds it
    // at 7.
    EXPECT_NEAR(capped->AngularVelocity().y, 7, 1e-3f);
    capped->SetMaxAngularVelocity(30);
    capped->AddTorque(Vector3(0, 20, 0), ForceMode::VelocityChange);
    StepFixed(1);
    // 7 + 20 = 27 stays under the new cap of 30. It also proves that the earlier cap cut the
    // stored speed: had 20 been kept, the sum of 40 would be capped to 30.
    EXPECT_NEAR(capped->AngularVelocity().y, 27, 1e-3f);
}

TEST_F(BodyMotion, ForceAtAPointOffTheCentreAlsoTurns) {
    RigidBody* body = FreeBody(Vector3(0, 0, 0), 1);
    body->SetAngularDrag(0);
    body->AddForceAtPosition(Vector3(0, 1, 0), Vector3(0.5f, 0, 0), ForceMode::Impulse);
    StepFixed(1);
    // The offset costs no linear speed: 1 N·s on 1 kg still gives the full 1 m/s, and the spin
    // comes on top.
    EXPECT_NEAR(body->Velocity().y, 1, 1e-4f);
    // Angular impulse (0.5, 0, 0) × (0, 1, 0) = (0, 0, 0.5) over inertia 1/6.
    EXPECT_NEAR(body->AngularVelocity().z, 3, 1e-3f);
}

TEST_F(BodyMotion, DragScalesVelocityEachStep) {
    // The factor per step is 1 - drag · 0.02, held at zero or above. Drag 10 leaves 0.8 of the
    // speed; drag 60 would give -0.2 and turn the body around, so it has to stop at 0 instead.
    struct Case {
        float drag;
        float expected;
    } cases[] = {{0, 10}, {1, 10 * 0.98f}, {10, 10 * 0.8f}, {60, 0}};
    for (const Case& c : cases) {
        RigidBody* body = FreeBody(Vector3(0, 0, 0), 1);
        body->SetDrag(c.drag);
        body->SetVelocity(Vector3(10, 0, 0));
        StepFixed(1);
        EXPECT_NEAR(body->Velocity().x, c.expected, 1e-3f) << "drag " << c.drag;
        engine::Destroy(body->GameObject());
        StepFixed(1);
    }
}

TEST_F(BodyMotion, FrozenAxesDoNotMove) {
    GameObject* box = DynamicBox("Box", Vector3(0, 5, 0));
    auto* body = box->GetComponent<RigidBody>();
    // This box keeps its gravity, so the Y freeze has something to hold against: 20 steps of free
    // fall would drop it by about 0.82 m.
    body->SetConstraints(BodyConstraints::FreezePositionY | BodyConstraints::FreezeRotation);
    body->AddForce(Vector3(1, 0, 0), ForceMode::VelocityChange);
    body->AddTorque(Vector3(3, 3, 3), ForceMode::VelocityChange);
    StepFixed(20);
    EXPECT_NEAR(box->Transform()->Position().y, 5, 1e-5f);
    // The free axis still moves: 1 m/s over 0.4 s is about 0.4 m, which shows that the freeze does
    // not simply stop the whole body.
    EXPECT_GT(box->Transform()->Position().x, 0.3f);
    EXPECT_EQ(box->Transform()->Rotation(), Quaternion::Identity());
}

TEST_F(BodyMotion, CentreOfMassAndInertiaComeFromTheCollidersUnlessOverridden) {
    GameObject* root = GameObject::Create("Root");
    auto* body = root->AddComponent<RigidBody>();
    body->SetUseGravity(false);
    GameObject* small = StaticBox("Small", Vector3(-1, 0, 0), Vector3(1, 1, 1));
    GameObject* big = StaticBox("Big", Vector3(2, 0, 0), Vector3(2, 2, 2));
    // Once parented, the two boxes count as parts of the root's body, which has no collider of its
    // own.
    small->Transform()->SetParent(root->Transform());
    big->Transform()->SetParent(root->Transform());
    // Brings the new hierarchy into the physics without a step, so the mass properties can be read
    // before anything moves.
    Physics::SyncTransforms();
    // Volume-weighted: (1·(-1) + 8·2) / 9.
    const float expected = 15.0f / 9.0f;
    EXPECT_NEAR(body->CenterOfMass().x, expected, 1e-4f);
    EXPECT_NEAR(body->WorldCenterOfMass().x, expected, 1e-4f);
    // Kept to check that the reset further down really returns to the computed value.
    const Vector3 autoInertia = body->InertiaTensor();

    body->SetCenterOfMass(Vector3(0, 0, 0));
    body->SetInertiaTensor(Vector3(5, 5, 5));
    Physics::SyncTransforms();
    EXPECT_EQ(body->CenterOfMass(), Vector3::Zero());
    EXPECT_EQ(body->InertiaTensor(), Vector3(5, 5, 5));
    // Pushing at the body's origin now turns nothing: the centre of mass is there.
    body->AddForceAtPosition(Vector3(0, 1, 0), Vector3::Zero(), ForceMode::Impulse);
    StepFixed(1);
    EXPECT_NEAR(body->AngularVelocity().Magnitude(), 0, 1e-5f);

    body->ResetCenterOfMass();
    body->ResetInertiaTensor();
    Physics::SyncTransforms();
    EXPECT_NEAR(body->CenterOfMass().x, expected, 1e-4f);
    EXPECT_EQ(body->InertiaTensor(), autoInertia);
    // The pose the body reports is still the transform's, not the centre of mass.
    EXPECT_NEAR(body->Position().x, root->Transform()->Position().x, 1e-4f);
}

TEST_F(BodyMotion, ZeroMassIsLoggedAndTheBodyStillFallsAsOneKilogram) {
    // The capture must exist before SetMass, or a message logged there would be missed.
    Log::Capture capture;
    GameObject* box = DynamicBox("Box", Vector3(0, 10, 0));
    auto* body = box->GetComponent<RigidBody>();
    body->SetMass(0);
    body->AddForce(Vector3(1, 0, 0), ForceMode::Impulse);
    StepFixed(5);
    EXPECT_TRUE(capture.Contains("mass must be positive"));
    // This is where the substitute mass shows: an impulse of 1 N·s gives 1 m/s only at 1 kg. The
    // fall cannot show it, since gravity accelerates every mass alike.
    EXPECT_NEAR(body->Velocity().x, 1, 1e-4f);
    EXPECT_LT(body->Velocity().y, 0);
    // Dividing by a zero mass would leave infinity or NaN in the pose.
    EXPECT_TRUE(std::isfinite(box->Transform()->Position().y));
}

TEST_F(BodyMotion, SleepStopsAndAForceWakes) {
    RigidBody* body = FreeBody(Vector3(0, 0, 0), 1);
    // With gravity back on, a body that was still being simulated would visibly drop during the
    // ten steps below.
    body->SetUseGravity(true);
    StepFixed(1);
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    const float y = body->Transform()->Position().y;
    StepFixed(10);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(body->Transform()->Position().y, y);
    // 1 m/s is well above the 0.196 m/s that gravity takes in one step, so the height has to
    // change.
    body->AddForce(Vector3(0, 1, 0), ForceMode::VelocityChange);
    StepFixed(1);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_NE(body->Transform()->Position().y, y);
}

TEST_F(BodyMotion, ARestingBodyFallsAsleepAfterTwoQuietSeconds) {
    Floor();
    // The half edge is 0.5, so the box starts in contact with the floor and has no fall to settle
    // from.
    GameObject* box = DynamicBox("Box", Vector3(0, 0.5f, 0));
    auto* body = box->GetComponent<RigidBody>();
    StepFixed(50);
    // One second has passed here, which is too short to sleep. The next 150 steps bring the total
    // to four seconds, leaving room for settling before the two quiet seconds.
    EXPECT_FALSE(body->IsSleeping());
    StepFixed(150);
    EXPECT_TRUE(body->IsSleeping());
    body->WakeUp();
    // WakeUp takes effect at once, with no step in between.
    EXPECT_FALSE(body->IsSleeping());
}

TEST_F(BodyMotion, ContinuousCollisionStopsAFastSmallBodyAtAThinWall) {
    StaticBox("Wall", Vector3(10, 0, 0), Vector3(0.1f, 10, 10));
    GameObject* fast = DynamicSphere("Fast", Vector3(0, 0, 0), 0.1f);
    // Placed 3 m aside so that the spheres cannot touch each other, yet still in front of the same
    // wall, which reaches 5 m to either side.
    GameObject* swept = DynamicSphere("Swept", Vector3(0, 0, 3), 0.1f);
    for (GameObject* g : {fast, swept}) {
        auto* body = g->GetComponent<RigidBody>();
        body->SetUseGravity(false);
        // The unswept centre lands on x = 6 and then 12, never within reach of the wall between
        // 9.95 and 10.05.
        body->SetVelocity(Vector3(300, 0, 0));
    }
    swept->GetComponent<RigidBody>()->SetContinuous(true);
    StepFixed(5);
    // 6 m per step jumps the wall without sweeping; the swept body stops in front of it.
    EXPECT_GT(fast->Transform()->Position().x, 10.05f);
    EXPECT_LT(swept->Transform()->Position().x, 10.0f);
}
