// Scene ray casts and overlaps: masks, nearest first, triggers never reported (while a collider's own ray test
// still sees its trigger), rays from inside, disabled and inactive colliders, current transforms, compound
// children reporting their body.

#include <array>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using namespace engine::physics;
using namespace physicstest;

namespace {

constexpr int kNear = 8;  // layer of the nearer box
constexpr int kFar = 0;   // layer of the farther box

/// Along +Z from the origin: a trigger at z = 2, box "Near" (layer 8) at z = 5, box "Far" (layer 0) at z = 10.
class RayQueries : public PhysicsTest {
protected:
    // With half sizes of 0.5 the faces towards the origin lie at z = 1.5, 4.5 and 9.5, the
    // distances the tests expect. The trigger comes first along the ray, so a scene query that
    // failed to skip it would report it before "Near".
    void SetUp() override {
        PhysicsTest::SetUp();
        trigger = StaticBox("Trigger", Vector3(0, 0, 2), Vector3(1, 1, 1));
        trigger->GetComponent<BoxCollider>()->SetIsTrigger(true);
        nearBox = StaticBox("Near", Vector3(0, 0, 5), Vector3(1, 1, 1));
        nearBox->SetLayer(kNear);
        farBox = StaticBox("Far", Vector3(0, 0, 10), Vector3(1, 1, 1));
        farBox->SetLayer(kFar);
    }
    GameObject* trigger = nullptr;
    GameObject* nearBox = nullptr;
    GameObject* farBox = nullptr;
    const Ray forward{Vector3(0, 0, 0), Vector3(0, 0, 1)};
};

} // namespace

TEST_F(RayQueries, TheMaskChoosesWhatTheRayCanHitAndTheNearestWins) {
    // A mask holds one bit per layer: 1u << kNear is 256 and admits "Near" alone, while 1u << kFar
    // is 1 and lets the ray pass the nearer box to reach "Far". Bit 3 matches no object here and 0
    // matches no layer.
    struct Case {
        std::uint32_t mask;
        const char* expected;  // nullptr: a miss
        float distance;
    } cases[] = {
        {Physics::kAllLayers, "Near", 4.5f},
        {1u << kNear, "Near", 4.5f},
        {1u << kFar, "Far", 9.5f},
        {1u << 3, nullptr, 0},
        {0, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast(forward, hit, 100, c.mask);
        EXPECT_EQ(found, c.expected != nullptr) << c.mask;
        // The form without a hit must agree with the one that fills it.
        EXPECT_EQ(Physics::Raycast(forward, 100, c.mask), found) << c.mask;
        // A miss leaves the fresh hit without a collider, so the object checks below would have
        // nothing to read.
        if (!c.expected) {
            EXPECT_EQ(hit.Collider(), nullptr);
            continue;
        }
        ASSERT_NE(hit.Collider(), nullptr);
        EXPECT_EQ(hit.GameObject()->Name(), c.expected);
        EXPECT_NEAR(hit.Distance(), c.distance, 1e-3f);
        // The ray starts at the origin with a unit direction along Z, so the z of the hit point
        // equals the distance. The normal faces back towards the ray.
        EXPECT_EQ(hit.Point(), Vector3(0, 0, c.distance));
        EXPECT_EQ(hit.Normal(), Vector3(0, 0, -1));
        EXPECT_EQ(hit.Body(), nullptr);
        EXPECT_EQ(hit.Transform(), hit.GameObject()->Transform());
    }
}

TEST_F(RayQueries, TheLengthLimitsTheRayAndTheDirectionIsNormalised) {
    RaycastHit hit;
    // The face is at 4.5: a length of 4.4 stops short of it and 4.6 reaches it.
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3(0, 0, 1), hit, 4.4f));
    // If the direction's length of 7 scaled the result, the distance would read about 0.64 instead
    // of 4.5.
    EXPECT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3(0, 0, 7), hit, 4.6f));
    EXPECT_NEAR(hit.Distance(), 4.5f, 1e-3f);
    // A zero direction cannot be normalised and counts as a miss.
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Zero(), hit));
    // The default length reaches far away without losing precision.
    farBox->Transform()->SetPosition(Vector3(0, 0, 900));
    // The mask leaves out layer 8, so "Near" does not block the way. The face is at 900 - 0.5 =
    // 899.5, and the tolerance is ten times wider than for the short rays.
    EXPECT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3(0, 0, 1), hit, Physics::kDefaultMaxDistance, 1u << kFar));
    EXPECT_NEAR(hit.Distance(), 899.5f, 1e-2f);
}

TEST_F(RayQueries, AllHitsComeNearestFirstAndTheFixedBufferTruncates) {
    std::vector<RaycastHit> all = Physics::RaycastAll(forward, 100);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].GameObject()->Name(), "Near");
    EXPECT_EQ(all[1].GameObject()->Name(), "Far");
    std::array<RaycastHit, 1> one;
    // Two boxes lie on the ray but the buffer holds one: the nearest is kept, and the result is
    // the number written, not the number found.
    EXPECT_EQ(Physics::RaycastNonAlloc(forward, one, 100), 1);
    EXPECT_EQ(one[0].GameObject()->Name(), "Near");
    std::array<RaycastHit, 4> four;
    // With room to spare, the result tells how many leading entries are filled.
    EXPECT_EQ(Physics::RaycastNonAlloc(forward, four, 100, 1u << kFar), 1);
    EXPECT_EQ(four[0].GameObject()->Name(), "Far");
}

TEST_F(RayQueries, ScenesQueriesSkipTriggersButAColliderTestsItsOwnTrigger) {
    auto* triggerCollider = trigger->GetComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit, 100));
    EXPECT_EQ(hit.GameObject()->Name(), "Near");
    // The sphere covers z = 1.8 to 2.2, wholly inside the trigger, and still finds nothing.
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 2), 0.2f).empty());

    RaycastHit own;
    ASSERT_TRUE(triggerCollider->Raycast(forward, own, 100));
    EXPECT_EQ(own.Collider(), triggerCollider);
    EXPECT_NEAR(own.Distance(), 1.5f, 1e-3f);
    EXPECT_EQ(own.Normal(), Vector3(0, 0, -1));
    // Its own test knows nothing of the others, and respects its length.
    EXPECT_FALSE(triggerCollider->Raycast(forward, own, 1.4f));
    // At x = 3 the ray passes beside the box, which ends at x = 0.5.
    EXPECT_FALSE(farBox->GetComponent<BoxCollider>()->Raycast(Ray(Vector3(3, 0, 0), Vector3(0, 0, 1)), own, 100));
}

TEST_F(RayQueries, ARayStartingInsideAColliderMissesIt) {
    RaycastHit hit;
    // z = 5.2 is inside "Near", which spans 4.5 to 5.5. Its back face ahead of the start is not
    // reported either, so the ray goes on to "Far".
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0, 0, 5.2f), Vector3(0, 0, 1)), hit, 100));
    EXPECT_EQ(hit.GameObject()->Name(), "Far");
    EXPECT_FALSE(nearBox->GetComponent<BoxCollider>()->Raycast(Ray(Vector3(0, 0, 5.2f), Vector3(0, 0, 1)), hit, 100));
}

TEST_F(RayQueries, DisabledCollidersAndInactiveObjectsAreIgnored) {
    RaycastHit hit;
    // No physics step runs in this test, so each change has to show in the very next query.
    nearBox->GetComponent<BoxCollider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(forward, hit, 100));
    EXPECT_EQ(hit.GameObject()->Name(), "Far");
    EXPECT_FALSE(nearBox->GetComponent<BoxCollider>()->Raycast(forward, hit, 100));
    farBox->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(forward, hit, 100));
    // Both switches can be undone: the colliders come back without being created again.
    nearBox->GetComponent<BoxCollider>()->SetEnabled(true);
    farBox->SetActive(true);
    EXPECT_EQ(Physics::RaycastAll(forward, 100).size(), 2u);
}

TEST_F(RayQueries, QueriesSeeTransformsAsTheyAreNow) {
    RaycastHit hit;
    // The steps take the boxes through the simulation before they move. A query that used the
    // poses of the last step would then report "Near" at 4.5.
    StepFixed(2);
    // Moved and resized in the same frame as the query, with no physics step in between.
    farBox->Transform()->SetPosition(Vector3(0, 0, 3));
    // Scale 2 doubles the half depth to 1, so the face is at 3 - 1 = 2; without the scale it would
    // be at 2.5.
    farBox->Transform()->SetLocalScale(Vector3(1, 1, 2));
    ASSERT_TRUE(Physics::Raycast(forward, hit, 100));
    EXPECT_EQ(hit.GameObject()->Name(), "Far");
    EXPECT_NEAR(hit.Distance(), 2, 1e-3f);
    // Created after the last step, and found at once with its face at 0.75, ahead of "Far".
    GameObject* late = StaticBox("Late", Vector3(0, 0, 1), Vector3(0.5f, 0.5f, 0.5f));
    ASSERT_TRUE(Physics::Raycast(forward, hit, 100));
    EXPECT_EQ(hit.GameObject(), late);
}

TEST_F(RayQueries, ACompoundChildColliderReportsItselfAndItsBody) {
    GameObject* root = GameObject::Create("Root");
    root->Transform()->SetPosition(Vector3(0, 0, 3));
    auto* body = root->AddComponent<RigidBody>();
    body->SetIsKinematic(true);
    // The pieces are placed in world space before they get a parent, and the test relies on
    // parenting to keep that place: 3 - 0.25 = 2.75. Were z = 3 taken as an offset from the root,
    // "PieceA" would sit at 6, behind "Near".
    GameObject* a = StaticBox("PieceA", Vector3(0, 0, 3), Vector3(1, 1, 0.5f));
    GameObject* b = StaticBox("PieceB", Vector3(0, 2, 3), Vector3(1, 1, 1));
    a->Transform()->SetParent(root->Transform());
    b->Transform()->SetParent(root->Transform());
    b->SetLayer(5);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit, 100));
    EXPECT_EQ(hit.GameObject(), a);
    EXPECT_EQ(hit.Body(), body);
    EXPECT_NEAR(hit.Distance(), 2.75f, 1e-3f);
    // Each child answers for its own layer.
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0, 2, 0), Vector3(0, 0, 1)), hit, 100, 1u << 5));
    EXPECT_EQ(hit.GameObject(), b);
    // At y = 2 the ray passes over the other boxes, so "PieceB" is the only candidate, and its
    // layer 5 is not in this mask.
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0, 2, 0), Vector3(0, 0, 1)), hit, 100, 1u << 0));
}

TEST_F(RayQueries, OverlapsFindTouchingCollidersInCreationOrderWithinTheMask) {
    GameObject* ball = DynamicSphere("Ball", Vector3(0, 0, 7.5f), 0.5f);
    ball->GetComponent<RigidBody>()->SetUseGravity(false);
    // The box faces at 5.5 and 9.5 are each 2 away from the centre, so radius 2.6 touches both and
    // 1.9 leaves just the ball. The ball is nearest yet comes last, because results are not sorted
    // by distance.
    std::vector<Collider*> found = Physics::OverlapSphere(Vector3(0, 0, 7.5f), 2.6f);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->GameObject(), nearBox);
    EXPECT_EQ(found[1]->GameObject(), farBox);
    EXPECT_EQ(found[2]->GameObject(), ball);
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0, 0, 7.5f), 1.9f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0, 0, 7.5f), 2.6f, 1u << kNear).size(), 1u);

    // A box rotated 90° about Y reaches along X instead of Z.
    const Vector3 half(0.2f, 0.2f, 3);
    // These are half extents: z runs from 4.5 to 10.5 and meets both boxes. Once turned, z covers
    // only 7.3 to 7.7 and the ball alone remains.
    EXPECT_EQ(Physics::OverlapBox(Vector3(0, 0, 7.5f), half).size(), 3u);
    EXPECT_EQ(Physics::OverlapBox(Vector3(0, 0, 7.5f), half, Quaternion::Euler(0, 90, 0)).size(), 1u);
    std::array<Collider*, 2> buffer{};
    // Three colliders match but two fit, so the buffer takes the first two in creation order.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc(Vector3(0, 0, 7.5f), half, buffer), 2);
    EXPECT_EQ(buffer[0]->GameObject(), nearBox);
    // Mask 0 admits no layer, so the count is 0 and the buffer must not be read as results.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0, 0, 7.5f), 2.6f, buffer, 0), 0);
    EXPECT_TRUE(Physics::CheckSphere(Vector3(0, 0, 10), 0.1f));
    // At y = 3 the sphere is well above the box, whose top is at 0.5.
    EXPECT_FALSE(Physics::CheckSphere(Vector3(0, 3, 10), 0.1f));
}
