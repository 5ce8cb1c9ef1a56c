// Solid contact calls: enter once, stay every step (also while the pair sleeps), exit when it ends; what a
// collision carries; calls reaching the body's object from a child collider; a side that leaves the world mid-
// contact gives the survivor its exit at the next step and leaves nothing behind.

#include <algorithm>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"

using namespace engine;
using namespace engine::physics;
using namespace physicstest;

namespace {

class ContactEvents : public PhysicsTest {};

std::vector<std::string> LinesOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : CallRecorder::Lines())
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

} // namespace

TEST_F(ContactEvents, AFallingBoxLandsEntersOnceThenStaysAndRests) {
    GameObject* floor = Floor();
    floor->AddComponent<CallRecorder>();
    GameObject* box = DynamicBox("Box", Vector3(0, 2, 0));
    auto* recorder = box->AddComponent<CallRecorder>();
    StepFixed(150);
    EXPECT_NEAR(box->Transform()->Position().y, 0.5f, 0.02f);
    EXPECT_EQ(CallRecorder::Count("Box.CollisionEnter(Floor)"), 1);
    EXPECT_EQ(CallRecorder::Count("Floor.CollisionEnter(Box)"), 1);
    EXPECT_EQ(CallRecorder::Count("Box.CollisionExit(Floor)"), 0);
    // The enter comes first, then a stay in every later step.
    const std::vector<std::string> lines = LinesOf("Box.");
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines.front(), "Box.CollisionEnter(Floor)");
    EXPECT_TRUE(std::all_of(lines.begin() + 1, lines.end(),
                            [](const std::string& l) { return l == "Box.CollisionStay(Floor)"; }));
    // The last stay seen from the box: points on the floor's top, normals pushing the box up.
    const Collision& c = recorder->last;
    EXPECT_EQ(c.GameObject(), floor);
    EXPECT_EQ(c.Body(), nullptr);
    ASSERT_GT(c.ContactCount(), 0);
    for (const ContactPoint& p : c.Contacts()) {
        EXPECT_NEAR(p.Normal().y, 1, 1e-3f);
        EXPECT_NEAR(p.Point().y, 0, 0.02f);
        EXPECT_LT(p.Separation(), 0.011f);
        EXPECT_EQ(p.ThisCollider(), box->GetComponent<BoxCollider>());
        EXPECT_EQ(p.OtherCollider(), floor->GetComponent<BoxCollider>());
    }
}

TEST_F(ContactEvents, TheEnterCarriesTheImpactVelocityAndAPoint) {
    Floor()->AddComponent<CallRecorder>();
    GameObject* box = DynamicBox("Box", Vector3(0, 3, 0));
    auto* recorder = box->AddComponent<CallRecorder>();
    while (recorder->calls == 0) StepFixed(1);
    const Collision& c = recorder->last;
    EXPECT_GE(c.ContactCount(), 1);
    // The other side (the static floor) minus the falling box: upwards, about the speed of the fall.
    EXPECT_GT(c.RelativeVelocity().y, 6);
    EXPECT_NEAR(c.RelativeVelocity().x, 0, 1e-3f);
}

TEST_F(ContactEvents, ASleepingPairKeepsStayingAndNeverExits) {
    Floor();
    GameObject* box = DynamicBox("Box", Vector3(0, 0.5f, 0));
    box->AddComponent<CallRecorder>();
    auto* body = box->GetComponent<RigidBody>();
    StepFixed(200);
    ASSERT_TRUE(body->IsSleeping());
    CallRecorder::Clear();
    StepFixed(20);
    EXPECT_EQ(CallRecorder::Count("Box.CollisionStay(Floor)"), 20);
    EXPECT_EQ(CallRecorder::Lines().size(), 20u);
    EXPECT_TRUE(body->IsSleeping());
}

TEST_F(ContactEvents, ChildCollidersReportToTheirObjectAndToTheBodysObject) {
    GameObject* floor = Floor();
    floor->AddComponent<CallRecorder>();
    GameObject* root = GameObject::Create("Root");
    root->Transform()->SetPosition(Vector3(0, 3, 0));
    root->AddComponent<RigidBody>();
    auto* rootRecorder = root->AddComponent<CallRecorder>();
    // Disabled components hear the calls too.
    rootRecorder->SetEnabled(false);
    GameObject* foot = StaticBox("Foot", Vector3(0, 2, 0), Vector3(1, 1, 1));
    foot->Transform()->SetParent(root->Transform());
    foot->AddComponent<CallRecorder>();
    StepFixed(120);
    EXPECT_EQ(CallRecorder::Count("Foot.CollisionEnter(Floor)"), 1);
    EXPECT_EQ(CallRecorder::Count("Root.CollisionEnter(Floor)"), 1);
    // The floor sees the collider that touched it, with the body behind it.
    EXPECT_EQ(CallRecorder::Count("Floor.CollisionEnter(Foot)"), 1);
    auto* floorRecorder = floor->GetComponent<CallRecorder>();
    EXPECT_EQ(floorRecorder->last.Body(), root->GetComponent<RigidBody>());
    EXPECT_EQ(floorRecorder->last.Collider(), foot->GetComponent<BoxCollider>());
    // The compound rests on its child.
    EXPECT_NEAR(root->Transform()->Position().y, 1.5f, 0.03f);
}

TEST_F(ContactEvents, ABodysOwnCollidersNeverPairAndStaticOrKinematicPairsStaySilent) {
    GameObject* root = DynamicBox("Root", Vector3(0, 10, 0));
    root->GetComponent<RigidBody>()->SetUseGravity(false);
    root->AddComponent<CallRecorder>();
    GameObject* inner = StaticBox("Inner", Vector3(0, 10, 0), Vector3(0.5f, 0.5f, 0.5f));
    inner->Transform()->SetParent(root->Transform());
    // A kinematic body overlapping a static box and another kinematic body: no dynamic side, no calls.
    GameObject* wall = StaticBox("Wall", Vector3(5, 0, 0), Vector3(1, 1, 1));
    wall->AddComponent<CallRecorder>();
    GameObject* k1 = DynamicBox("K1", Vector3(5, 0.5f, 0));
    k1->GetComponent<RigidBody>()->SetIsKinematic(true);
    GameObject* k2 = DynamicBox("K2", Vector3(5, 1, 0));
    k2->GetComponent<RigidBody>()->SetIsKinematic(true);
    k2->AddComponent<CallRecorder>();
    StepFixed(10);
    EXPECT_TRUE(CallRecorder::Lines().empty());
    // A dynamic body meeting the kinematic one does report.
    GameObject* ball = DynamicSphere("Ball", Vector3(5, 1.9f, 0), 0.5f);
    ball->AddComponent<CallRecorder>();
    StepFixed(5);
    EXPECT_EQ(CallRecorder::Count("K2.CollisionEnter(Ball)"), 1);
    EXPECT_EQ(CallRecorder::Count("Ball.CollisionEnter(K2)"), 1);
}

TEST_F(ContactEvents, DestroyingABodyMidContactGivesTheSurvivorItsExitAndLeavesNothing) {
    GameObject* floor = Floor();
    floor->AddComponent<CallRecorder>();
    GameObject* box = DynamicBox("Box", Vector3(0, 0.5f, 0));
    box->AddComponent<CallRecorder>();
    StepFixed(10);
    ASSERT_EQ(CallRecorder::Count("Floor.CollisionEnter(Box)"), 1);
    PhysicsSystem& system = PhysicsSystem::Get();
    EXPECT_EQ(system.BodyCount(), 1);
    EXPECT_EQ(system.NativeObjectCount(), 2);

    engine::Destroy(box);
    CallRecorder::Clear();
    // The frame with the destroy still reports (the box is present until the destruction pass), then the pass
    // takes its body out at once.
    int steps = 0;
    while (system.BodyCount() == 1) {
        Engine::Frame();
        steps += Engine::LastFixedSteps();
    }
    EXPECT_EQ(system.NativeObjectCount(), 1);
    EXPECT_EQ(system.ColliderCount(), 1);
    EXPECT_EQ(system.TouchingPairCount(), 0u);
    EXPECT_EQ(CallRecorder::Count("Floor.CollisionExit(?)"), 0);
    StepFixed(1);
    EXPECT_EQ(CallRecorder::Count("Floor.CollisionExit(?)"), 1);
    const std::vector<std::string> boxLines = LinesOf("Box.");
    EXPECT_EQ(boxLines.size(), static_cast<std::size_t>(steps));  // stays only, until it was gone
    EXPECT_EQ(CallRecorder::Count("Box.CollisionExit(Floor)"), 0);
    StepFixed(5);
    EXPECT_EQ(CallRecorder::Count("Floor.CollisionExit(?)"), 1);
    EXPECT_EQ(CallRecorder::Count("Floor.CollisionStay(Box)"), static_cast<int>(steps));
}

TEST_F(ContactEvents, DestroyingOnlyTheBodyLeavesItsColliderStaticAndEndsThePairNormally) {
    Floor()->AddComponent<CallRecorder>();
    GameObject* box = DynamicBox("Box", Vector3(0, 0.5f, 0));
    box->AddComponent<CallRecorder>();
    StepFixed(10);
    engine::Destroy(box->GetComponent<RigidBody>());
    CallRecorder::Clear();
    StepFixed(3);
    // Both colliders are still there, but two static colliders do not touch: an ordinary exit, both sides.
    EXPECT_EQ(CallRecorder::Count("Floor.CollisionExit(Box)"), 1);
    EXPECT_EQ(CallRecorder::Count("Box.CollisionExit(Floor)"), 1);
    EXPECT_EQ(PhysicsSystem::Get().BodyCount(), 0);
    EXPECT_EQ(PhysicsSystem::Get().NativeObjectCount(), 2);
}

TEST_F(ContactEvents, CallsGoOutInColliderOrder) {
    Floor();
    GameObject* a = DynamicBox("A", Vector3(-2, 1, 0));
    GameObject* b = DynamicBox("B", Vector3(2, 1, 0));
    a->AddComponent<CallRecorder>();
    b->AddComponent<CallRecorder>();
    while (CallRecorder::Lines().empty()) StepFixed(1);
    ASSERT_EQ(CallRecorder::Lines().size(), 2u);
    EXPECT_EQ(CallRecorder::Lines()[0], "A.CollisionEnter(Floor)");
    EXPECT_EQ(CallRecorder::Lines()[1], "B.CollisionEnter(Floor)");
}
