// Keeping an object with a target, and sending a stray object home.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/lifetime/AttachBehaviour.h"
#include "framework/lifetime/ResetPosition.h"
#include "support/EngineTest.h"

namespace {

// Places objects, runs frames with Step and reads the transforms back. Both components do their
// work during frames, so the order matters: the target must be set before the first Step, which
// fixes the offset, and a body must have had a frame at its home before it is moved away.
class Attachments : public testsupport::EngineTest {};

TEST_F(Attachments, TheOffsetIsTakenBetweenWorldPositionsAndAppliedToLocalOnes) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // The parent stands at x 100 so that the target's world and local positions differ; with a
    // parent at the origin, mixing up the two would go unnoticed.
    parent->Transform()->SetPosition(engine::Vector3(100, 0, 0));
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->Transform()->SetParent(parent->Transform(), false);
    target->Transform()->SetLocalPosition(engine::Vector3(1, 0, 0));  // world (101, 0, 0)
    engine::GameObject* follower = engine::GameObject::Create("Follower");
    follower->Transform()->SetPosition(engine::Vector3(103, 2, 0));
    auto* attach = follower->AddComponent<AttachBehaviour>();
    attach->target = target->Transform();
    Step(1);
    // World positions give (103, 2, 0) - (101, 0, 0) = (2, 2, 0).
    EXPECT_EQ(attach->vOffset, engine::Vector3(2, 2, 0));
    // Deliberate: local = target local + offset, so the top-level follower lands at (3, 2, 0).
    EXPECT_EQ(follower->Transform()->LocalPosition(), engine::Vector3(3, 2, 0));
    // The offset is kept, not taken again: (5, 1, 0) + (2, 2, 0) = (7, 3, 0). The follower now
    // stands at (3, 2, 0), so a fresh offset would be far off.
    target->Transform()->SetLocalPosition(engine::Vector3(5, 1, 0));
    Step(1);
    EXPECT_EQ(follower->Transform()->LocalPosition(), engine::Vector3(7, 3, 0));
}

TEST_F(Attachments, WithoutTargetNothingMoves) {
    engine::GameObject* follower = engine::GameObject::Create("Follower");
    follower->Transform()->SetPosition(engine::Vector3(3, 0, 0));
    follower->AddComponent<AttachBehaviour>();
    Step(2);
    EXPECT_EQ(follower->Transform()->Position(), engine::Vector3(3, 0, 0));
}

TEST_F(Attachments, AnObjectIsSentHomeFromItsResetDistanceOn) {
    struct Case {
        engine::Vector3 move;
        bool reset;
    };
    // The distance is the straight-line length, not a check per axis: (3, 4, 0) has length 5 and
    // resets although neither part reaches 5. The negative move shows that direction does not
    // matter.
    const Case cases[] = {
        {{4.99f, 0, 0}, false},
        {{5, 0, 0}, true},  // exactly the default distance
        {{3, 4, 0}, true},
        {{0, -12, 0}, true},
    };
    for (const Case& c : cases) {
        engine::GameObject* body = engine::GameObject::Create("Body");
        body->Transform()->SetPosition(engine::Vector3(1, 1, 1));
        body->Transform()->SetRotation(engine::Quaternion::Euler(0, 45, 0));
        body->AddComponent<ResetPosition>();
        Step(1);
        body->Transform()->SetPosition(engine::Vector3(1, 1, 1) + c.move);
        // The turn from 45 to 90 degrees is there to tell a reset of the position from a reset of
        // the whole pose, which would bring 45 back.
        body->Transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
        Step(1);
        EXPECT_EQ(body->Transform()->Position() == engine::Vector3(1, 1, 1), c.reset);
        EXPECT_NEAR(body->Transform()->EulerAngles().y, 90.0f, 0.01f);  // the rotation is left alone
    }
}

} // namespace
