// The animation controller's state machine: triggers fire one transition and are consumed by it, conditions and
// exit times gate transitions, "Any" transitions come first, Play switches at once, cross-fades blend the pose,
// unknown names do nothing, and a disabled controller leaves its bones alone.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationController.h"
#include "engine/render/ControllerAsset.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Vector3;
using namespace engine::render;

namespace {

// Idle holds the arm at x = 0, Walk at x = 1, Death at x = 5. Walk loops over 1 s; WakeUp lasts 0.5 s and then
// returns to Idle by exit time.
constexpr const char* kController = R"({
  "parameters": [
    {"name": "Death", "type": "Trigger"}, {"name": "Ready", "type": "Bool"},
    {"name": "Move", "type": "Float"}, {"name": "Level", "type": "Int", "default": 2}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": {"length": 1, "loop": true, "curves": [{"path": "Arm", "property": "localPosition.x", "keys": [[0, 0], [1, 0]]}]}},
    {"name": "Walk", "clip": {"length": 1, "loop": true, "curves": [{"path": "Arm", "property": "localPosition.x", "keys": [[0, 1], [1, 1]]}]}},
    {"name": "Death", "clip": {"length": 1, "curves": [{"path": "Arm", "property": "localPosition.x", "keys": [[0, 5], [1, 5]]}]}},
    {"name": "WakeUp", "clip": {"length": 0.5, "curves": [{"path": "Arm", "property": "localPosition.x", "keys": [[0, 3], [0.5, 3]]}]}},
    {"name": "Aim"}
  ],
  "transitions": [
    {"from": "Any", "to": "Death", "conditions": [{"parameter": "Death"}]},
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Move", "mode": "Greater", "threshold": 0.5}]},
    {"from": "Walk", "to": "Idle", "duration": 0.5, "conditions": [{"parameter": "Move", "mode": "Less", "threshold": 0.5}]},
    {"from": "Idle", "to": "Aim", "conditions": [{"parameter": "Ready"}, {"parameter": "Level", "mode": "Equals", "threshold": 3}]},
    {"from": "WakeUp", "to": "Idle", "exitTime": 1}
  ]
})";

// Each test gets a new figure: a root object with the controller on it and a child named "Arm"
// that the clips' curves move. A test sets parameters or calls Play, runs frames with Step, then
// reads the state's name and the arm's x. The frame counts in the tests rest on a step of 1/60 s,
// so changing the step length or a clip length in kController means working them out again.
class AnimationControllerTransitions : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        m_asset = ControllerAsset::FromText(kController, "Humanoid", error);
        // A null asset stops SetUp here with the parser's message, so the controller is not handed
        // a null description.
        ASSERT_TRUE(m_asset) << error;
        GameObject* root = GameObject::Create("Figure");
        m_arm = GameObject::Create("Arm");
        // The curves name their target by the path "Arm" below the controller's object, so the arm
        // has to be a child of the root for any pose to reach it.
        m_arm->Transform()->SetParent(root->Transform());
        m_controller = root->AddComponent<AnimationController>();
        // Only a raw pointer is passed here; m_asset holds the shared pointer that keeps the
        // description alive while the test runs.
        m_controller->SetController(m_asset.get());
    }
    // The clips hold constant values, so x tells which pose was written: 0 for Idle, 1 for Walk, 3
    // for WakeUp, 5 for Death, and something between two of these during a fade.
    float ArmX() const { return m_arm->Transform()->LocalPosition().x; }
    std::string State() const { return m_controller->CurrentState().name; }

    std::shared_ptr<ControllerAsset> m_asset;
    GameObject* m_arm = nullptr;
    AnimationController* m_controller = nullptr;
};

TEST_F(AnimationControllerTransitions, StartsInTheDefaultStateAndWritesItsPose) {
    // None of the three values matches a pose, so an x of 0 after the step can only have been
    // written by Idle's curve, while y keeps its 8.
    m_arm->Transform()->SetLocalPosition({7, 8, 9});
    Step();
    EXPECT_TRUE(m_controller->CurrentState().IsName("Idle"));
    EXPECT_FLOAT_EQ(ArmX(), 0.0f);
    EXPECT_FLOAT_EQ(m_arm->Transform()->LocalPosition().y, 8.0f) << "components no clip animates stay";
    EXPECT_EQ(m_controller->GetInteger("Level"), 2) << "parameters start at their defaults";
}

TEST_F(AnimationControllerTransitions, ATriggerFiresOnceAndIsConsumed) {
    Step();
    m_controller->SetTrigger("Death");
    // Setting the trigger only records it. The state changes in the next Step, which is also where
    // the trigger is consumed.
    EXPECT_TRUE(m_controller->IsTriggerSet("Death"));
    Step();
    EXPECT_EQ(State(), "Death");
    EXPECT_FLOAT_EQ(ArmX(), 5.0f);
    EXPECT_FALSE(m_controller->IsTriggerSet("Death")) << "the transition consumed it";
    // Back to Idle by hand: without a new trigger the "Any" transition stays quiet.
    m_controller->Play("Idle");
    // Had the trigger survived, the first of these steps would take Idle back to Death.
    Step(3);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimationControllerTransitions, AResetTriggerFiresNothing) {
    m_controller->SetTrigger("Death");
    // The reset comes before any step, so no transition gets to see the trigger.
    m_controller->ResetTrigger("Death");
    Step(2);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimationControllerTransitions, AnUnusedTriggerWaitsUntilATransitionTakesIt) {
    // Death is set while Death plays: the "Any" transition does not go to the state already playing, so the
    // trigger stays set until a later state lets it fire.
    m_controller->Play("Death");
    m_controller->SetTrigger("Death");
    // The condition of the "Any" transition holds in both steps, yet neither restarts Death nor
    // uses up the trigger.
    Step(2);
    EXPECT_EQ(State(), "Death");
    EXPECT_TRUE(m_controller->IsTriggerSet("Death"));
    m_controller->Play("Walk");
    // Walk is a different state from Death, so the waiting trigger fires in the first step after
    // Play. Walk's own transition to Idle comes after the "Any" transitions and so cannot get in
    // first.
    Step();
    EXPECT_EQ(State(), "Death");
    EXPECT_FALSE(m_controller->IsTriggerSet("Death"));
}

TEST_F(AnimationControllerTransitions, EveryConditionMustHold) {
    // A condition on a Bool without a mode passes when the value is true, so Ready alone meets one
    // of the two conditions for Aim.
    m_controller->SetBool("Ready", true);
    Step(2);
    EXPECT_EQ(State(), "Idle") << "Level is 2, not 3";
    // Now Ready is true and Level equals 3, so one step is enough. Aim has no clip, which is why
    // only the state's name is checked.
    m_controller->SetInteger("Level", 3);
    Step();
    EXPECT_EQ(State(), "Aim");
}

TEST_F(AnimationControllerTransitions, ACrossFadeBlendsThePoseForItsDuration) {
    // 1 is greater than the threshold 0.5. The Idle to Walk transition gives no duration, so a
    // single step both switches the state and writes Walk's full pose.
    m_controller->SetFloat("Move", 1);
    Step();
    ASSERT_EQ(State(), "Walk");
    EXPECT_FLOAT_EQ(ArmX(), 1.0f);
    m_controller->SetFloat("Move", 0);
    Step();  // the fade starts: 0 s of 0.5 s
    EXPECT_TRUE(m_controller->IsInTransition());
    EXPECT_EQ(State(), "Walk") << "the source state is current while fading";
    // 15 steps of 1/60 s make 0.25 s, half of the 0.5 s fade, so the arm stands halfway between
    // Walk and Idle: 1 * 0.5 + 0 * 0.5 = 0.5. The tolerance allows for rounding in the summed
    // frame times.
    Step(15);  // 0.25 s in
    EXPECT_NEAR(ArmX(), 0.5f, 1e-3f);
    // 30 steps after the start the fade is complete. Only now does CurrentState report the target,
    // and Walk no longer has a share in the pose.
    Step(15);  // 0.5 s: the fade lands
    EXPECT_FALSE(m_controller->IsInTransition());
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(ArmX(), 0.0f);
}

TEST_F(AnimationControllerTransitions, AnExitTimeWaitsForTheNormalisedTime) {
    m_controller->Play("WakeUp");
    // An exit time of 1 means one full length of the clip, here 0.5 s or 30 steps. After 29 steps
    // the normalised time is (29/60) / 0.5, about 0.967, so the state has to hold.
    Step(29);  // 29/60 s < 0.5 s
    EXPECT_EQ(State(), "WakeUp");
    EXPECT_LT(m_controller->CurrentState().normalizedTime, 1.0f);
    Step();
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimationControllerTransitions, StatesRunOnScaledTimeTimesSpeed) {
    m_controller->Play("WakeUp");
    engine::Time::SetTimeScale(0);
    // At normal scale 60 steps are a whole second, twice the length of WakeUp, so the state would
    // have been left long before.
    Step(60);
    EXPECT_EQ(State(), "WakeUp") << "no time passes at time scale 0";
    // The time scale is static state of Time and not of the controller, so it is set back before
    // the second half measures the speed alone.
    engine::Time::SetTimeScale(1);
    m_controller->SetSpeed(2);
    // 15 steps of 1/60 s at speed 2 advance the state by 0.5 s, exactly the clip's length. This
    // works only if the frozen steps before added nothing and lost nothing.
    Step(15);  // 0.25 s at double speed
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimationControllerTransitions, UnknownNamesDoNothing) {
    Step();
    m_controller->Play("Fly");
    m_controller->SetTrigger("Jump");
    // The name exists but its type differs. The write is dropped, and reading Ready as a float
    // below gives 0 and not the 1 that was passed.
    m_controller->SetFloat("Ready", 1);  // a bool, not a float
    m_controller->SetBool("Nothing", true);
    EXPECT_FALSE(m_controller->GetBool("Nothing"));
    EXPECT_EQ(m_controller->GetFloat("Ready"), 0.0f);
    Step();
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimationControllerTransitions, ADisabledControllerLeavesTheBonesAlone) {
    Step();
    m_controller->SetEnabled(false);
    m_arm->Transform()->SetLocalPosition({9, 0, 0});
    // Parameters can still be set while the controller is disabled. The trigger is kept, but the
    // five steps neither act on it nor move the arm from 9.
    m_controller->SetTrigger("Death");
    Step(5);
    EXPECT_FLOAT_EQ(ArmX(), 9.0f);
    EXPECT_EQ(State(), "Idle");
    m_controller->SetEnabled(true);
    // The trigger set while disabled is still there, so the first enabled step goes straight to
    // Death.
    Step();
    EXPECT_EQ(State(), "Death");
}

TEST_F(AnimationControllerTransitions, BadDescriptionsAreRefusedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each description is meant to break one rule only, so that the reason found belongs to that
    // rule. The first one, for example, has an exit time, which leaves the missing state B as its
    // only fault.
    const Case cases[] = {
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})", "unknown state"},
        {R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
         "neither conditions nor an exit time"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "X"}]}]})",
         "unknown parameter"},
        {R"({"states": [{"name": "A"}], "defaultState": "Z"})", "unknown default state"},
        {R"({"parameters": [{"name": "P", "type": "Double"}], "states": [{"name": "A"}]})", "unknown parameter type"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ControllerAsset::FromText(c.json, "Bad", error), nullptr) << c.json;
        // Only a part of the message is compared, so the parser may add names or other detail
        // around the reason.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

} // namespace
