// The navigation wrapper detaches its object at its first frame, walks to a destination and raises its arrival
// once; the rigid-body wrapper snapshots its pose at creation, adds a body without gravity on demand and puts the
// object back while removing the body.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/NavigationAgent.h"
#include "framework/settings/AgentBehaviour.h"
#include "framework/settings/RigidbodyBehaviour.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;

// Drives two wrappers, each of which steers an engine component on its own object or below it, and
// reads the outcome from positions, enabled flags and the arrival count. The agent tests share a
// walker placed under a displaced parent. The wrapper's first frame already detaches the walker
// and raises an arrival, so tests that walk or jump take one step before they give orders. The
// rigid-body tests build their own objects, because the pose held by that wrapper depends on when
// it is added.
class AgentWrapper : public testsupport::EngineTest {
protected:
    engine::GameObject* home = nullptr;
    engine::GameObject* walker = nullptr;
    engine::render::NavigationAgent* agent = nullptr;
    AgentBehaviour* wrapper = nullptr;
    int arrivals = 0;

    void SetUp() override {
        EngineTest::SetUp();
        home = engine::GameObject::Create("Home");
        home->Transform()->SetPosition({2, 0, 0});
        walker = engine::GameObject::Create("Walker");
        walker->Transform()->SetParent(home->Transform(), false);
        // One unit from a parent standing at x = 2 makes world x = 3, the value that has to
        // survive the detaching.
        walker->Transform()->SetLocalPosition({1, 0, 0});
        agent = walker->AddComponent<engine::render::NavigationAgent>();
        agent->SetSpeed(6.0f);
        wrapper = walker->AddComponent<AgentBehaviour>();
        wrapper->OnArrive = [this] { ++arrivals; };
    }
};

TEST_F(AgentWrapper, AtItsFirstFrameItLeavesItsParentAndAnAgentWithNoWayArrivesAtOnce) {
    EXPECT_EQ(wrapper->Agent(), agent);
    Step();
    EXPECT_EQ(walker->Transform()->Parent(), nullptr);
    // The former parent is remembered after the detach, since enabling the wrapper later jumps to
    // it.
    EXPECT_EQ(wrapper->m_parent.Get(), home->Transform());
    EXPECT_FLOAT_EQ(walker->Transform()->Position().x, 3.0f) << "the world position is kept";
    EXPECT_EQ(arrivals, 1) << "deliberate: the destination of an agent without a way is where it stands";
    // Arriving switches off the wrapper but not the agent, so a later destination can still be
    // accepted.
    EXPECT_FALSE(wrapper->Enabled());
    EXPECT_TRUE(agent->Enabled());
}

TEST_F(AgentWrapper, ItWalksToItsDestinationAndArrivesOnce) {
    Step();
    // The way from (3, 0, 0) is 3 units, at least half a second at speed 6, or 30 frames of 1/60
    // s. Ten steps are therefore too few, and the 60 after them are enough.
    wrapper->ON({3, 0, 3});
    EXPECT_TRUE(wrapper->Enabled());
    Step(10);
    EXPECT_EQ(arrivals, 1);
    Step(60);
    EXPECT_EQ(arrivals, 2);
    EXPECT_FALSE(wrapper->Enabled());
    EXPECT_NEAR(Vector3::Distance(wrapper->GetPosition(), {3, 0, 3}), 0.0f, 0.01f);
    Step(10);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(AgentWrapper, EnablingItJumpsToItsFormerParentAndADisabledAgentTakesNoDestination) {
    Step();
    wrapper->Inactive();
    EXPECT_FALSE(agent->Enabled());
    EXPECT_FALSE(wrapper->Is());
    // The wrapper is already off at this point, so its staying off shows that the destination was
    // refused: an accepted one would have enabled it.
    wrapper->ON({9, 0, 9});
    EXPECT_FALSE(wrapper->Enabled());

    // The walker is detached and does not follow this move, so it can stand at (-4, 0, 1) only
    // through the jump made on enabling.
    home->Transform()->SetPosition({-4, 0, 1});
    wrapper->Active();
    EXPECT_TRUE(agent->Enabled());
    EXPECT_NEAR(Vector3::Distance(wrapper->GetPosition(), {-4, 0, 1}), 0.0f, 1e-5f);
    wrapper->Speed(2.5f);
    EXPECT_FLOAT_EQ(agent->Speed(), 2.5f);
}

TEST_F(AgentWrapper, WithoutAnAgentNothingMoves) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<AgentBehaviour>();
    EXPECT_FALSE(bare->Is());
    bare->ON({1, 0, 0});
    bare->Speed(3.0f);
    Step();
    EXPECT_EQ(bare->Agent(), nullptr);
    EXPECT_FLOAT_EQ(bare->GetPosition().x, 0.0f);
}

class RigidbodyWrapper : public testsupport::EngineTest {};

TEST_F(RigidbodyWrapper, ABodyIsAddedWithoutGravityAndRestoreRemovesItAgain) {
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->Transform()->SetPosition({1, 2, 3});
    crate->Transform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));
    // The pose is taken as the wrapper is added, so position and rotation have to be set before
    // this line. No body is looked up or added until Rigidbody() is called.
    auto* wrapper = crate->AddComponent<RigidbodyBehaviour>();
    ASSERT_NE(wrapper->m_state, nullptr);
    EXPECT_FALSE(wrapper->m_rigidbody);

    engine::physics::RigidBody* body = wrapper->Rigidbody();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->UseGravity());
    EXPECT_EQ(wrapper->Rigidbody(), body) << "added once";

    // Moves the crate away from the held pose, so that the restore has a position and a rotation
    // to bring back.
    crate->Transform()->SetPosition({5, 5, 5});
    crate->Transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    wrapper->Restore();
    EXPECT_TRUE(wrapper->m_state->IsSame(crate->Transform()));
    EXPECT_EQ(wrapper->Rigidbody(), body) << "deliberate: the body is removed only at the end of the frame";
    Step();
    EXPECT_EQ(crate->GetComponent<engine::physics::RigidBody>(), nullptr);
}

TEST_F(RigidbodyWrapper, ItWrapsABodyBelowItsObject) {
    engine::GameObject* figure = engine::GameObject::Create("Figure");
    engine::GameObject* hips = engine::GameObject::Create("Hips");
    hips->Transform()->SetParent(figure->Transform());
    // The body exists on the child before the wrapper is added, so Rigidbody() returns it and puts
    // no second one on the figure.
    auto* body = hips->AddComponent<engine::physics::RigidBody>();
    auto* wrapper = figure->AddComponent<RigidbodyBehaviour>();
    EXPECT_EQ(wrapper->Rigidbody(), body);
    EXPECT_EQ(figure->GetComponent<engine::physics::RigidBody>(), nullptr);
}

} // namespace
