// The 32-layer collision matrix filters contacts and trigger calls, never queries; changes to it and to an
// object's layer apply from the next step, also to pairs already touching.

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

using namespace engine;
using namespace engine::physics;
using namespace physicstest;

namespace {

// Sets layer pairs to ignore each other, steps the physics and checks what falls through, what
// rests and which calls the CallRecorder logged. Each scene puts the box, floor or zone on its own
// layer, so a single matrix entry decides the outcome. Several tests first establish the state
// before a change, then step again to show that the change reaches a pair that already exists.
constexpr int kBoxLayer = 11;
constexpr int kFloorLayer = 8;
constexpr int kZoneLayer = 9;

class LayerMatrix : public PhysicsTest {};

} // namespace

TEST_F(LayerMatrix, IgnoredLayersPassThroughEachOtherButRaysStillHit) {
    GameObject* floor = Floor();
    floor->SetLayer(kFloorLayer);
    floor->AddComponent<CallRecorder>();
    GameObject* box = DynamicBox("Box", Vector3(0, 1, 0));
    box->SetLayer(kBoxLayer);
    // Keeps its default layer and must land as usual, which shows that only the one pair is
    // filtered.
    GameObject* other = DynamicBox("Other", Vector3(3, 1, 0));
    Physics::IgnoreLayerCollision(kBoxLayer, kFloorLayer);
    // Asked with the layers swapped: an entry holds for both orders.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kFloorLayer, kBoxLayer));
    EXPECT_FALSE(Layers::Collides(kBoxLayer, kFloorLayer));
    StepFixed(60);
    // 60 steps of free fall cover about 7 m, so a box that is not stopped is far below -3.
    EXPECT_LT(box->Transform()->Position().y, -3);
    EXPECT_NEAR(other->Transform()->Position().y, 0.5f, 0.02f);
    EXPECT_EQ(CallRecorder::Count("Floor.CollisionEnter(Box)"), 0);
    EXPECT_EQ(CallRecorder::Count("Floor.CollisionEnter(Other)"), 1);
    RaycastHit hit;
    // The mask has one bit per layer, and only the floor's is set here.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::Down(), hit, 10, 1u << kFloorLayer));
    EXPECT_EQ(hit.GameObject(), floor);
    box->Transform()->SetPosition(Vector3(0, 5, 0));
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::Down(), hit, 20, 1u << kBoxLayer));
    EXPECT_EQ(hit.GameObject(), box);
}

TEST_F(LayerMatrix, TriggerCallsFollowTheMatrixToo) {
    GameObject* zone = StaticBox("Zone", Vector3(0, 0, 0), Vector3(2, 2, 2));
    zone->SetLayer(kZoneLayer);
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    zone->AddComponent<CallRecorder>();
    GameObject* box = DynamicBox("Box", Vector3(0, 0, 0), Vector3(0.5f, 0.5f, 0.5f));
    box->SetLayer(kBoxLayer);
    // Without gravity the box stays inside the zone, so the later enter call can only come from
    // the matrix change, not from movement.
    box->GetComponent<RigidBody>()->SetUseGravity(false);
    Physics::IgnoreLayerCollision(kBoxLayer, kZoneLayer);
    StepFixed(3);
    EXPECT_TRUE(CallRecorder::Lines().empty());
    Physics::IgnoreLayerCollision(kBoxLayer, kZoneLayer, false);
    StepFixed(1);
    EXPECT_EQ(CallRecorder::Count("Zone.TriggerEnter(Box)"), 1);
}

TEST_F(LayerMatrix, ChangingTheMatrixUnderARestingPairDropsItAtTheNextStep) {
    GameObject* floor = Floor();
    floor->SetLayer(kFloorLayer);
    floor->AddComponent<CallRecorder>();
    GameObject* box = DynamicBox("Box", Vector3(0, 0.5f, 0));
    box->SetLayer(kBoxLayer);
    StepFixed(200);
    // The box must be asleep here, so that the test also proves the change reaches a body at rest.
    ASSERT_TRUE(box->GetComponent<RigidBody>()->IsSleeping());
    Physics::IgnoreLayerCollision(kBoxLayer, kFloorLayer);
    // Drops the calls from landing, leaving only what follows the change.
    CallRecorder::Clear();
    StepFixed(30);
    EXPECT_EQ(CallRecorder::Count("Floor.CollisionExit(Box)"), 1);
    EXPECT_LT(box->Transform()->Position().y, 0);
}

TEST_F(LayerMatrix, MovingAnObjectToAnIgnoredLayerTakesEffectAtTheNextStep) {
    GameObject* floor = Floor();
    floor->SetLayer(kFloorLayer);
    GameObject* box = DynamicBox("Box", Vector3(0, 0.5f, 0));
    Physics::IgnoreLayerCollision(kBoxLayer, kFloorLayer);
    StepFixed(20);
    // The ignored pair does not apply yet, as the box is still on its default layer.
    EXPECT_NEAR(box->Transform()->Position().y, 0.5f, 0.02f);
    box->SetLayer(kBoxLayer);
    StepFixed(30);
    EXPECT_LT(box->Transform()->Position().y, 0);
}

TEST_F(LayerMatrix, OutOfRangeLayersAreLoggedAndIgnored) {
    Log::Capture capture;
    Physics::IgnoreLayerCollision(40, 0);
    Physics::IgnoreLayerCollision(-1, 3);
    EXPECT_TRUE(capture.Contains("outside 0-31"));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 0));
    // The whole row is checked because a bad index could wrap onto a real layer: 40 modulo 32 is
    // 8, which would switch off the pair of 8 and 0.
    for (int layer = 0; layer < 32; ++layer) EXPECT_TRUE(Layers::Collides(0, layer));
}
