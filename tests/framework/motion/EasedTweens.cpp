// The eased tweens on the motion base: their curves (the exponent applies twice), delays, the "keep" value -1,
// freezing without end actions, end actions and the one-shot end callback.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkFixture.h"
#include "framework/motion/AnchoredTranslateBehaviour.h"
#include "framework/motion/ScaleBehaviour.h"

namespace {

// Runs ScaleBehaviour and AnchoredTranslateBehaviour frame by frame and compares their poses with
// values worked out from the easing curve. A test starts a tween through ON, which takes the
// target, duration, exponent and delay, and for the scale tween an end action as well. Step then
// advances the engine by frames of 1/60 s, so 30 frames are half of a 1-second tween and 61 leave
// one spare frame for the landing. Probes record callbacks with their frame, and Ref handles show
// whether a component or object still exists.
constexpr float kPi = 3.1415927f;

// Compares axis by axis, so a failure shows which one is off. A tolerance of 0 demands equal
// values, which the tests use where a pose must not have moved.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class EasedTweens : public testsupport::EngineTest {
protected:
    // Gives a fresh object per call, so the cases of a loop don't share tween state. Its scale
    // starts at (1, 1, 1), the start value that the expected poses below are built on.
    ScaleBehaviour* MakeScale() {
        engine::GameObject* object = engine::GameObject::Create("Icon");
        return object->AddComponent<ScaleBehaviour>();
    }
};

TEST_F(EasedTweens, ScaleFollowsTheTwiceAppliedExponentCurve) {
    // e = sin((t^P)^P * pi/2), with P = 1 using sin(t * pi/2); power 0 reaches the target on the first step.
    struct Case {
        float power;
        int frames;  // of a 1-second tween
        float eased;
    };
    // Worked for power 2 at 30 frames: t = 0.5, t^2 = 0.25, squared again 0.0625, and sin(0.0625 *
    // pi/2) is about 0.098. For power 0, t^0 is 1 from the first frame on, so the sine is already
    // 1.
    const Case cases[] = {
        {2.0f, 30, std::sin(0.0625f * kPi / 2.0f)},  // about 0.098 half-way
        {2.0f, 45, std::sin(std::pow(0.75f, 4.0f) * kPi / 2.0f)},
        {1.0f, 30, std::sin(0.5f * kPi / 2.0f)},
        {3.0f, 48, std::sin(std::pow(0.8f, 9.0f) * kPi / 2.0f)},
        {0.0f, 1, 1.0f},
        {2.0f, 61, 1.0f},  // lands exactly on the target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "power " << c.power << " frames " << c.frames);
        ScaleBehaviour* scale = MakeScale();
        scale->fPower = c.power;
        // The exponent is passed as -1 so that the fPower set just before stays in force; a real
        // value here would replace it.
        scale->ON(engine::Vector3(3, 5, 1), 1.0f, -1.0f, -1.0f, MotionEndAction::NOTHING);
        Step(c.frames);
        const engine::Vector3 from(1, 1, 1);
        // For power 2 half-way, x is 1 + 2 * 0.098 = 1.196 and y is 1 + 4 * 0.098 = 1.392, while z
        // stays 1 because start and target agree.
        ExpectNear(scale->Transform()->LocalScale(), from + (engine::Vector3(3, 5, 1) - from) * c.eased, 2e-4f);
    }
}

TEST_F(EasedTweens, AFreshComponentIsDisabledAndKeepsEveryValueForMinusOne) {
    ScaleBehaviour* scale = MakeScale();
    EXPECT_FALSE(scale->Enabled());
    EXPECT_FALSE(scale->IsAction());
    // With -1 for duration, exponent and delay, the component's own defaults show through: speed
    // 1, exponent 2 and no delay.
    scale->ON(engine::Vector3(2, 2, 2), -1.0f, -1.0f, -1.0f, MotionEndAction::NOTHING);
    EXPECT_TRUE(scale->IsAction());
    EXPECT_FLOAT_EQ(scale->fSpeed, 1.0f);
    EXPECT_FLOAT_EQ(scale->fPower, 2.0f);
    EXPECT_FLOAT_EQ(scale->delay, 0.0f);
    Step(58);
    EXPECT_TRUE(scale->IsAction());
    Step(3);
    EXPECT_FALSE(scale->IsAction());  // a 1-second tween
    ExpectNear(scale->Transform()->LocalScale(), engine::Vector3(2, 2, 2));

    // Values set by an earlier call stay for the next call that passes -1.
    scale->ON(engine::Vector3(1, 1, 1), 0.5f, 3.0f, 0.25f, MotionEndAction::NOTHING);
    scale->ON(engine::Vector3(1, 1, 1), -1.0f, -1.0f, -1.0f, MotionEndAction::NOTHING);
    // Speed is the reciprocal of the duration: 0.5 s gives 1 / 0.5 = 2, and the second call leaves
    // it alone.
    EXPECT_FLOAT_EQ(scale->fSpeed, 2.0f);
    EXPECT_FLOAT_EQ(scale->fPower, 3.0f);
    EXPECT_FLOAT_EQ(scale->delay, 0.25f);
}

TEST_F(EasedTweens, PlayWithDurationZeroShowsTheTargetWithoutEnding) {
    std::vector<fwtest::Call> calls;
    fwtest::CallProbe* probe = fwtest::MakeProbe(calls);
    ScaleBehaviour* scale = MakeScale();
    scale->SetCallback(probe->A(), nullptr, nullptr);
    // A duration of 0 differs from -1: the pose is set inside ON itself and no tween starts.
    // Neither the DESTROY passed here nor the callback takes effect, so a caller can't rely on
    // this form for clean-up or notification.
    scale->ON(engine::Vector3(4, 4, 4), 0.0f, -1.0f, -1.0f, MotionEndAction::DESTROY);
    ExpectNear(scale->Transform()->LocalScale(), engine::Vector3(4, 4, 4));
    EXPECT_FALSE(scale->Enabled());
    EXPECT_EQ(scale->endAction, MotionEndAction::NOTHING);  // untouched
    engine::Ref<engine::GameObject> object = scale->GameObject();
    Step(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(object);
    EXPECT_FALSE(scale->IsGone());
}

// The delay runs 0.04, 0.023, 0.007, -0.01 over three frames. The 0.01 s of overshoot is not
// credited to the tween, so fTime is still 0 and the first 1/60 is added on the fourth frame.
TEST_F(EasedTweens, TheFrameThatUsesUpTheDelayDoesNotAdvance) {
    ScaleBehaviour* scale = MakeScale();
    scale->ON(engine::Vector3(2, 2, 2), 1.0f, 1.0f, 0.04f, MotionEndAction::NOTHING);
    Step(3);  // 0.04 s of delay: the third frame takes it below 0
    EXPECT_LT(scale->delay, 0.0f);
    EXPECT_FLOAT_EQ(scale->fTime, 0.0f);
    ExpectNear(scale->Transform()->LocalScale(), engine::Vector3(1, 1, 1), 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(scale->fTime, 1.0f / 60.0f);
}

TEST_F(EasedTweens, AnUnscaledTweenRunsWhileTheGameIsPausedAndAScaledOneWaits) {
    for (const bool unscaled : {true, false}) {
        SCOPED_TRACE(unscaled);
        ScaleBehaviour* scale = MakeScale();
        scale->unscaleDeltaTime = unscaled;
        // Delay and duration add up to 0.75 s, or 45 frames, well inside the 60 stepped below. The
        // unscaled tween therefore has to count both in unscaled time to finish, while the scaled
        // one never leaves its delay.
        scale->ON(engine::Vector3(2, 2, 2), 0.5f, 1.0f, 0.25f, MotionEndAction::NOTHING);
        engine::Time::SetTimeScale(0.0f);
        Step(60);
        EXPECT_EQ(scale->IsAction(), !unscaled);
        if (unscaled) ExpectNear(scale->Transform()->LocalScale(), engine::Vector3(2, 2, 2));
        else ExpectNear(scale->Transform()->LocalScale(), engine::Vector3(1, 1, 1));
        // The time scale is global, so it goes back to 1 before the next case builds its tween.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(EasedTweens, CencelFreezesWithoutEndActionsAndAnEnableResumes) {
    std::vector<fwtest::Call> calls;
    fwtest::CallProbe* probe = fwtest::MakeProbe(calls);
    ScaleBehaviour* scale = MakeScale();
    scale->SetCallback(probe->A(), nullptr, nullptr);
    scale->ON(engine::Vector3(3, 3, 3), 1.0f, 1.0f, -1.0f, MotionEndAction::DESTROY);
    Step(30);
    scale->Cencel();
    const float frozen = scale->fTime;
    const engine::Vector3 pose = scale->Transform()->LocalScale();
    // Half of the tween is left, 30 frames, so 90 would be more than enough to finish it and
    // destroy the object if Cencel had not stopped it.
    Step(90);
    EXPECT_FLOAT_EQ(scale->fTime, frozen);
    ExpectNear(scale->Transform()->LocalScale(), pose, 0.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(scale->GameObject()->ActiveSelf());
    EXPECT_FALSE(scale->IsGone());

    // Resumed, it ends from the stored progress and then runs its end action.
    engine::Ref<ScaleBehaviour> tween = scale;
    // Enabling continues from the stored fTime, whereas another ON would start over. About 30
    // frames remain, so 40 reach the end.
    scale->SetEnabled(true);
    Step(40);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(tween);
}

TEST_F(EasedTweens, EndActionsRemoveTheTweenOrItsObjectAndTheCallbackStillRunsOnce) {
    struct Case {
        MotionEndAction action;
        bool componentGone;
        bool objectGone;
    };
    const Case cases[] = {
        {MotionEndAction::NOTHING, false, false},
        {MotionEndAction::COMPONENT_DESTROY, true, false},
        {MotionEndAction::DESTROY, true, true},
        {MotionEndAction::END, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        std::vector<fwtest::Call> calls;
        fwtest::CallProbe* probe = fwtest::MakeProbe(calls);
        ScaleBehaviour* scale = MakeScale();
        // Both handles are taken before stepping, because the raw pointers can't be used once the
        // end action has destroyed what they point to.
        engine::Ref<engine::GameObject> object = scale->GameObject();
        engine::Ref<ScaleBehaviour> tween = scale;
        scale->SetCallback(probe->A(), engine::Box::Of(7), nullptr);
        scale->ON(engine::Vector3(2, 2, 2), 0.24f, 1.0f, -1.0f, c.action);
        const int start = engine::Time::FrameCount();
        Step(20);
        ASSERT_EQ(calls.size(), 1u);
        // 0.24 s is 14.4 frames, so progress first passes 1 on the 15th frame. The callback runs
        // in that frame even when the end action destroys the object.
        EXPECT_EQ(calls[0].frame, start + 15);  // the same frame as the end
        EXPECT_EQ(engine::Box::As<std::int32_t>(calls[0].w), 7);
        EXPECT_EQ(!tween, c.componentGone);
        EXPECT_EQ(!object, c.objectGone);
        // The second run applies to NOTHING and END, the two actions that leave the component in
        // place.
        if (tween) {
            EXPECT_FALSE(tween->Enabled());
            // The callback was used up: a new tween ends without one.
            tween->ON(engine::Vector3(1, 1, 1), 0.24f, 1.0f, -1.0f, MotionEndAction::NOTHING);
            Step(20);
            EXPECT_EQ(calls.size(), 1u);
        }
    }
}

// At the end of a tween the callback runs first and the component is disabled afterwards. A
// restart from inside the callback therefore sets its values but is switched off again, so a
// follow-up tween on the same component can't be chained this way.
TEST_F(EasedTweens, ACallbackThatRestartsTheTweenIsUndoneByTheFinalDisable) {
    ScaleBehaviour* scale = MakeScale();
    std::vector<fwtest::Call> calls;
    fwtest::CallProbe* probe = fwtest::MakeProbe(calls);
    probe->during = [&](const std::string&) {
        scale->ON(engine::Vector3(5, 5, 5), 1.0f, -1.0f, -1.0f, MotionEndAction::NOTHING);
    };
    scale->SetCallback(probe->A(), nullptr, nullptr);
    scale->ON(engine::Vector3(2, 2, 2), 0.24f, -1.0f, -1.0f, MotionEndAction::NOTHING);
    Step(20);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(scale->Enabled());
    EXPECT_FLOAT_EQ(scale->fTime, 0.0f);  // the restart set up a new tween that never runs
}

// IsAction also takes the object's activity into account here, so it can be false while the
// component is still enabled.
TEST_F(EasedTweens, ATweenOnAnInactiveObjectDoesNotCountAsRunning) {
    ScaleBehaviour* scale = MakeScale();
    scale->ON(engine::Vector3(2, 2, 2), 1.0f, -1.0f, -1.0f, MotionEndAction::NOTHING);
    scale->GameObject()->SetActive(false);
    EXPECT_TRUE(scale->Enabled());
    EXPECT_FALSE(scale->IsAction());
}

// The component holds one callback, not a list: B replaces A. An empty callback leaves the stored
// one in place, so passing one is no way to clear it.
TEST_F(EasedTweens, ALaterCallbackReplacesTheStoredOne) {
    std::vector<fwtest::Call> calls;
    fwtest::CallProbe* probe = fwtest::MakeProbe(calls);
    ScaleBehaviour* scale = MakeScale();
    scale->SetCallback(probe->A(), nullptr, nullptr);
    scale->SetCallback(probe->B(), nullptr, nullptr);
    scale->SetCallback(engine::Callback(), nullptr, nullptr);  // ignored
    scale->ON(engine::Vector3(2, 2, 2), 0.24f, -1.0f, -1.0f, MotionEndAction::NOTHING);
    Step(20);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "B");
}

TEST_F(EasedTweens, AnchoredTweenMovesXAndYOnTheSameCurveAndLeavesZ) {
    // The second argument gives the object a RectTransform, which the anchored tween needs; the
    // cast below confirms it before use.
    engine::GameObject* object = engine::GameObject::Create("Panel", true);
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(object->Transform());
    ASSERT_NE(rect, nullptr);
    rect->SetAnchoredPosition3D(engine::Vector3(10, 20, 7));
    auto* move = object->AddComponent<AnchoredTranslateBehaviour>();
    EXPECT_FALSE(move->Enabled());
    move->ON(engine::Vector2(110, -80), 1.0f, -1.0f, -1.0f);
    // Start and target are stored with z = 0 although the panel sits at z = 7. The tween therefore
    // must not write z back, or the panel would lose its depth.
    ExpectNear(move->vFrom, engine::Vector3(10, 20, 0));
    ExpectNear(move->vTo, engine::Vector3(110, -80, 0));
    Step(30);
    // The default exponent 2 applies twice as in the scale tween, giving about 0.098: x goes to
    // about 19.8 and y to about 10.2.
    const float eased = std::sin(0.0625f * kPi / 2.0f);
    EXPECT_NEAR(rect->AnchoredPosition().x, 10.0f + 100.0f * eased, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 20.0f - 100.0f * eased, 1e-3f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition3D().z, 7.0f);
    Step(31);
    EXPECT_NEAR(rect->AnchoredPosition().x, 110.0f, 1e-4f);
    EXPECT_NEAR(rect->AnchoredPosition().y, -80.0f, 1e-4f);
    EXPECT_FALSE(move->Enabled());
}

TEST_F(EasedTweens, AnchoredTweenOnAPlainTransformIsLoggedOnceAndSkipped) {
    engine::GameObject* object = engine::GameObject::Create("NotInterface");
    auto* move = object->AddComponent<AnchoredTranslateBehaviour>();
    // The capture has to exist before the first ON, since that call logs and the second stays
    // silent.
    engine::Log::Capture log;
    move->ON(engine::Vector2(1, 1), 1.0f, -1.0f, -1.0f);
    move->ON(engine::Vector2(2, 2), 1.0f, -1.0f, -1.0f);
    Step(5);
    EXPECT_EQ(log.Count("AnchoredTranslateBehaviour"), 1u);
    EXPECT_FALSE(move->Enabled());
    ExpectNear(object->Transform()->Position(), engine::Vector3::Zero(), 0.0f);
}

} // namespace
