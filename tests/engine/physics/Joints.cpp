// Joints: made at the first step after both bodies exist, removed with either; hinge limits and springs hold;
// fixed joints weld; linked bodies do not collide; break forces; bad set-ups are logged; an eleven-body ragdoll
// dropped on a floor comes to rest within its limits.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SpringJoint.h"

using namespace engine;
using namespace engine::physics;
using namespace physicstest;

namespace {

// Each test builds a small scene of boxes or capsules, sets up its joints, advances the physics
// with StepFixed and then compares angles, poses, joint counts or log lines with worked-out
// values. Joint settings come before the first step, because that step makes the joint from them
// and from the pose the bodies have then. HingedBar and Degrees serve the hinge tests, while
// MakeBone, Socket and Hinge fill the Ragdoll that the last test drops and inspects. Bounds are
// loose where the solver has to settle.
class Joints : public PhysicsTest {};

/// A 2 m bar along +X from `pivot`, hinged to the world at `pivot` about +Z.
HingeJoint* HingedBar(const Vector3& pivot) {
    // The centre sits 1 m along +X from the pivot, so the local anchor (-1, 0, 0) lands on the
    // pivot: for a pivot of (0, 5, 0) the centre is (1, 5, 0). No connected body is set, which
    // ties the hinge to the world.
    GameObject* bar = DynamicBox("Bar", pivot + Vector3(1, 0, 0), Vector3(2, 0.2f, 0.2f));
    auto* hinge = bar->AddComponent<HingeJoint>();
    hinge->SetAnchor(Vector3(-1, 0, 0));
    hinge->SetAxis(Vector3(0, 0, 1));
    return hinge;
}

// Turns +X by q and measures how far it went, so the axis must be perpendicular to X; a turn about
// X itself would read 0. A turn of 30 degrees about +Z takes (1, 0, 0) to about (0.87, 0.5, 0) and
// reads 30.
float Degrees(const Quaternion& q, const Vector3& axis) {
    // The signed turn of q about `axis` (q is a pure turn about it in these tests).
    const Vector3 v = q * Vector3::Right();
    return Vector3::SignedAngle(Vector3::Right(), v, axis);
}

} // namespace

TEST_F(Joints, AHingeLimitHoldsAndTheAngleReadsThePositiveTurnAboutTheAxis) {
    HingeJoint* limited = HingedBar(Vector3(0, 5, 0));
    limited->SetUseLimits(true);
    limited->SetLimits(-20, 20);
    // The same bar without limits, 5 m away along Z so the two cannot touch. It shows that gravity
    // alone carries a bar well past -20.
    HingeJoint* free = HingedBar(Vector3(0, 5, 5));
    StepFixed(1);
    EXPECT_NEAR(limited->Angle(), 0, 0.5f);
    float lowest = 0;
    // The lowest angle over the whole swing is kept because the final angle alone would hide an
    // overshoot. The bar may pass its limit of -20 by less than 5 degrees.
    for (int i = 0; i < 100; ++i) {
        StepFixed(1);
        lowest = std::min(lowest, limited->Angle());
    }
    // Gravity turns the bar's free end down: a negative turn about +Z.
    EXPECT_GT(lowest, -25.0f);
    EXPECT_NEAR(limited->Angle(), -20, 5);
    // Angle() has to agree in sign and size with the turn actually seen on the transform.
    EXPECT_NEAR(Degrees(limited->Transform()->Rotation(), Vector3::Forward()), limited->Angle(), 1);
    EXPECT_LT(free->Angle(), -60);
    // The pivot stays where it was.
    const Vector3 pivot = limited->Transform()->TransformPoint(Vector3(-1, 0, 0));
    EXPECT_LT(Vector3::Distance(pivot, Vector3(0, 5, 0)), 0.02f);
}

TEST_F(Joints, AHingeSpringPullsTowardsItsTargetAngle) {
    HingeJoint* hinge = HingedBar(Vector3(0, 5, 0));
    // With gravity on, the bar's weight would pull it below the target and the spring would
    // balance short of 30 degrees.
    hinge->GetComponent<RigidBody>()->SetUseGravity(false);
    hinge->SetUseSpring(true);
    hinge->SetSpring(50);
    // The damper takes energy out of the swing, so the bar has settled by the time the angle is
    // read.
    hinge->SetDamper(5);
    hinge->SetTargetPosition(30);
    StepFixed(200);
    EXPECT_NEAR(hinge->Angle(), 30, 3);
    EXPECT_NEAR(Degrees(hinge->Transform()->Rotation(), Vector3::Forward()), 30, 3);
}

TEST_F(Joints, ACharacterJointReadsAndLimitsTheOwnBodysTurnAboutEachAxis) {
    for (int axis = 0; axis < 3; ++axis) {
        const float x = axis * 5.0f;
        GameObject* parent = DynamicBox("Parent", Vector3(x, 5, 0));
        // Both bodies are kinematic, so the solver moves neither and the joint reads exactly the
        // turn written to the limb.
        parent->GetComponent<RigidBody>()->SetIsKinematic(true);
        GameObject* limb = DynamicBox("Limb", Vector3(x, 5, 0), Vector3(0.5f, 0.5f, 0.5f));
        limb->GetComponent<RigidBody>()->SetIsKinematic(true);
        auto* joint = limb->AddComponent<CharacterJoint>();
        joint->SetConnectedBody(parent->GetComponent<RigidBody>());
        // The limits are wider than the 10-degree turn on each axis, so none of them comes into
        // play here.
        joint->SetTwistLimits(-170, 170);
        joint->SetSwing1Limit(80);
        joint->SetSwing2Limit(170);
        // The joint must be made while both bodies are still aligned, so that the turn written
        // next is measured from zero.
        StepFixed(1);
        Vector3 turn;
        // Gives (10, 0, 0), (0, 10, 0) and (0, 0, 10) in turn. With no axes set, the angles read
        // as twist in x, first swing in y and second swing in z.
        turn[axis] = 10;
        limb->Transform()->SetRotation(Quaternion::Euler(turn));
        StepFixed(1);
        EXPECT_EQ(joint->Angles(), turn) << "axis " << axis;
    }
    // A one-sided twist range holds against a push the other way.
    GameObject* parent = DynamicBox("Fixed", Vector3(0, 10, 0));
    parent->GetComponent<RigidBody>()->SetIsKinematic(true);
    GameObject* limb = DynamicBox("Twisted", Vector3(0, 9, 0), Vector3(0.3f, 1, 0.3f));
    limb->GetComponent<RigidBody>()->SetUseGravity(false);
    auto* joint = limb->AddComponent<CharacterJoint>();
    joint->SetConnectedBody(parent->GetComponent<RigidBody>());
    // Puts the joint at the top of the limb, at 9 + 0.5 = 9.5.
    joint->SetAnchor(Vector3(0, 0.5f, 0));
    // Twist is now about +Y, so Angles().x reads the turn that the pushes about Y give.
    joint->SetAxis(Vector3(0, 1, 0));
    joint->SetTwistLimits(0, 40);
    StepFixed(1);
    // A velocity change does not depend on inertia: unhindered, -3 rad/s over 30 steps of 0.02 s
    // would turn the limb by about -103 degrees. The limb starts right on its lower limit of 0, so
    // nearly all of that must be stopped.
    limb->GetComponent<RigidBody>()->AddTorque(Vector3(0, -3, 0), ForceMode::VelocityChange);
    StepFixed(30);
    EXPECT_GT(joint->Angles().x, -5);
    limb->GetComponent<RigidBody>()->AddTorque(Vector3(0, 6, 0), ForceMode::VelocityChange);
    StepFixed(30);
    EXPECT_LT(joint->Angles().x, 45);
    // The lower bound shows that the joint still turns freely inside its range, and is not simply
    // stuck at 0.
    EXPECT_GT(joint->Angles().x, 20);
}

TEST_F(Joints, AFixedJointWeldsToItsConnectedBody) {
    GameObject* anchor = DynamicBox("Anchor", Vector3(0, 5, 0));
    anchor->GetComponent<RigidBody>()->SetIsKinematic(true);
    GameObject* hanging = DynamicBox("Hanging", Vector3(0, 3.9f, 0));
    auto* joint = hanging->AddComponent<FixedJoint>();
    joint->SetConnectedBody(anchor->GetComponent<RigidBody>());
    // One second of free fall would cover about 5 m, so staying within 0.05 m means the weld
    // carries the body.
    StepFixed(50);
    EXPECT_TRUE(joint->IsActiveInWorld());
    EXPECT_LT(Vector3::Distance(hanging->Transform()->Position(), Vector3(0, 3.9f, 0)), 0.05f);
    // The weld follows the kinematic body as it moves.
    for (int i = 0; i < 25; ++i) {
        // 25 moves of 0.02 m add up to the 0.5 m expected of the hanging body, which is only
        // dragged along by the joint and so gets a wider tolerance.
        anchor->Transform()->SetPosition(anchor->Transform()->Position() + Vector3(0.02f, 0, 0));
        StepFixed(1);
    }
    EXPECT_LT(Vector3::Distance(hanging->Transform()->Position(), Vector3(0.5f, 3.9f, 0)), 0.1f);
}

TEST_F(Joints, AJointWaitsForItsConnectedBodyAndGoesWithIt) {
    GameObject* other = DynamicBox("Other", Vector3(0, 5, 0));
    other->GetComponent<RigidBody>()->SetIsKinematic(true);
    other->SetActive(false);
    GameObject* own = DynamicBox("Own", Vector3(0, 4, 0));
    auto* joint = own->AddComponent<FixedJoint>();
    joint->SetConnectedBody(other->GetComponent<RigidBody>());
    StepFixed(2);
    EXPECT_FALSE(joint->IsActiveInWorld());
    EXPECT_EQ(PhysicsSystem::Get().ConstraintCount(), 0);
    // The body fell for two steps while the joint waited. Its place and velocity are restored
    // first, because the weld keeps the pose found when the joint is made, and y = 4 is checked
    // below.
    own->Transform()->SetPosition(Vector3(0, 4, 0));
    own->GetComponent<RigidBody>()->SetVelocity(Vector3::Zero());
    other->SetActive(true);
    StepFixed(1);
    EXPECT_TRUE(joint->IsActiveInWorld());
    EXPECT_EQ(PhysicsSystem::Get().ConstraintCount(), 1);
    StepFixed(20);
    EXPECT_NEAR(own->Transform()->Position().y, 4, 0.05f);
    // Losing the connected body must not turn the joint into one that holds to the world. Twenty
    // steps of free fall cover about 0.82 m, which takes the body below 3.5; a joint to the world
    // would have kept it near 4.
    engine::Destroy(other);
    StepFixed(2);
    EXPECT_FALSE(joint->IsActiveInWorld());
    EXPECT_EQ(PhysicsSystem::Get().ConstraintCount(), 0);
    StepFixed(20);
    EXPECT_LT(own->Transform()->Position().y, 3.5f);
    // Gone for good: the joint does not come back to the world.
    StepFixed(2);
    EXPECT_FALSE(joint->IsActiveInWorld());
}

TEST_F(Joints, LinkedBodiesDoNotCollideUnlessAskedTo) {
    for (bool collide : {false, true}) {
        GameObject* a = DynamicBox(collide ? "A2" : "A", Vector3(collide ? 10.0f : 0.0f, 5, 0));
        // The centres are only 0.5 m apart, so the boxes overlap from the start and would report a
        // contact at once if the pair were not filtered. The second pair stands 10 m away and
        // cannot disturb the first.
        GameObject* b = DynamicBox(collide ? "B2" : "B", Vector3(collide ? 10.5f : 0.5f, 5, 0));
        for (GameObject* g : {a, b}) {
            // Without gravity the boxes stay where they are, and the joint's collision setting is
            // what differs between the pairs.
            g->GetComponent<RigidBody>()->SetUseGravity(false);
            g->AddComponent<CallRecorder>();
        }
        auto* joint = a->AddComponent<ConfigurableJoint>();
        joint->SetConnectedBody(b->GetComponent<RigidBody>());
        joint->SetEnableCollision(collide);
    }
    StepFixed(10);
    EXPECT_EQ(CallRecorder::Count("A.CollisionEnter(B)"), 0);
    // Exactly one call over ten steps: the enter call comes once for the pair, not once per step.
    EXPECT_EQ(CallRecorder::Count("A2.CollisionEnter(B2)"), 1);
}

TEST_F(Joints, AJointBreaksAboveItsBreakForceAndIsDestroyed) {
    GameObject* weight = DynamicBox("Weight", Vector3(0, 5, 0));
    // 10 kg times 9.81 gives the 98 N that the joint has to carry.
    weight->GetComponent<RigidBody>()->SetMass(10);
    auto* joint = weight->AddComponent<FixedJoint>();
    joint->SetBreakForce(50);  // less than the weight's 98 N
    GameObject* held = DynamicBox("Held", Vector3(5, 5, 0));
    auto* strong = held->AddComponent<FixedJoint>();
    strong->SetBreakForce(500);
    // Capturing starts before the step, since the break is logged while stepping.
    Log::Capture capture;
    StepFixed(5);
    EXPECT_TRUE(capture.Contains("broke"));
    // Looked up again through the object because breaking destroys the component, so `joint` must
    // not be used from here on.
    EXPECT_EQ(weight->GetComponent<FixedJoint>(), nullptr);
    EXPECT_TRUE(strong->IsActiveInWorld());
    StepFixed(20);
    EXPECT_LT(weight->Transform()->Position().y, 4.5f);
    EXPECT_NEAR(held->Transform()->Position().y, 5, 0.05f);
}

TEST_F(Joints, BadSetUpsAreLoggedAndDoNoHarm) {
    Log::Capture capture;
    GameObject* lonely = GameObject::Create("Lonely");
    // This object has no rigid body, so there is nothing for the hinge to hold.
    lonely->AddComponent<HingeJoint>();
    GameObject* world = DynamicBox("World", Vector3(0, 5, 0));
    auto* held = world->AddComponent<SpringJoint>();
    held->SetSpring(100);
    // For a 1 kg body on a spring of 100, a damper of 20 is critical damping (2 * sqrt(100 * 1)),
    // so the box sinks to its balance without bouncing. The stretch there is weight over
    // stiffness, 9.81 / 100, or about 0.1 m.
    held->SetDamper(20);
    GameObject* zero = DynamicBox("Zero", Vector3(5, 5, 0));
    // An axis of zero length has no direction, and normalising it could spread NaN into the pose;
    // the last check looks for that.
    zero->AddComponent<HingeJoint>()->SetAxis(Vector3::Zero());
    StepFixed(100);
    EXPECT_EQ(capture.Count("no rigid body on its object"), 1u);
    // Two, because both the spring and the zero-axis hinge have no connected body. The counts also
    // show that a message is not repeated over the 100 steps.
    EXPECT_EQ(capture.Count("holds its body to the world"), 2u);
    EXPECT_EQ(capture.Count("axis is zero"), 1u);
    // The spring to the world holds its body up against gravity, a little stretched.
    EXPECT_NEAR(world->Transform()->Position().y, 5 - 9.81f / 100, 0.03f);
    EXPECT_TRUE(std::isfinite(zero->Transform()->Position().y));
}

TEST_F(Joints, AConfigurableJointLocksAndDrivesItsAxes) {
    GameObject* slider = DynamicBox("Slider", Vector3(0, 5, 0));
    auto* joint = slider->AddComponent<ConfigurableJoint>();
    // Free along x only, all turns locked; a drive pulls it to x = 1 of the joint frame.
    joint->SetMotion(1, JointMotion::Locked);
    // Indices 0 to 2 are moves along x, y and z, and 3 to 5 are turns. The lock on y is what holds
    // the slider up against gravity.
    joint->SetMotion(2, JointMotion::Locked);
    for (int axis = 3; axis < 6; ++axis) joint->SetMotion(axis, JointMotion::Locked);
    joint->SetPositionDrive(200, 20);
    // With no connected body and an unturned start at x = 0, the target in the joint frame is x =
    // 1 in the world as well.
    joint->SetTargetPosition(Vector3(1, 0, 0));
    StepFixed(150);
    EXPECT_NEAR(slider->Transform()->Position().x, 1, 0.05f);
    EXPECT_NEAR(slider->Transform()->Position().y, 5, 0.05f);
    EXPECT_EQ(slider->Transform()->Rotation(), Quaternion::Identity());
}

namespace {

// Plain pointers that own nothing; they are valid only while the object lives in the scene.
struct Bone {
    GameObject* object;
    RigidBody* body;
};

// Bones are kept in the order they are made, so bones[0] is the hips, which the test relies on.
// Joints are split by type because their limits are read in different ways.
struct Ragdoll {
    std::vector<Bone> bones;
    std::vector<CharacterJoint*> characters;
    std::vector<HingeJoint*> hinges;
};

/// A bone: capsule along `axis` with its own body, a child of `parent`, at `position` in world space.
Bone MakeBone(Ragdoll& doll, const std::string& name, GameObject* parent, const Vector3& position,
              CapsuleDirection axis, float radius, float height) {
    GameObject* g = GameObject::Create(name);
    g->SetLayer(10);
    // The world position is written before parenting, and SetParent keeps the world pose, so
    // callers can place each bone relative to the hips rather than to its parent.
    g->Transform()->SetPosition(position);
    if (parent) g->Transform()->SetParent(parent->Transform());
    auto* capsule = g->AddComponent<CapsuleCollider>();
    capsule->SetDirection(axis);
    capsule->SetRadius(radius);
    capsule->SetHeight(height);
    auto* body = g->AddComponent<RigidBody>();
    doll.bones.push_back({g, body});
    // Returned by value: a reference into the vector would dangle once a later push_back moved the
    // storage.
    return doll.bones.back();
}

CharacterJoint* Socket(Ragdoll& doll, const Bone& bone, const Bone& parent, const Vector3& anchor,
                       const Vector3& twistAxis, const Vector3& swingAxis, float lowTwist, float highTwist,
                       float swing1, float swing2) {
    // The joint goes on the child bone, and anchor and axes are in that bone's own frame. For the
    // spine, centred 0.32 above the hips, an anchor of -0.16 puts the joint 0.16 above them.
    auto* j = bone.object->AddComponent<CharacterJoint>();
    j->SetConnectedBody(parent.body);
    j->SetAnchor(anchor);
    j->SetAxis(twistAxis);
    j->SetSwingAxis(swingAxis);
    j->SetTwistLimits(lowTwist, highTwist);
    j->SetSwing1Limit(swing1);
    j->SetSwing2Limit(swing2);
    doll.characters.push_back(j);
    return j;
}

HingeJoint* Hinge(Ragdoll& doll, const Bone& bone, const Bone& parent, const Vector3& anchor, const Vector3& axis,
                  float low, float high) {
    auto* j = bone.object->AddComponent<HingeJoint>();
    j->SetConnectedBody(parent.body);
    j->SetAnchor(anchor);
    j->SetAxis(axis);
    j->SetUseLimits(true);
    j->SetLimits(low, high);
    doll.hinges.push_back(j);
    return j;
}

/// Eleven capsules with hips at `hips`: character joints at the spine, neck, shoulders and hips, hinges at the
/// elbows and knees, each bone a child of the bone it hangs from.
Ragdoll MakeRagdoll(const Vector3& hips) {
    Ragdoll d;
    const Bone pelvis = MakeBone(d, "Hips", nullptr, hips, CapsuleDirection::X, 0.15f, 0.4f);
    const Bone spine = MakeBone(d, "Spine", pelvis.object, hips + Vector3(0, 0.32f, 0), CapsuleDirection::Y, 0.14f, 0.45f);
    const Bone head = MakeBone(d, "Head", spine.object, hips + Vector3(0, 0.7f, 0), CapsuleDirection::Y, 0.12f, 0.26f);
    Socket(d, spine, pelvis, Vector3(0, -0.16f, 0), Vector3(0, 1, 0), Vector3(1, 0, 0), -20, 20, 30, 20);
    Socket(d, head, spine, Vector3(0, -0.13f, 0), Vector3(0, 1, 0), Vector3(1, 0, 0), -40, 40, 30, 30);
    // The side mirrors positions and anchors across X. For the right arm the shoulder is at 0.36 -
    // 0.16 = 0.20 and the elbow at 0.68 - 0.16 = 0.52, just past the upper arm's end at 0.51.
    for (float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? ".L" : ".R";
        const Bone upperArm = MakeBone(d, "UpperArm" + s, spine.object, hips + Vector3(0.36f * side, 0.45f, 0),
                                       CapsuleDirection::X, 0.06f, 0.3f);
        const Bone lowerArm = MakeBone(d, "LowerArm" + s, upperArm.object, hips + Vector3(0.68f * side, 0.45f, 0),
                                       CapsuleDirection::X, 0.05f, 0.3f);
        const Bone upperLeg = MakeBone(d, "UpperLeg" + s, pelvis.object, hips + Vector3(0.1f * side, -0.32f, 0),
                                       CapsuleDirection::Y, 0.08f, 0.45f);
        const Bone lowerLeg = MakeBone(d, "LowerLeg" + s, upperLeg.object, hips + Vector3(0.1f * side, -0.78f, 0),
                                       CapsuleDirection::Y, 0.07f, 0.45f);
        // The twist axis follows `side`, so it points outwards along each arm.
        Socket(d, upperArm, spine, Vector3(-0.16f * side, 0, 0), Vector3(side, 0, 0), Vector3(0, 1, 0), -30, 30,
               60, 60);
        // Elbows bend forwards: a positive turn about +Y for the left arm (along -X), negative for the right.
        const float elbowLow = side < 0 ? 0.0f : -120.0f, elbowHigh = side < 0 ? 120.0f : 0.0f;
        Hinge(d, lowerArm, upperArm, Vector3(-0.16f * side, 0, 0), Vector3(0, 1, 0), elbowLow, elbowHigh);
        Socket(d, upperLeg, pelvis, Vector3(0, 0.22f, 0), Vector3(0, -1, 0), Vector3(1, 0, 0), -20, 20, 60, 30);
        // Knees bend backwards: a positive turn about +X takes the foot (below) towards -Z.
        Hinge(d, lowerLeg, upperLeg, Vector3(0, 0.23f, 0), Vector3(1, 0, 0), 0, 120);
    }
    return d;
}

} // namespace

TEST_F(Joints, AnElevenBodyRagdollDroppedFromOneMetreComesToRestWithinItsLimits) {
    Floor();
    // Built upright around the hips, then laid face down with the hips one metre above the floor.
    const Vector3 drop(0, 1, 0);
    Ragdoll doll = MakeRagdoll(drop);
    ASSERT_EQ(doll.bones.size(), 11u);
    // Turning the hips carries every other bone along, as all are their descendants. It is done
    // before the first step, so the joints are made with the bones still in their built poses
    // relative to each other.
    doll.bones[0].object->Transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    doll.bones[0].body->AddTorque(Vector3(0.5f, 0, 0.3f), ForceMode::VelocityChange);
    StepFixed(1);
    // Each bone except the hips has one joint to its parent: six character joints and four hinges.
    EXPECT_EQ(PhysicsSystem::Get().ConstraintCount(), 10);
    StepFixed(149);
    for (const Bone& b : doll.bones) {
        const Vector3 p = b.object->Transform()->Position();
        const std::string name = b.object->Name();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << name;
        // Catches a doll thrown apart by its joints; the next check catches one that sank through
        // the floor.
        EXPECT_LT(Vector3::Distance(p, drop), 2) << name;
        EXPECT_GT(p.y, -0.05f) << name;
        EXPECT_TRUE(b.body->IsSleeping() || b.body->Velocity().Magnitude() < 0.1f)
            << name << " moves at " << b.body->Velocity().Magnitude();
    }
    for (CharacterJoint* j : doll.characters) {
        const Vector3 a = j->Angles();
        const std::string name = j->GameObject()->Name();
        // Twist has separate low and high ends, while each swing limit is one number for both
        // directions, hence the absolute values below. All get 5 degrees of slack for the solver.
        EXPECT_GE(a.x, j->LowTwistLimit() - 5) << name;
        EXPECT_LE(a.x, j->HighTwistLimit() + 5) << name;
        EXPECT_LE(std::fabs(a.y), j->Swing1Limit() + 5) << name;
        EXPECT_LE(std::fabs(a.z), j->Swing2Limit() + 5) << name;
    }
    for (HingeJoint* j : doll.hinges) {
        EXPECT_GE(j->Angle(), j->MinLimit() - 5) << j->GameObject()->Name();
        EXPECT_LE(j->Angle(), j->MaxLimit() + 5) << j->GameObject()->Name();
    }
}
