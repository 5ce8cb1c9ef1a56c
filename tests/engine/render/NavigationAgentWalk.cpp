// The navigation agent stand-in walks straight to its destination in the horizontal plane at its speed, turning at
// its angular speed, and stops there (or at its stopping distance).

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/NavigationAgent.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Vector3;
using engine::render::NavigationAgent;

namespace {

// Places an agent with Make, gives it a destination and advances whole frames with Step, then
// reads its position, heading and remaining distance. Thirty frames are half a second, so the
// expected values follow from speed times time.
class NavigationAgentWalk : public testsupport::EngineTest {
protected:
    NavigationAgent* Make(const Vector3& at) {
        GameObject* go = GameObject::Create("Walker");
        go->Transform()->SetPosition(at);
        return go->AddComponent<NavigationAgent>();
    }
};

TEST_F(NavigationAgentWalk, WalksStraightAtItsSpeedAndArrivesExactly) {
    NavigationAgent* agent = Make({0, 1, 0});
    agent->SetSpeed(6);
    // The height 5 is replaced by the agent's own 1, which leaves an offset of (3, 0, 4) and a
    // distance of exactly 5.
    ASSERT_TRUE(agent->SetDestination({3, 5, 4}));
    EXPECT_EQ(agent->Destination(), Vector3(3, 1, 4)) << "kept at the agent's height";
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 5.0f);
    Step(30);  // 0.5 s at 6 per second: 3 of 5
    EXPECT_NEAR(agent->RemainingDistance(), 2.0f, 1e-3f);
    const Vector3 p = agent->Transform()->Position();
    EXPECT_NEAR(p.x / p.z, 0.75f, 1e-4f) << "on the straight line";
    EXPECT_FLOAT_EQ(p.y, 1.0f);
    EXPECT_NEAR(agent->Velocity().Magnitude(), 6.0f, 1e-3f);
    // Another half second would cover 3 units but only 2 remain, so the last move must be cut
    // short to land exactly on the destination.
    Step(30);
    EXPECT_EQ(agent->Transform()->Position(), Vector3(3, 1, 4));
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());
}

TEST_F(NavigationAgentWalk, TurnsTowardsItsWayAtItsAngularSpeed) {
    NavigationAgent* agent = Make({0, 0, 0});
    agent->SetAngularSpeed(90);
    agent->SetDestination({10, 0, 0});  // +X: a quarter turn from +Z
    // Half a second at 90 degrees per second gives 45.
    Step(30);
    EXPECT_NEAR(agent->Transform()->EulerAngles().y, 45.0f, 0.1f);
    // One more second allows 90 degrees while only 45 are left, so the turn must end at the
    // heading without overshooting.
    Step(60);
    EXPECT_NEAR(agent->Transform()->EulerAngles().y, 90.0f, 0.1f);
}

TEST_F(NavigationAgentWalk, StopsAtTheStoppingDistanceAndWhenStopped) {
    NavigationAgent* agent = Make({0, 0, 0});
    agent->SetStoppingDistance(1);
    agent->SetDestination({0, 0, 3});
    Step(120);
    EXPECT_NEAR(agent->RemainingDistance(), 1.0f, 1e-4f);
    // The agent rests at z = 2, one unit short of 3. The new destination is far enough to move it
    // again, so staying at 2 is due to the stop.
    agent->SetDestination({0, 0, 10});
    agent->SetIsStopped(true);
    Step(10);
    EXPECT_NEAR(agent->Transform()->Position().z, 2.0f, 1e-4f);
}

TEST_F(NavigationAgentWalk, ADisabledAgentRefusesADestination) {
    NavigationAgent* agent = Make({0, 0, 0});
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({1, 0, 1}));
    EXPECT_FALSE(agent->HasPath());
}

} // namespace
