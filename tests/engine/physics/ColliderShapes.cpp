// Collider geometry: centre and size in the object's space with its world scale baked in (sphere: largest axis,
// capsule: larger cross axis), bounds, closest points, a scale change rebuilding the shape, the attached body,
// and unusable sizes falling back with a log line.

#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using namespace engine::physics;
using namespace physicstest;

namespace {

class ColliderShapes : public PhysicsTest {};

/// Distance along -Y from high above `x, z` to the first surface hit (or -1).
float DropDistance(float x, float z) {
    RaycastHit hit;
    return Physics::Raycast(Vector3(x, 50, z), Vector3::Down(), hit, 100) ? 50 - hit.Distance() : -1;
}

} // namespace

TEST_F(ColliderShapes, CentreAndSizeFollowTheObjectsWorldScaleAndRotation) {
    GameObject* parent = GameObject::Create("Parent");
    parent->Transform()->SetLocalScale(Vector3(2, 1, 1));
    GameObject* g = GameObject::Create("Box");
    g->Transform()->SetParent(parent->Transform(), false);
    g->Transform()->SetLocalPosition(Vector3(1, 0, 0));
    auto* box = g->AddComponent<BoxCollider>();
    box->SetCenter(Vector3(0.5f, 0, 0));
    box->SetSize(Vector3(1, 2, 1));
    // World scale (2, 1, 1): centre at x = 2·(1 + 0.5) = 3, edges 2 × 2 × 1.
    engine::Bounds b = box->Bounds();
    EXPECT_EQ(b.center, Vector3(3, 0, 0));
    EXPECT_EQ(b.extents, Vector3(1, 1, 0.5f));
    EXPECT_NEAR(DropDistance(3, 0), 1, 1e-3f);
    EXPECT_NEAR(DropDistance(3.9f, 0), 1, 1e-3f);
    EXPECT_LT(DropDistance(4.1f, 0), 0);

    // A scale change rebuilds the shape before the next query.
    parent->Transform()->SetLocalScale(Vector3(1, 3, 1));
    EXPECT_NEAR(DropDistance(1.5f, 0), 3, 1e-3f);
    EXPECT_LT(DropDistance(2.1f, 0), 0);

    // Turned a quarter about Z, the long axis lies along X.
    parent->Transform()->SetLocalScale(Vector3::One());
    g->Transform()->SetLocalPosition(Vector3::Zero());
    box->SetCenter(Vector3::Zero());
    g->Transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    b = box->Bounds();
    EXPECT_EQ(b.extents, Vector3(1, 0.5f, 0.5f));
    EXPECT_NEAR(DropDistance(0.9f, 0), 0.5f, 1e-3f);
}

TEST_F(ColliderShapes, SpheresTakeTheLargestScaleAxisAndCapsulesTheLargerCrossAxis) {
    GameObject* s = GameObject::Create("Sphere");
    s->Transform()->SetLocalScale(Vector3(1, 3, 2));
    auto* sphere = s->AddComponent<SphereCollider>();
    EXPECT_EQ(sphere->Bounds().extents, Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_NEAR(DropDistance(0, 0), 1.5f, 1e-3f);

    struct Case {
        CapsuleDirection direction;
        Vector3 scale;
        Vector3 extents;
    } cases[] = {
        // Radius 0.5, height 2 (caps included).
        {CapsuleDirection::Y, Vector3(1, 1, 1), Vector3(0.5f, 1, 0.5f)},
        {CapsuleDirection::Y, Vector3(2, 1, 3), Vector3(1.5f, 1.5f, 1.5f)},  // too short for its radius: a sphere
        {CapsuleDirection::X, Vector3(2, 1, 1), Vector3(2, 0.5f, 0.5f)},
        {CapsuleDirection::Z, Vector3(1, 2, 1), Vector3(1, 1, 1)},
    };
    for (const Case& c : cases) {
        GameObject* g = GameObject::Create("Capsule");
        g->Transform()->SetPosition(Vector3(10, 0, 0));
        g->Transform()->SetLocalScale(c.scale);
        auto* capsule = g->AddComponent<CapsuleCollider>();
        capsule->SetDirection(c.direction);
        const engine::Bounds b = capsule->Bounds();
        EXPECT_EQ(b.extents, c.extents) << static_cast<int>(c.direction) << " " << c.scale.ToString();
        EXPECT_NEAR(DropDistance(10, 0), c.extents.y, 1e-3f) << static_cast<int>(c.direction);
        engine::Destroy(g);
        Step(1);
    }
}

TEST_F(ColliderShapes, ClosestPointLiesOnTheSurfaceOrIsThePointItselfInside) {
    GameObject* g = GameObject::Create("Shapes");
    g->Transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* box = g->AddComponent<BoxCollider>();
    box->SetSize(Vector3(4, 2, 2));  // turned: 4 m along world Z
    EXPECT_EQ(box->ClosestPoint(Vector3(0, 0, 5)), Vector3(0, 0, 2));
    EXPECT_EQ(box->ClosestPoint(Vector3(3, 3, 0)), Vector3(1, 1, 0));
    EXPECT_EQ(box->ClosestPoint(Vector3(0.5f, 0.5f, 1.5f)), Vector3(0.5f, 0.5f, 1.5f));

    GameObject* c = GameObject::Create("Capsule");
    c->Transform()->SetPosition(Vector3(10, 0, 0));
    auto* capsule = c->AddComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->ClosestPoint(Vector3(12, 0.2f, 0)), Vector3(10.5f, 0.2f, 0));
    EXPECT_EQ(capsule->ClosestPoint(Vector3(10, 5, 0)), Vector3(10, 1, 0));
    auto* sphere = GameObject::Create("Sphere")->AddComponent<SphereCollider>();
    EXPECT_EQ(sphere->ClosestPoint(Vector3(0, -3, 0)), Vector3(0, -0.5f, 0));
}

TEST_F(ColliderShapes, TheAttachedBodyIsTheNearestUpTheHierarchy) {
    GameObject* root = GameObject::Create("Root");
    auto* rootBody = root->AddComponent<RigidBody>();
    GameObject* mid = GameObject::Create("Mid");
    mid->Transform()->SetParent(root->Transform());
    GameObject* leaf = GameObject::Create("Leaf");
    leaf->Transform()->SetParent(mid->Transform());
    auto* leafCollider = leaf->AddComponent<BoxCollider>();
    auto* midCollider = mid->AddComponent<SphereCollider>();
    EXPECT_EQ(leafCollider->AttachedBody(), rootBody);
    auto* midBody = mid->AddComponent<RigidBody>();
    EXPECT_EQ(leafCollider->AttachedBody(), midBody);
    EXPECT_EQ(midCollider->AttachedBody(), midBody);
    EXPECT_EQ(GameObject::Create("Alone")->AddComponent<BoxCollider>()->AttachedBody(), nullptr);
    // A second body on one object is refused.
    EXPECT_EQ(mid->AddComponent<RigidBody>(), nullptr);
    engine::Destroy(midBody);
    Step(1);
    EXPECT_EQ(leafCollider->AttachedBody(), rootBody);
}

TEST_F(ColliderShapes, UnusableSizesAreLoggedOnceAndReplacedByAMinimum) {
    Log::Capture capture;
    GameObject* g = StaticBox("Flat", Vector3(0, 0, 0), Vector3(2, 0, -2));
    g->Transform()->SetLocalScale(Vector3(1, 1, 1));
    auto* sphere = GameObject::Create("Dot")->AddComponent<SphereCollider>();
    sphere->SetRadius(-1);
    sphere->Transform()->SetPosition(Vector3(10, 0, 0));
    StepFixed(3);
    EXPECT_EQ(capture.Count("must be positive and finite"), 2u);
    // A negative edge counts by its length; the zero edge gets a tiny thickness, still hit by rays.
    EXPECT_NEAR(g->GetComponent<BoxCollider>()->Bounds().extents.z, 1, 1e-5f);
    EXPECT_NEAR(DropDistance(0.9f, 0.9f), 0, 1e-3f);
    EXPECT_TRUE(std::isfinite(sphere->Bounds().extents.x));
    EXPECT_NEAR(sphere->Bounds().extents.x, 1, 1e-5f);
    // A zero scale is no better: logged for its own collider, nothing is NaN.
    GameObject* squashed = StaticBox("Squashed", Vector3(0, 10, 0), Vector3(1, 1, 1));
    squashed->Transform()->SetLocalScale(Vector3::Zero());
    StepFixed(1);
    EXPECT_EQ(capture.Count("must be positive and finite"), 3u);
    EXPECT_TRUE(std::isfinite(squashed->GetComponent<BoxCollider>()->Bounds().extents.x));
}

TEST_F(ColliderShapes, AScaleChangeRebuildsABodysShapeAndItsMass) {
    Floor();
    GameObject* box = DynamicBox("Box", Vector3(0, 0.5f, 0));
    StepFixed(20);
    ASSERT_NEAR(box->Transform()->Position().y, 0.5f, 0.02f);
    const Vector3 before = box->GetComponent<RigidBody>()->InertiaTensor();
    box->Transform()->SetLocalScale(Vector3(2, 2, 2));
    StepFixed(40);
    // Twice the size: it rests with its centre a metre up, and the same mass spreads wider.
    EXPECT_NEAR(box->Transform()->Position().y, 1, 0.03f);
    EXPECT_NEAR(box->GetComponent<RigidBody>()->InertiaTensor().x, before.x * 4, 1e-3f);
}
