// The figure side of the ragdoll: the standing test, the handles that trail their parts while another is held, the
// body parts' optional colliders and the contact rules that need a host.

#include <gtest/gtest.h>

#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/helpers/JointHelperBehaviour.h"
#include "gameplay/ragdoll/HumanoidBehaviour.h"
#include "gameplay/ragdoll/RagdollJointBehaviour.h"

namespace {

using namespace gptest;

class Humanoid : public GameplayTest {};

TEST_F(Humanoid, StandsWithinThirtyDegreesAboutXEitherWayAndUpsideDown) {
    auto* figure = engine::GameObject::Create("Figure")->AddComponent<HumanoidBehaviour>();
    // The limit is inclusive and counts both ways: 330 is the same turn as -30 and stands, while
    // 329 is -31 and does not. A half turn passes as well, so an upside-down figure counts as
    // standing.
    const struct { float angle; bool stands; } cases[] = {
        {0, true}, {30, true}, {31, false}, {90, false}, {180, true}, {270, false}, {329, false}, {330, true},
    };
    for (const auto& c : cases) {
        // Angles beyond a quarter turn read back folded, so set them as turns about x alone.
        figure->Transform()->SetLocalRotation(engine::Quaternion::AngleAxis(c.angle, engine::Vector3::Right()));
        EXPECT_EQ(figure->IsSelfStand(), c.stands) << c.angle;
    }
}

class Handles : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        root = engine::GameObject::Create("Figure");
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* bone = Child(root, ("Bone" + std::to_string(i)).c_str());
            // The parts sit at heights 0.5, 1 and 1.5, away from the handles, which start at the
            // figure's origin. A handle found at its part's position must therefore have been
            // moved there.
            bone->Transform()->SetLocalPosition({0, 0.5f * static_cast<float>(i + 1), 0});
            parts.push_back(bone->AddComponent<JointBehaviour>());
        }
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* handle = Child(root, ("Handle" + std::to_string(i)).c_str());
            auto* helper = handle->AddComponent<JointHelperBehaviour>();
            // The fourth handle gets no part, to cover a handle with nothing to trail.
            if (i < 3) helper->m_target = parts[static_cast<std::size_t>(i)];
            handles.push_back(helper);
        }
        handles[2]->allowRagdoll = false;
        // The figure component comes last, when all handles already exist below the root, so that
        // it can gather them into m_helpers.
        figure = root->AddComponent<HumanoidBehaviour>();
        Step();
    }
    engine::GameObject* root = nullptr;
    std::vector<JointBehaviour*> parts;
    std::vector<JointHelperBehaviour*> handles;
    HumanoidBehaviour* figure = nullptr;
};

TEST_F(Handles, HoldingOneHandleMakesTheOthersTrailSkippingThoseThatMayNotOrHaveNoPart) {
    ASSERT_EQ(figure->m_helpers.size(), 4u);
    // With no handle held, none may start to trail.
    figure->Ragdoll(nullptr);
    for (auto* h : handles) EXPECT_EQ(h->GetComponent<RagdollJointBehaviour>(), nullptr);

    figure->Ragdoll(handles[0]);
    EXPECT_EQ(handles[0]->GetComponent<RagdollJointBehaviour>(), nullptr) << "the held one";
    auto* trailing = handles[1]->GetComponent<RagdollJointBehaviour>();
    ASSERT_NE(trailing, nullptr);
    EXPECT_TRUE(trailing->Enabled());
    EXPECT_FALSE(handles[1]->Enabled()) << "a trailing handle is off";
    // The handle is placed on its part within the Ragdoll call itself, as no frame has run yet.
    EXPECT_EQ(handles[1]->Transform()->Position(), parts[1]->GetPosition());
    EXPECT_EQ(handles[2]->GetComponent<RagdollJointBehaviour>(), nullptr) << "trailing not allowed";
    EXPECT_EQ(handles[3]->GetComponent<RagdollJointBehaviour>(), nullptr) << "no part to trail";
    Step(5);

    // Reset switches the trailing component off and the handle back on, but leaves the component
    // on the object for the next drag.
    figure->RagdollReset();
    EXPECT_TRUE(handles[1]->Enabled());
    EXPECT_FALSE(trailing->Enabled());
    // A second drag must find the component left by the first. Adding a new one each time would
    // make several of them move the same handle.
    figure->Ragdoll(handles[0]);
    EXPECT_EQ(handles[1]->GameObject()->GetComponents<RagdollJointBehaviour>().size(), 1u) << "re-enabled, not added again";
}

TEST_F(Handles, APartWhoseHandleDoesNotMoveKeepsItsShake) {
    figure->Ragdoll(handles[0]);
    auto* trailing = handles[1]->GetComponent<RagdollJointBehaviour>();
    Step(3);
    // The part has not moved since the drag began, so no drift arises and the shake stays at its
    // starting value of 0.
    EXPECT_EQ(trailing->fShake, 0.0f);
    EXPECT_EQ(trailing->vLastJoint, parts[1]->GetPosition());
}

TEST_F(Humanoid, APartAddsASphereColliderOnlyWhenAllowedAndHasNone) {
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    plain->AddComponent<JointBehaviour>();
    EXPECT_EQ(plain->GetComponent<engine::physics::Collider>(), nullptr);

    engine::GameObject* allowed = engine::GameObject::Create("Allowed");
    // The collider is decided when the part becomes active, so allowCollider has to be set while
    // the object is still inactive.
    allowed->SetActive(false);
    allowed->AddComponent<JointBehaviour>()->allowCollider = true;
    allowed->SetActive(true);
    auto* sphere = allowed->GetComponent<engine::physics::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->Radius(), 0.25f);
}

TEST_F(Humanoid, APartOfAFigureWithoutHostIgnoresTriggersAndHurdlesDuringPlay) {
    MakeRoot();
    auto* stage = MakeStage();
    Figure figure = MakeFigure({0, 0, 0});
    Step();
    // Triggers count only during play, so the stage must be started first or the check below would
    // pass for the wrong reason.
    stage->OnStart();
    auto* part = figure.bodies[1]->GameObject()->GetComponent<JointBehaviour>();
    ASSERT_NE(part, nullptr);
    engine::physics::Collider& any = *figure.hitBox;
    // The contact hooks are called directly, so any collider will do. On a part of the player's
    // figure this same call would clear the stage.
    part->OnTriggerEnter(any);
    part->OnCollisionEnter(engine::physics::Collision());
    EXPECT_TRUE(stage->IsPlay());
    // A host's part writes its position here in FixedUpdate. An unchanged value after three frames
    // shows that the step returned before that point.
    const engine::Vector3 before = part->vLastPosition;
    Step(3);
    EXPECT_EQ(part->vLastPosition, before) << "no host: the whole physics step is skipped";
}

} // namespace
