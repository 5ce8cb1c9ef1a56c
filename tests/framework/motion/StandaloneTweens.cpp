// The standalone tweens (rotation blends, the position tween) and the constant mover: their easing, delays, the
// exact landing, scaled time only, and the position tween's modes, callback forms and end handling.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Box.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkFixture.h"
#include "framework/motion/MoveBehaviour.h"
#include "framework/motion/QuaternionBehaviour.h"
#include "framework/motion/RotationBehaviour.h"
#include "framework/motion/TranslateBehaviour.h"

namespace {

// Steps the rotation tweens, the position tween and the constant mover through frames of 1/60 s
// and checks the resulting poses against their formulas. ON stores the target and a speed of 1 /
// duration; fTime then grows with scaled time until the tween lands on its target and disables
// itself. TranslateBehaviour additionally raises onTranslate as it moves, and at its end may
// destroy its object and run a stored callback. Several tests set fields or parents before ON,
// because ON reads the start position and mode at the time of the call.
constexpr float kPi = 3.1415927f;

// The tests pass a tolerance of 0 where a tween must land on the target itself or must not have
// moved.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One angle in degrees is enough to compare poses here, because the targets measured with it turn
// about Y alone.
float TurnAboutY(const engine::Quaternion& q) { return q.EulerAngles().y; }

class StandaloneTweens : public testsupport::EngineTest {};

// The exponent applies once here, unlike in the scale tween: t = 0.5 gives 0.5^2 = 0.25, and
// sin(0.25 * pi/2) is about 0.383.
TEST_F(StandaloneTweens, RotationBlendsEaseOnceAndLandExactly) {
    // Both rotation tweens blend with sin(t^2 * pi/2): about 0.383 of the way half-way through.
    const float eased = std::sin(0.25f * kPi / 2.0f);
    const engine::Quaternion target = engine::Quaternion::Euler(0, 80, 0);
    // The expected pose goes through the same kind of quaternion blend with the eased weight.
    // Taking 0.383 * 80 degrees instead would be slightly off, as a Lerp doesn't turn at an even
    // rate.
    const engine::Quaternion halfway = engine::Quaternion::Lerp(engine::Quaternion::Identity(), target, eased);

    auto* quaternion = engine::GameObject::Create("Q")->AddComponent<QuaternionBehaviour>();
    EXPECT_FALSE(quaternion->Enabled());
    quaternion->ON(target, 1.0f);
    auto* rotation = engine::GameObject::Create("R")->AddComponent<RotationBehaviour>();
    rotation->ON(target, 1.0f, 0.0f);
    Step(30);
    EXPECT_NEAR(TurnAboutY(quaternion->Transform()->LocalRotation()), TurnAboutY(halfway), 0.01f);
    EXPECT_NEAR(TurnAboutY(rotation->Transform()->LocalRotation()), TurnAboutY(halfway), 0.01f);
    Step(31);
    // Comparing the four components, not an angle, shows that the last frame sets the target and
    // doesn't stop at a nearby blend.
    for (engine::Transform* t : {quaternion->Transform(), rotation->Transform()}) {
        const engine::Quaternion q = t->LocalRotation();
        EXPECT_FLOAT_EQ(q.x, target.x);
        EXPECT_FLOAT_EQ(q.y, target.y);
        EXPECT_FLOAT_EQ(q.z, target.z);
        EXPECT_FLOAT_EQ(q.w, target.w);
    }
    EXPECT_FALSE(quaternion->Enabled());
    EXPECT_FALSE(rotation->Enabled());
}

TEST_F(StandaloneTweens, ABlendTowardsTheNegatedRotationStaysARotation) {
    // q and -q are the same turn; the blend takes the shorter arc, so the pose never passes through zero.
    const engine::Quaternion q = engine::Quaternion::Euler(10, 30, 0);
    // Blended component by component without a sign flip, q and -q cancel to zero at weight 0.5,
    // and normalising that gives no valid rotation. With this easing the weight passes 0.5 near t
    // = 0.58, about frame 17 of 30.
    const engine::Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    auto* quaternion = engine::GameObject::Create("Q")->AddComponent<QuaternionBehaviour>();
    quaternion->Transform()->SetLocalRotation(q);
    quaternion->ON(negated, 0.5f);
    // Checks after each frame because a bad pose would appear only around the middle; the final
    // pose alone would not show it.
    for (int frame = 0; frame < 31; ++frame) {
        Step(1);
        const engine::Quaternion pose = quaternion->Transform()->LocalRotation();
        ASSERT_FALSE(std::isnan(pose.x) || std::isnan(pose.y) || std::isnan(pose.z) || std::isnan(pose.w));
        EXPECT_LT(engine::Quaternion::Angle(pose, q), 0.01f);
    }
}

// RotationBehaviour stays enabled at creation and decides in its first frame: without a target it
// disables itself, with one it runs even though ON was never called. A target assigned directly to
// qTo therefore has to be in place before that frame.
TEST_F(StandaloneTweens, RotationTweenStopsAtStartWithoutATargetAndOtherwiseRuns) {
    auto* idle = engine::GameObject::Create("Idle")->AddComponent<RotationBehaviour>();
    EXPECT_TRUE(idle->Enabled());  // not disabled at creation
    auto* primed = engine::GameObject::Create("Primed")->AddComponent<RotationBehaviour>();
    primed->qTo = engine::Quaternion::Euler(0, 90, 0);
    Step(1);
    EXPECT_FALSE(idle->Enabled());
    EXPECT_TRUE(primed->Enabled());
    Step(61);
    EXPECT_NEAR(TurnAboutY(primed->Transform()->LocalRotation()), 90.0f, 0.01f);
    EXPECT_FALSE(primed->Enabled());
}

TEST_F(StandaloneTweens, RotationTweenDurationAndDelayChooseAnImmediateOrAWaitedTurn) {
    struct Case {
        float duration;
        float delay;
        int framesStill;  // frames after the call with the rotation unchanged
        bool immediate;
    };
    // The turn is immediate when neither duration nor delay is positive, so -1 acts like 0 here
    // and doesn't mean "keep". With a delay, a duration of 0 leaves the earlier speed in place. A
    // delay of 0.09 s is 5.4 frames, so the sixth frame uses it up without turning.
    const Case cases[] = {
        {0.0f, 0.0f, 0, true},
        {-1.0f, -1.0f, 0, true},
        {0.0f, 0.09f, 6, false},  // waits, then runs at the speed it already had (2 per second here)
        {0.5f, 0.09f, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " " << c.delay);
        auto* rotation = engine::GameObject::Create("R")->AddComponent<RotationBehaviour>();
        // A duration of 0.5 s stores the speed 1 / 0.5 = 2, which the case with duration 0 and a
        // delay later falls back on.
        rotation->ON(engine::Vector3(0, 60, 0), 0.5f);  // primes a target and the speed
        rotation->Transform()->SetLocalRotation(engine::Quaternion::Identity());
        // Switched off by hand, so the waited cases also show that ON enables the component again.
        rotation->SetEnabled(false);
        rotation->ON(engine::Quaternion::Euler(0, 40, 0), c.duration, c.delay);
        if (c.immediate) {
            EXPECT_NEAR(TurnAboutY(rotation->Transform()->LocalRotation()), 40.0f, 0.01f);
            EXPECT_FALSE(rotation->Enabled());
            continue;
        }
        Step(c.framesStill);
        EXPECT_NEAR(TurnAboutY(rotation->Transform()->LocalRotation()), 0.0f, 0.01f);
        // The seventh frame is the first to advance, to t = 1/30. The eased weight is then only
        // about 0.0017, a turn of roughly 0.07 degrees, which is why the check just asks for more
        // than 0.
        Step(1);
        EXPECT_GT(TurnAboutY(rotation->Transform()->LocalRotation()), 0.0f);
        Step(30);
        EXPECT_NEAR(TurnAboutY(rotation->Transform()->LocalRotation()), 40.0f, 0.01f);
        EXPECT_FALSE(rotation->Enabled());
        EXPECT_FLOAT_EQ(rotation->fSpeed, 2.0f);
    }
}

TEST_F(StandaloneTweens, StandaloneTweensStandStillAtTimeScaleZero) {
    auto* quaternion = engine::GameObject::Create("Q")->AddComponent<QuaternionBehaviour>();
    auto* translate = engine::GameObject::Create("T")->AddComponent<TranslateBehaviour>();
    quaternion->ON(engine::Quaternion::Euler(0, 90, 0), 0.5f);
    translate->ON(engine::Vector3(5, 0, 0), 0.5f, -1.0f);
    engine::Time::SetTimeScale(0.0f);
    // 60 frames are twice the duration of both tweens, yet with a scaled delta of 0 neither
    // progress value moves. They stay enabled and would go on once time runs again.
    Step(60);
    EXPECT_FLOAT_EQ(quaternion->fTime, 0.0f);
    EXPECT_FLOAT_EQ(translate->fTime, 0.0f);
    ExpectNear(translate->Transform()->Position(), engine::Vector3::Zero(), 0.0f);
    EXPECT_TRUE(quaternion->Enabled());
    EXPECT_TRUE(translate->IsAction());
}

TEST_F(StandaloneTweens, TranslateEasesByItsExponent) {
    struct Case {
        float power;
        float eased;  // at t = 0.5
    };
    // An exponent of 0 is a case of its own: it gives t itself, 0.5 here. Put through the sine
    // formula it would give sin(pi/2) = 1 and jump to the target, as the scale tween does.
    const Case cases[] = {
        {0.0f, 0.5f},                                   // linear
        {1.0f, std::sin(0.5f * kPi / 2.0f)},            // a plain sine
        {2.0f, std::sin(0.25f * kPi / 2.0f)},           // about 0.383
        {3.0f, std::sin(0.125f * kPi / 2.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        auto* translate = engine::GameObject::Create("T")->AddComponent<TranslateBehaviour>();
        EXPECT_FALSE(translate->IsAction());
        translate->fPow = c.power;
        translate->ON(engine::Vector3(10, -4, 2), 1.0f, -1.0f);  // keeps the exponent set above
        Step(30);
        // The object starts at the origin, so the pose is the target times the eased value: for
        // exponent 2 about (3.83, -1.53, 0.77).
        ExpectNear(translate->Transform()->Position(), engine::Vector3(10, -4, 2) * c.eased, 1e-3f);
        Step(31);
        ExpectNear(translate->Transform()->Position(), engine::Vector3(10, -4, 2), 0.0f);
        EXPECT_FALSE(translate->IsAction());
    }
}

TEST_F(StandaloneTweens, TranslateModesReadAndWriteTheirOwnPosition) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->Transform()->SetPosition(engine::Vector3(100, 0, 0));

    // Local mode.
    engine::GameObject* local = engine::GameObject::Create("Local");
    // Passing false keeps the child's local values, so its local position is zero while its world
    // position is (100, 0, 0). That difference lets the vFrom check below tell local mode from
    // world mode.
    local->Transform()->SetParent(parent->Transform(), false);
    auto* localMove = local->AddComponent<TranslateBehaviour>();
    localMove->isLocal = true;
    localMove->ON(engine::Vector3(0, 3, 0), 0.5f, -1.0f);
    ExpectNear(localMove->vFrom, engine::Vector3::Zero());

    // Anchored mode keeps z out of the anchored position.
    engine::GameObject* panel = engine::GameObject::Create("Panel", true);
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(panel->Transform());
    ASSERT_NE(rect, nullptr);
    rect->SetAnchoredPosition3D(engine::Vector3(5, 6, 9));
    auto* anchored = panel->AddComponent<TranslateBehaviour>();
    anchored->isAnchored = true;
    ASSERT_EQ(anchored->GetRectTransform(), rect);
    // The 70 given for z has no effect: the start is stored with z = 0 and the panel ends at its
    // old z of 9.
    anchored->ON(engine::Vector3(50, 60, 70), 0.5f, -1.0f);
    ExpectNear(anchored->vFrom, engine::Vector3(5, 6, 0));

    // A target transform gives its world position in every mode.
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    marker->Transform()->SetParent(parent->Transform(), false);
    marker->Transform()->SetLocalPosition(engine::Vector3(1, 2, 3));
    auto* toMarker = engine::GameObject::Create("Follower")->AddComponent<TranslateBehaviour>();
    toMarker->isLocal = true;
    toMarker->ON(marker->Transform(), 0.5f, -1.0f);
    // The marker's local (1, 2, 3) under a parent at x = 100 gives (101, 2, 3). It is stored
    // unconverted even with isLocal set, so under a moved parent the object would not end up at
    // the marker.
    ExpectNear(toMarker->vTo, engine::Vector3(101, 2, 3));

    // One run of 31 frames finishes all of the 0.5-second tweens, which take 30.
    Step(31);
    ExpectNear(local->Transform()->LocalPosition(), engine::Vector3(0, 3, 0), 0.0f);
    ExpectNear(local->Transform()->Position(), engine::Vector3(100, 3, 0), 1e-4f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 60.0f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition3D().z, 9.0f);
}

// A duration of 0.24 s is 14.4 frames, so the tween ends on the 15th. The event counts 15 because
// the landing frame raises it too, and the callback arrives in that same frame, whether or not the
// object is destroyed.
TEST_F(StandaloneTweens, TranslateEndsByDisablingDestroyingWhenAllowedThenCallingBackOnce) {
    for (const bool allowDestroy : {false, true}) {
        SCOPED_TRACE(allowDestroy);
        std::vector<fwtest::Call> calls;
        fwtest::CallProbe* probe = fwtest::MakeProbe(calls);
        engine::GameObject* object = engine::GameObject::Create("Slide");
        engine::Ref<engine::GameObject> alive = object;
        auto* translate = object->AddComponent<TranslateBehaviour>();
        translate->allowDestroy = allowDestroy;
        translate->SetEndCallback(probe->A(), nullptr, engine::Box::Of(2.5f));
        translate->SetEndCallback(engine::Callback(), nullptr, nullptr);  // ignored: the record stays
        int raised = 0;
        // The handler compares its argument with the transform without tolerance, so the position
        // has to be written before the event is raised.
        translate->onTranslate.Add([&](engine::Vector3 position) {
            ++raised;
            ExpectNear(position, translate->Transform()->Position(), 0.0f);
        });
        translate->ON(engine::Vector3(0, 0, 8), 0.24f, -1.0f);
        const int start = engine::Time::FrameCount();
        Step(20);
        EXPECT_EQ(raised, 15);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].frame, start + 15);
        EXPECT_FLOAT_EQ(engine::Box::As<float>(calls[0].l), 2.5f);
        // The handle refers to the game object: allowDestroy removes the whole object, not just
        // the tween.
        EXPECT_EQ(!alive, allowDestroy);
        if (alive) {
            translate->ON(engine::Vector3(0, 0, 0), 0.24f, -1.0f);
            Step(20);
            EXPECT_EQ(calls.size(), 1u);  // used up
        }
    }
}

// The boxed form wants a Vector3 in the first argument and a float duration in the second. Nothing
// is converted: a Vector2, an int32 of 1 or a null in either place leaves the tween unstarted. The
// valid pair stores the speed 1 / 0.5 = 2.
TEST_F(StandaloneTweens, TranslateQueuedFormActsOnlyOnExactArgumentKinds) {
    struct Case {
        engine::BoxPtr w;
        engine::BoxPtr l;
        bool starts;
    };
    const Case cases[] = {
        {engine::Box::Of(engine::Vector3(3, 0, 0)), engine::Box::Of(0.5f), true},
        {engine::Box::Of(engine::Vector2(3, 0)), engine::Box::Of(0.5f), false},
        {engine::Box::Of(engine::Vector3(3, 0, 0)), engine::Box::Of(std::int32_t{1}), false},
        {engine::Box::Of(engine::Vector3(3, 0, 0)), nullptr, false},
        {nullptr, engine::Box::Of(0.5f), false},
    };
    for (const Case& c : cases) {
        auto* translate = engine::GameObject::Create("T")->AddComponent<TranslateBehaviour>();
        translate->funcON(c.w, c.l);
        EXPECT_EQ(translate->IsAction(), c.starts);
        if (c.starts) {
            EXPECT_FLOAT_EQ(translate->fSpeed, 2.0f);
            ExpectNear(translate->vTo, engine::Vector3(3, 0, 0), 0.0f);
        }
    }
}

// IsAction ignores the object's activity here, while the scale tween reports false in the same
// situation. Code that waits for this tween on a hidden object has to call OFF to see it stop.
TEST_F(StandaloneTweens, TranslateOnAnInactiveObjectStillCountsAsRunning) {
    engine::GameObject* object = engine::GameObject::Create("Hidden");
    auto* translate = object->AddComponent<TranslateBehaviour>();
    translate->ON(engine::Vector3(1, 0, 0), 1.0f, -1.0f);
    object->SetActive(false);
    EXPECT_TRUE(translate->IsAction());
    translate->OFF();
    EXPECT_FALSE(translate->IsAction());
}

TEST_F(StandaloneTweens, TranslateAddedToAnInactiveObjectKeepsAnEarlyStart) {
    // `ON` before the engine's creation step runs it itself; the later engine run must not disable the tween.
    engine::GameObject* object = engine::GameObject::Create("Late");
    // The object is made inactive before the component is added, which holds back the engine's
    // creation step. That step normally leaves this tween disabled, so run a second time on
    // activation it would cancel the start made in between.
    object->SetActive(false);
    auto* translate = object->AddComponent<TranslateBehaviour>();
    translate->ON(engine::Vector3(2, 0, 0), 0.5f, -1.0f);
    object->SetActive(true);
    EXPECT_TRUE(translate->IsAction());
    Step(31);
    ExpectNear(object->Transform()->Position(), engine::Vector3(2, 0, 0), 0.0f);
}

// The mover needs no ON and has no end: it adds vTranslate times the scaled frame time, so 30
// frames give (3, 0, -6) * 0.5 = (1.5, 0, -3). At time scale 0 it adds nothing and the position
// stands. The small tolerance allows for rounding over 30 additions.
TEST_F(StandaloneTweens, MoveKeepsAConstantVelocityInScaledTime) {
    auto* move = engine::GameObject::Create("Drift")->AddComponent<MoveBehaviour>();
    move->vTranslate = engine::Vector3(3, 0, -6);
    Step(30);
    ExpectNear(move->Transform()->Position(), engine::Vector3(1.5f, 0, -3), 1e-4f);
    engine::Time::SetTimeScale(0.0f);
    Step(30);
    ExpectNear(move->Transform()->Position(), engine::Vector3(1.5f, 0, -3), 1e-4f);
}

} // namespace
