// Trigger calls: enter, stay and exit in order as a body passes through; no false exit while the pair sleeps; the
// survivor's exit when the other side is destroyed or disabled; which pairs fire at all; sensors on a child of a
// body reaching the body's object.

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using namespace engine::physics;
using namespace physicstest;

namespace {

class TriggerEvents : public PhysicsTest {
protected:
    /// A static trigger box "Zone" (2 m wide) centred at `at`, with a recorder.
    GameObject* Zone(const Vector3& at, const Vector3& size = Vector3(2, 2, 2)) {
        GameObject* zone = StaticBox("Zone", at, size);
        zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
        zone->AddComponent<CallRecorder>();
        return zone;
    }
};

/// The hooks seen by one object, in order, with consecutive stays folded into one "Stay×n".
std::vector<std::string> Story(const std::string& object) {
    std::vector<std::string> story;
    int stays = 0;
    auto flush = [&] {
        if (stays) story.push_back("Stay x" + std::to_string(stays));
        stays = 0;
    };
    for (const std::string& line : CallRecorder::Lines()) {
        if (line.rfind(object + ".", 0) != 0) continue;
        const std::string hook = line.substr(object.size() + 1);
        if (hook.rfind("TriggerStay", 0) == 0) {
            ++stays;
            continue;
        }
        flush();
        story.push_back(hook);
    }
    flush();
    return story;
}

} // namespace

TEST_F(TriggerEvents, ABodyPassingThroughEntersStaysAndExitsInOrder) {
    Zone(Vector3(0, 0, 0));
    GameObject* ball = DynamicSphere("Ball", Vector3(0, 3, 0), 0.25f);
    ball->AddComponent<CallRecorder>();
    StepFixed(100);
    const std::vector<std::string> zone = Story("Zone");
    ASSERT_EQ(zone.size(), 3u) << ::testing::PrintToString(zone);
    EXPECT_EQ(zone[0], "TriggerEnter(Ball)");
    EXPECT_EQ(zone[1].rfind("Stay x", 0), 0u);
    EXPECT_EQ(zone[2], "TriggerExit(Ball)");
    // The ball hears the same story about the zone; a trigger never blocks.
    EXPECT_EQ(Story("Ball"), (std::vector<std::string>{"TriggerEnter(Zone)", zone[1], "TriggerExit(Zone)"}));
    EXPECT_LT(ball->Transform()->Position().y, -2);
}

TEST_F(TriggerEvents, ASleepingPairKeepsStayingWithoutAnExit) {
    Floor();
    Zone(Vector3(0, 0, 0));
    GameObject* box = DynamicBox("Box", Vector3(0, 0.5f, 0), Vector3(0.5f, 0.5f, 0.5f));
    StepFixed(200);
    ASSERT_TRUE(box->GetComponent<RigidBody>()->IsSleeping());
    CallRecorder::Clear();
    StepFixed(25);
    EXPECT_EQ(CallRecorder::Count("Zone.TriggerStay(Box)"), 25);
    EXPECT_EQ(CallRecorder::Count("Zone.TriggerExit(Box)"), 0);
}

TEST_F(TriggerEvents, DestroyingTheOtherSideGivesTheSurvivorItsExitAtTheNextStep) {
    Zone(Vector3(0, 0, 0));
    GameObject* box = DynamicBox("Box", Vector3(0, 0, 0), Vector3(0.5f, 0.5f, 0.5f));
    box->GetComponent<RigidBody>()->SetUseGravity(false);
    box->AddComponent<CallRecorder>();
    StepFixed(3);
    ASSERT_EQ(CallRecorder::Count("Zone.TriggerEnter(Box)"), 1);
    engine::Destroy(box);
    while (PhysicsSystem::Get().BodyCount() > 0) Engine::Frame();
    CallRecorder::Clear();
    StepFixed(3);
    // The departed side reads as missing: a destroyed object's accessors answer none.
    EXPECT_EQ(CallRecorder::Lines(), (std::vector<std::string>{"Zone.TriggerExit(?)"}));
}

TEST_F(TriggerEvents, DisablingTheTriggerGivesTheOtherSideItsExitOnly) {
    GameObject* zone = Zone(Vector3(0, 0, 0));
    GameObject* box = DynamicBox("Box", Vector3(0, 0, 0), Vector3(0.5f, 0.5f, 0.5f));
    box->GetComponent<RigidBody>()->SetUseGravity(false);
    box->AddComponent<CallRecorder>();
    StepFixed(3);
    zone->GetComponent<BoxCollider>()->SetEnabled(false);
    CallRecorder::Clear();
    StepFixed(3);
    EXPECT_EQ(CallRecorder::Lines(), (std::vector<std::string>{"Box.TriggerExit(Zone)"}));
    // Back in the world: a fresh enter for both.
    zone->GetComponent<BoxCollider>()->SetEnabled(true);
    CallRecorder::Clear();
    StepFixed(1);
    EXPECT_EQ(CallRecorder::Count("Zone.TriggerEnter(Box)"), 1);
    EXPECT_EQ(CallRecorder::Count("Box.TriggerEnter(Zone)"), 1);
}

TEST_F(TriggerEvents, DeactivatingAnObjectInsideEndsItsPairsTheSameWay) {
    Zone(Vector3(0, 0, 0));
    GameObject* box = DynamicBox("Box", Vector3(0, 0, 0), Vector3(0.5f, 0.5f, 0.5f));
    box->GetComponent<RigidBody>()->SetUseGravity(false);
    box->AddComponent<CallRecorder>();
    StepFixed(2);
    box->SetActive(false);
    CallRecorder::Clear();
    StepFixed(2);
    EXPECT_EQ(CallRecorder::Lines(), (std::vector<std::string>{"Zone.TriggerExit(Box)"}));
}

TEST_F(TriggerEvents, APairFiresWhenOneSideHasAnyBodyAndNeverForTwoStaticColliders) {
    Zone(Vector3(0, 0, 0));
    StaticBox("Post", Vector3(0.5f, 0, 0), Vector3(0.5f, 3, 0.5f))->AddComponent<CallRecorder>();
    GameObject* mover = DynamicBox("Mover", Vector3(5, 0, 0), Vector3(0.5f, 0.5f, 0.5f));
    mover->GetComponent<RigidBody>()->SetIsKinematic(true);
    StepFixed(5);
    EXPECT_TRUE(CallRecorder::Lines().empty());
    mover->Transform()->SetPosition(Vector3(0, 0.5f, 0));
    StepFixed(2);
    EXPECT_EQ(CallRecorder::Count("Zone.TriggerEnter(Mover)"), 1);
    EXPECT_EQ(CallRecorder::Count("Zone.TriggerEnter(Post)"), 0);
    EXPECT_EQ(CallRecorder::Count("Post.TriggerEnter(Zone)"), 0);
}

TEST_F(TriggerEvents, ASensorOnAChildOfABodyReachesTheBodysObject) {
    // A figure: kinematic body on the root with no collider of its own, a trigger sensor on a child.
    GameObject* host = GameObject::Create("Host");
    host->AddComponent<RigidBody>()->SetIsKinematic(true);
    host->AddComponent<CallRecorder>();
    GameObject* sensor = GameObject::Create("Sensor");
    sensor->Transform()->SetParent(host->Transform());
    auto* sphere = sensor->AddComponent<SphereCollider>();
    sphere->SetRadius(1);
    sphere->SetIsTrigger(true);
    // A static ball placed in reach: the body on the sensor's side is enough for a trigger pair.
    StaticBox("Ball", Vector3(0.5f, 0, 0), Vector3(0.5f, 0.5f, 0.5f));
    StepFixed(2);
    EXPECT_EQ(CallRecorder::Count("Host.TriggerEnter(Ball)"), 1);
    EXPECT_EQ(CallRecorder::Count("Host.TriggerStay(Ball)"), 1);
    // Moving the host carries the sensor away: an exit.
    host->Transform()->SetPosition(Vector3(10, 0, 0));
    StepFixed(2);
    EXPECT_EQ(CallRecorder::Count("Host.TriggerExit(Ball)"), 1);
}

TEST_F(TriggerEvents, FlippingTheTriggerFlagEndsOneKindOfPairAndStartsTheOther) {
    Floor();
    GameObject* box = DynamicBox("Box", Vector3(0, 0.5f, 0));
    box->AddComponent<CallRecorder>();
    StepFixed(20);
    ASSERT_EQ(CallRecorder::Count("Box.CollisionEnter(Floor)"), 1);
    box->GetComponent<BoxCollider>()->SetIsTrigger(true);
    CallRecorder::Clear();
    StepFixed(5);
    // No longer held up, the box sinks into the floor it now only senses.
    EXPECT_EQ(Story("Box"), (std::vector<std::string>{"CollisionExit(Floor)", "TriggerEnter(Floor)", "Stay x4"}));
    EXPECT_LT(box->Transform()->Position().y, 0.45f);
}
