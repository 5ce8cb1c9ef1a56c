// The collision detector (box and sphere overlap probes with their events, the inside tests) and the raycaster
// (hits along a local direction, the ground normal).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "studio/probes/CollisionDetector.h"
#include "studio/probes/Raycaster.h"
#include "support/EngineTest.h"

using Ardentix::Standard::CollisionDetector;
using Ardentix::Standard::CollisionDetectorShape;
using Ardentix::Standard::Raycaster;
using engine::Vector3;

namespace {

// Probes a small physics scene with CollisionDetector and Raycaster and checks which colliders
// they report. A detector looks for overlaps on each Step, fills a fixed number of result slots,
// and raises one event per hit or a single one when there is none; the fixture's listeners record
// these in two members. The raycaster can also be asked directly through Cast. Layers decide what
// is seen, so the balls get a layer of their own and the floor stays on layer 0.
constexpr int kBallLayer = 12;

class CollisionProbes : public testsupport::EngineTest {
protected:
    engine::GameObject* Ball(const char* name, const Vector3& at, int layer = kBallLayer) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->Transform()->SetPosition(at);
        go->AddComponent<engine::physics::SphereCollider>();  // radius 0.5
        return go;
    }
    engine::GameObject* Floor(const Vector3& at, int layer = 0) {
        engine::GameObject* go = engine::GameObject::Create("Floor");
        go->SetLayer(layer);
        go->Transform()->SetPosition(at);
        // One unit thick, so the top face lies 0.5 above the given position.
        go->AddComponent<engine::physics::BoxCollider>()->SetSize({10, 1, 10});
        return go;
    }
    // Shape, mask and listeners are set before the first Step; size and radius keep their
    // construction values until the test sets them.
    CollisionDetector* Detector(CollisionDetectorShape shape) {
        engine::GameObject* go = engine::GameObject::Create("Player");
        auto* detector = go->AddComponent<CollisionDetector>();
        detector->shape = shape;
        detector->layerMask = 1u << kBallLayer;
        detector->OnDetectCollision.Add([this](engine::GameObject* found) { seen.push_back(found->Name()); });
        detector->OnDetectNothing.Add([this] { ++nothing; });
        return detector;
    }
    // Names in the order of the events. Nothing clears the list between steps, so a test sees the
    // hits of all its frames together.
    std::vector<std::string> seen;
    int nothing = 0;
};

TEST_F(CollisionProbes, DetectorWithConstructionValuesFindsNothingEveryFrame) {
    Ball("Near", {0, 0, 0});
    auto* detector = engine::GameObject::Create("Probe")->AddComponent<CollisionDetector>();
    int empty = 0;
    detector->OnDetectNothing.Add([&empty] { ++empty; });
    // The five slots exist before the first probe and are simply empty.
    EXPECT_EQ(detector->CollisionResults().size(), 5u);
    Step(3);
    // The ball lies at the probe's own position and still is not reported. The event for nothing
    // comes once per frame.
    EXPECT_EQ(empty, 3);
    EXPECT_FALSE(detector->DetectedCollision());
    EXPECT_FALSE(detector->DetectPlayer());
}

TEST_F(CollisionProbes, SphereUsesTheWorldScaleOnXAndOnlyTheMaskedLayers) {
    // The nearest point of the ball is at 3.2 - 0.5 = 2.7, out of reach for a radius of 1.5.
    Ball("Ball", {3.2f, 0, 0});
    Ball("Wall", {1, 0, 0}, 0);  // not on the masked layer
    CollisionDetector* detector = Detector(CollisionDetectorShape::Sphere);
    detector->radius = 1.5f;
    Step();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(nothing, 1);

    detector->Transform()->SetLocalScale({2, 1, 1});  // radius 3 reaches the ball's surface at 2.7
    Step();
    EXPECT_EQ(seen, std::vector<std::string>{"Ball"});
    EXPECT_TRUE(detector->DetectedCollision());
    // The slots are filled from the front: the hit is in slot 0 and slot 1 stays empty.
    EXPECT_TRUE(detector->DetectPlayer());
    EXPECT_EQ(detector->CollisionResults()[0]->GameObject()->Name(), "Ball");
    EXPECT_FALSE(detector->CollisionResults()[1]);
}

TEST_F(CollisionProbes, BoxIsTurnedScaledAndOffsetByTheObject) {
    Ball("Ahead", {0, 0, 4});
    CollisionDetector* detector = Detector(CollisionDetectorShape::Box);
    detector->size = {1, 1, 2};
    detector->centerOffset = {2, 0, 0};  // local +x
    Step();
    // Without a turn the box is centred at (2, 0, 0), far from the ball at z = 4.
    EXPECT_TRUE(seen.empty());
    // Turned -90 degrees about y the local +x points along world +z; a scale of 2 doubles the offset and the box.
    detector->Transform()->SetEulerAngles({0, -90, 0});
    detector->Transform()->SetLocalScale({2, 2, 2});
    // The doubled offset now puts the centre at (0, 0, 4), exactly on the ball.
    Step();
    EXPECT_EQ(seen, std::vector<std::string>{"Ahead"});
}

TEST_F(CollisionProbes, ResultLengthCapsTheSlotsAndEventsFollowTheSlots) {
    Ball("A", {0, 0, 0.5f});
    Ball("B", {0, 0, -0.5f});
    Ball("C", {0.5f, 0, 0});
    CollisionDetector* detector = Detector(CollisionDetectorShape::Sphere);
    detector->radius = 1;
    // All three balls are within the radius, but only two slots are allowed. The new length takes
    // effect on the next Step, and the ball without a slot raises no event.
    detector->resultLength = 2;
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(detector->CollisionResults().size(), 2u);
    // Empties the results but leaves the listeners attached, one on each event.
    detector->Clear();
    EXPECT_FALSE(detector->DetectedCollision());
    EXPECT_FALSE(detector->CollisionResults()[0]);
    EXPECT_EQ(CollisionDetector::GetListenerNumber(detector->OnDetectCollision), 1);
    EXPECT_EQ(CollisionDetector::GetListenerNumber(detector->OnDetectNothing), 1);
}

TEST_F(CollisionProbes, InsideTestsDifferOnFacesAndInWhatTheyTurn) {
    CollisionDetector* detector = Detector(CollisionDetectorShape::Box);
    detector->Transform()->SetPosition({10, 0, 0});
    detector->size = {2, 2, 2};
    engine::GameObject* boxObject = engine::GameObject::Create("Crate");
    boxObject->Transform()->SetPosition({10, 0, 0});
    auto* box = boxObject->AddComponent<engine::physics::BoxCollider>();
    box->SetSize({2, 2, 2});

    struct Case {
        Vector3 point;
        bool check[3];
        bool inside;     // CheckInsideDetector and the flagged PointInOABB
        bool strictBox;  // PointInOABB against the box collider
    };
    // Both boxes are centred at x = 10 with size 2, so they span 9 to 11 on x and -1 to 1 on y and
    // z. A point outside on one axis counts as inside once that axis is not checked; the collider
    // form has no such flags and tests all three.
    const Case cases[] = {
        {{10.5f, 0.5f, 0}, {true, true, true}, true, true},
        {{11, 0, 0}, {true, true, true}, true, false},  // on a face: the box collider form excludes it
        {{12, 0, 0}, {true, true, true}, false, false},
        {{12, 0, 0}, {false, true, true}, true, false},  // x not checked
        {{10, 5, 0}, {true, false, true}, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(detector->CheckInsideDetector(c.point, c.check[0], c.check[1], c.check[2]), c.inside)
            << c.point.ToString();
        EXPECT_EQ(detector->PointInOABB(c.point, c.check[0], c.check[1], c.check[2]), c.inside) << c.point.ToString();
        EXPECT_EQ(CollisionDetector::PointInOABB(c.point, box), c.strictBox) << c.point.ToString();
    }
    // Without a collider the answer is false, even for a point that lies in both boxes.
    EXPECT_FALSE(CollisionDetector::PointInOABB({10, 0, 0}, nullptr));

    // Turned 45 degrees: the flagged form works in the object's space, the inside check ignores the turn.
    detector->Transform()->SetEulerAngles({0, 45, 0});
    // Relative to the centre this is (1, 0, 0.99), just within the unturned box. In the turned
    // space one coordinate becomes (1 + 0.99) / 1.414, about 1.41, which is beyond the half size
    // of 1.
    const Vector3 corner(11.0f, 0, 0.99f);
    EXPECT_TRUE(detector->CheckInsideDetector(corner, true, true, true));
    EXPECT_FALSE(detector->PointInOABB(corner, true, true, true));
}

TEST_F(CollisionProbes, RaycasterFindsTheGroundAlongItsTurnedDirectionWithinItsLength) {
    Floor({0, -1, 0});  // top face at y = -0.5
    auto* ray = engine::GameObject::Create("Feet")->AddComponent<Raycaster>();
    ray->mask = 1u;
    EXPECT_EQ(ray->Results().size(), 5u);
    Step();
    EXPECT_TRUE(ray->Cast());
    // The ray starts at the origin and by default points down with a length of 0.5, just enough to
    // reach the top face.
    EXPECT_EQ(ray->Results()[0].Point(), Vector3(0, -0.5f, 0));
    EXPECT_EQ(ray->GetNormal(), Vector3(0, 1, 0));

    ray->Transform()->SetPosition({0, 1, 0});  // 1.5 above the floor, beyond 0.5
    EXPECT_FALSE(ray->Cast());
    // A cast without a hit also clears the slot, so the point of the earlier hit does not linger.
    EXPECT_EQ(ray->Results()[0].Point(), Vector3::Zero());

    ray->SetLength(2);
    ray->SetDirection({1, 0, 0});
    // Length is no longer the limit, but the ray now runs level above the floor.
    EXPECT_FALSE(ray->Cast());
    ray->Transform()->SetEulerAngles({0, 0, -90});  // local +x now points down
    EXPECT_TRUE(ray->Cast());
    // From y = 1 down to the face at -0.5, which is within the new length of 2.
    EXPECT_NEAR(ray->Results()[0].Distance(), 1.5f, 1e-3f);
}

TEST_F(CollisionProbes, RaycasterNormalIsUpRightAfterAFrameWithoutHits) {
    engine::GameObject* slope = Floor({0, -1, 0});
    slope->Transform()->SetEulerAngles({0, 0, 30});
    auto* ray = engine::GameObject::Create("Feet")->AddComponent<Raycaster>();
    ray->mask = 1u;
    ray->length = 3;
    Step();
    // A floor tilted by 30 degrees has a normal whose y is cos 30, about 0.866.
    EXPECT_NEAR(ray->GetNormal().y, std::cos(30.0f * 3.1415927f / 180.0f), 1e-3f);
    // An empty mask makes the next frame miss. The normal must then return to straight up and not
    // keep the slope of the last hit.
    ray->mask = 0u;
    Step();
    EXPECT_EQ(ray->GetNormal(), Vector3::Up());
}

} // namespace
