// The scene-object animations move, scale and turn their object over a run, optionally after a delay during which
// the object can be hidden, replace a running run without its end action, and offer tweens of any target.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Curve.h"
#include "studio/transform/SimpleMoveAnimation.h"
#include "studio/transform/SimpleRotateAnimation.h"
#include "studio/transform/SimpleScaleAnimation.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::SimpleMoveAnimation;
using Ardentix::Standard::SimpleRotateAnimation;
using Ardentix::Standard::SimpleScaleAnimation;
using engine::Vector3;

// Compares axis by axis, so a failure names the component that is off. The default tolerance suits
// values read during a run; checks of a finished run mostly pass 1e-6, because there the end value
// itself must be reached.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Times are counted in frames of 1/60 s, so 30 frames are half a second. End checks step at least
// one frame past the nominal length, such as 61 for a one-second run, so they do not depend on how
// the summed frame times round.
class SimpleTransformAnimations : public testsupport::EngineTest {
protected:
    /// An object at `position` with the animation `T`, its fields set by `setup` before its creation step, as
    /// content would set them.
    template <class T, class Setup>
    T* Make(const Vector3& position, Setup setup) {
        engine::GameObject* object = engine::GameObject::Create("Animated");
        // Inactive while it is built, so the position and the fields from `setup` are in place
        // when activation lets the animation read them. Tests that depend on the initial position
        // or on AnimateOnEnable need this order.
        object->SetActive(false);
        object->Transform()->SetLocalPosition(position);
        T* animation = object->AddComponent<T>();
        setup(*animation);
        object->SetActive(true);
        return animation;
    }
    static engine::Transform* Of(engine::Component* c) { return c->Transform(); }
};

TEST_F(SimpleTransformAnimations, AMoveToTheInitialPositionEndsWhereTheObjectStoodAndReverseRunsBack) {
    struct Case {
        bool reverse;
        Vector3 start, middle, end;
    };
    // With MoveToInitPos the start lies DeltaPos before the initial place: 5 - 2 = 3, and the
    // forward run climbs back to 5. The reversed run goes from 5 to 3, and both pass 4 after 30 of
    // 60 frames.
    for (const Case c : {Case{false, {0, 3, 0}, {0, 4, 0}, {0, 5, 0}}, Case{true, {0, 5, 0}, {0, 4, 0}, {0, 3, 0}}}) {
        SCOPED_TRACE(c.reverse);
        auto* move = Make<SimpleMoveAnimation>({0, 5, 0}, [](SimpleMoveAnimation& m) {
            m.MoveToInitPos = true;
            m.DeltaPos = {0, 2, 0};
            m.AnimTime = 1.0f;
        });
        int ended = 0;
        move->StartAnimation(c.reverse, [&ended] { ++ended; });
        // Read before any frame has run: StartAnimation itself puts the object at the start of its
        // run.
        ExpectNear(Of(move)->LocalPosition(), c.start);
        EXPECT_TRUE(move->Animating());
        Step(30);
        ExpectNear(Of(move)->LocalPosition(), c.middle);
        Step(31);
        ExpectNear(Of(move)->LocalPosition(), c.end, 1e-6f);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(move->Animating());
        engine::Destroy(move->GameObject());
        Step();
    }
}

TEST_F(SimpleTransformAnimations, AForwardMoveHidesTheObjectDuringTheDelayAndShowsItsFormerScaleAfter) {
    auto* move = Make<SimpleMoveAnimation>({0, 0, 0}, [](SimpleMoveAnimation& m) {
        m.DeltaPos = {4, 0, 0};
        m.AnimTime = 1.0f;
        m.DelayTime = 1.0f;
        m.HideUntilDelay = true;
    });
    // Set after creation, so the scale shown again after the delay has to be the one in force when
    // the run starts, not one remembered from creation.
    Of(move)->SetLocalScale({2, 2, 2});
    move->StartAnimation(false);
    Step(30);
    ExpectNear(Of(move)->LocalScale(), {0, 0, 0});
    ExpectNear(Of(move)->LocalPosition(), {0, 0, 0});
    Step(31);
    ExpectNear(Of(move)->LocalScale(), {2, 2, 2});
    // 91 frames in all, of which 60 were the delay, so the move is about halfway to x = 4. The
    // bound of 1 leaves the exact frame of the handover open.
    Step(30);
    EXPECT_GT(Of(move)->LocalPosition().x, 1.0f);
    ExpectNear(Of(move)->LocalScale(), {2, 2, 2});

    // A reversed run does not hide.
    move->StartAnimation(true);
    // Ten frames lie well inside the 60-frame delay, when a forward run would show a zero scale.
    Step(10);
    ExpectNear(Of(move)->LocalScale(), {2, 2, 2});
}

TEST_F(SimpleTransformAnimations, ARestartOrADeactivationDuringAHiddenDelayGivesTheVisibleScaleBack) {
    auto* move = Make<SimpleMoveAnimation>({0, 0, 0}, [](SimpleMoveAnimation& m) {
        m.DeltaPos = {1, 0, 0};
        m.AnimTime = 0.5f;
        m.DelayTime = 1.0f;
        m.HideUntilDelay = true;
    });
    Of(move)->SetLocalScale({3, 3, 3});
    move->StartAnimation(false);
    Step(10);
    move->StartAnimation(false);  // would remember the zero scale if it read the scale now
    Step(10);
    ExpectNear(Of(move)->LocalScale(), {0, 0, 0});
    // The restart began its own delay, so 10 + 60 = 70 frames pass its 60th and the scale must be
    // back at 3.
    Step(60);
    ExpectNear(Of(move)->LocalScale(), {3, 3, 3});

    move->StartAnimation(false);
    Step(10);
    move->GameObject()->SetActive(false);
    // No frame is stepped after SetActive(false): the scale has to come back during the
    // deactivation itself, since an inactive object may get no later chance.
    ExpectNear(Of(move)->LocalScale(), {3, 3, 3});
}

// Retracing means that the reversed run at time t shows what the forward run showed at 1 - t.
// Swapping the two ends and still playing the curve from its fast start would differ: the object
// would then be close to 1 by three quarters of the run.
TEST_F(SimpleTransformAnimations, AReversedCurvedScaleRetracesTheForwardRun) {
    const engine::Curve curve{{0.0f, 0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};  // fast start, flat end
    auto setup = [&curve](SimpleScaleAnimation& s) {
        s.DeltaScale = {1, 1, 1};
        s.AnimTime = 1.0f;
        s.AnimCurve = curve;
    };
    auto* forward = Make<SimpleScaleAnimation>({0, 0, 0}, setup);
    auto* backward = Make<SimpleScaleAnimation>({0, 0, 0}, setup);
    // Both stand at scale 1: the forward run goes 1 -> 2, the reversed one 2 -> 1.
    forward->StartAnimation(false);
    backward->StartAnimation(true);
    Step(15);
    const Vector3 forwardAtQuarter = Of(forward)->LocalScale();
    // 15 + 30 = 45 frames, three quarters of the reversed run, to be compared with the forward run
    // at one quarter.
    Step(30);
    const Vector3 backwardAtThreeQuarters = Of(backward)->LocalScale();
    ExpectNear(backwardAtThreeQuarters, forwardAtQuarter, 1e-4f);
    // Linear progress would give exactly 1 + 0.25 = 1.25 after 15 of 60 frames, so a larger value
    // shows the fast start of the curve.
    EXPECT_GT(forwardAtQuarter.x, 1.25f) << "the curve is applied, not linear progress";
    Step(20);
    ExpectNear(Of(backward)->LocalScale(), {1, 1, 1}, 1e-6f);
}

TEST_F(SimpleTransformAnimations, AHiddenScaleDelayEndsAtTheRunsStart) {
    auto* scale = Make<SimpleScaleAnimation>({0, 0, 0}, [](SimpleScaleAnimation& s) {
        s.ScaleToInitScale = true;
        // The run starts at (1, 1, 1) - (1, 1, 0) = (0, 0, 1). The z of 1 is what tells this start
        // apart from the hidden scale (0, 0, 0).
        s.DeltaScale = {1, 1, 0};
        s.AnimTime = 1.0f;
        s.DelayTime = 0.5f;
        s.HideUntilDelay = true;
    });
    scale->StartAnimation(false);
    Step(10);
    ExpectNear(Of(scale)->LocalScale(), {0, 0, 0});
    scale->StartAnimation(false);  // the replacing run starts from the visible scale, not from zero
    Step(31);
    // The delay of 30 frames has just passed, so x and y may already have grown by about 1/60 =
    // 0.017 per frame; the tolerance covers that.
    ExpectNear(Of(scale)->LocalScale(), {0, 0, 1}, 0.05f);
    // 31 + 61 = 92 frames since the restart, past the 30 of the delay and the 60 of the run.
    Step(61);
    ExpectNear(Of(scale)->LocalScale(), {1, 1, 1}, 1e-6f);
}

TEST_F(SimpleTransformAnimations, ASpinWithoutTimeNeverEndsAndATimedOneStopsWithoutSnapping) {
    int ended = 0;
    auto* endless = Make<SimpleRotateAnimation>({0, 0, 0}, [](SimpleRotateAnimation& r) {
        // AnimTime keeps its default, which makes the spin endless; the 300 frames below are five
        // seconds of it.
        r.RotateSpeeds = {0, 0, 90};
    });
    endless->StartAnimation(false, [&ended] { ++ended; });
    Step(300);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(endless->Animating());

    auto* timed = Make<SimpleRotateAnimation>({0, 0, 0}, [](SimpleRotateAnimation& r) {
        r.RotateSpeeds = {0, 0, 90};
        r.AnimTime = 2.0f;
    });
    timed->StartAnimation(false, [&ended] { ++ended; });
    Step(125);
    // Both spins share this counter and the endless one is still turning, so a count of 1 also
    // shows that only the timed spin ended.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(timed->Animating());
    const float z = Of(timed)->LocalEulerAngles().z;
    // 90 degrees per second for 2 s make 180. A frame turns 1.5 degrees, so the tolerance allows
    // two frames either way: the spin stops where its last frame left it.
    EXPECT_NEAR(z, 180.0f, 3.0f);
    Step(10);
    // Compared with the angle measured at the stop, not with 180, so a late correction to the
    // round value would fail here.
    EXPECT_FLOAT_EQ(Of(timed)->LocalEulerAngles().z, z);
}

TEST_F(SimpleTransformAnimations, ATurnStartsFromTheAnglesAtCreation) {
    auto* turn = Make<SimpleRotateAnimation>({0, 0, 0}, [](SimpleRotateAnimation& r) { r.AnimTime = 1.0f; });
    // Turned away after creation, so a turn that began at the present angle would start at 50
    // instead of 0.
    Of(turn)->SetLocalEulerAngles({0, 0, 50});
    int ended = 0;
    turn->StartAnimation(Vector3{0, 0, 90}, [&ended] { ++ended; });
    EXPECT_NEAR(Of(turn)->LocalEulerAngles().z, 0.0f, 1e-3f);
    Step(30);
    EXPECT_NEAR(Of(turn)->LocalEulerAngles().z, 45.0f, 0.5f);
    Step(31);
    EXPECT_NEAR(Of(turn)->LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(ended, 1);

    // Init replaces the remembered starting angles. The next turn starts at 10, neither at the 90
    // where the object stands nor at the 0 from its creation.
    turn->Init({0, 0, 10}, {0, 0, 0});
    turn->StartAnimation(Vector3{0, 0, 20}, nullptr);
    EXPECT_NEAR(Of(turn)->LocalEulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(SimpleTransformAnimations, ASecondStartReplacesTheRunWithoutItsEndActionAndAnInactiveObjectStartsNothing) {
    auto* move = Make<SimpleMoveAnimation>({0, 0, 0}, [](SimpleMoveAnimation& m) {
        m.DeltaPos = {2, 0, 0};
        m.AnimTime = 1.0f;
    });
    int first = 0, second = 0;
    move->StartAnimation(false, [&first] { ++first; });
    Step(30);
    move->StartAnimation(false, [&second] { ++second; });
    ExpectNear(Of(move)->LocalPosition(), {1, 0, 0});  // deliberate: the new run starts where the object stands
    // 100 frames after the first start, so the first run would have called its action by now had
    // it survived. The second run ends at 1 + 2 = 3.
    Step(70);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ExpectNear(Of(move)->LocalPosition(), {3, 0, 0}, 1e-6f);

    move->GameObject()->SetActive(false);
    int inactive = 0;
    move->StartAnimation(false, [&inactive] { ++inactive; });
    EXPECT_FALSE(move->Animating());
    // Activation must not catch up on the refused start: a run kept for later would carry the
    // object from 3 to 5 and call the action.
    move->GameObject()->SetActive(true);
    Step(70);
    EXPECT_EQ(inactive, 0);
    ExpectNear(Of(move)->LocalPosition(), {3, 0, 0}, 1e-6f);
}

TEST_F(SimpleTransformAnimations, EnablingWithAnimateOnEnableStartsAForwardRunEachTime) {
    auto* move = Make<SimpleMoveAnimation>({0, 0, 0}, [](SimpleMoveAnimation& m) {
        m.AnimateOnEnable = true;
        m.DeltaPos = {0, 0, 1};
        m.AnimTime = 0.5f;
    });
    // The first run was started by the activation inside Make, without a call to StartAnimation.
    EXPECT_TRUE(move->Animating());
    Step(31);
    ExpectNear(Of(move)->LocalPosition(), {0, 0, 1}, 1e-6f);
    move->GameObject()->SetActive(false);
    move->GameObject()->SetActive(true);
    Step(31);
    // DeltaPos counts from where the object stands, so each enabling adds 1 to z.
    ExpectNear(Of(move)->LocalPosition(), {0, 0, 2}, 1e-6f);
}

TEST_F(SimpleTransformAnimations, TweensMoveAndTurnAnyTargetAndAZeroTimePlacesItAtOnce) {
    engine::GameObject* executorObject = engine::GameObject::Create("Executor");
    auto* holder = Make<SimpleScaleAnimation>({1, 0, 0}, [](SimpleScaleAnimation&) {});
    engine::RoutineHandle routine;
    int ended = 0;

    // The first argument belongs to another object than the one moved, and it is a scale
    // animation, which shows that the tween needs neither its own target nor its own type to run
    // on.
    SimpleMoveAnimation::StartMove(executorObject->AddComponent<SimpleScaleAnimation>(), holder, routine,
                                   {5, 0, 0}, 0.0f, nullptr, [&ended] { ++ended; });
    ExpectNear(Of(holder)->LocalPosition(), {5, 0, 0}, 1e-6f);
    EXPECT_EQ(ended, 1);

    auto* runner = executorObject->GetComponent<SimpleScaleAnimation>();
    SimpleMoveAnimation::StartMove(runner, holder, routine, {7, 0, 0}, 1.0f, nullptr, nullptr);
    Step(30);
    ExpectNear(Of(holder)->LocalPosition(), {6, 0, 0});
    // A new tween in the same variable replaces the old one.
    SimpleMoveAnimation::StartMove(runner, holder, routine, {6, 2, 0}, 0.5f, nullptr, [&ended] { ++ended; });
    // Had the old tween gone on as well, x would have been pulled on from 6 towards 7.
    Step(31);
    ExpectNear(Of(holder)->LocalPosition(), {6, 2, 0}, 1e-6f);
    EXPECT_EQ(ended, 2);

    const engine::Quaternion dest = engine::Quaternion::Euler(0, 90, 0);
    SimpleRotateAnimation::StartRotate(runner, holder, routine, dest, 0.5f, nullptr, [&ended] { ++ended; });
    Step(31);
    EXPECT_NEAR(engine::Quaternion::Angle(Of(holder)->LocalRotation(), dest), 0.0f, 1e-2f);
    EXPECT_EQ(ended, 3);

    // With a null target the end action is not called either, although a zero time would otherwise
    // call it at once.
    SimpleMoveAnimation::StartMove(runner, nullptr, routine, {0, 0, 0}, 0.0f, nullptr, [&ended] { ++ended; });
    EXPECT_EQ(ended, 3);
}

TEST_F(SimpleTransformAnimations, MoveTweensCountGameTime) {
    auto* holder = Make<SimpleMoveAnimation>({0, 0, 0}, [](SimpleMoveAnimation&) {});
    engine::RoutineHandle routine;
    engine::Time::SetTimeScale(0.5f);
    SimpleMoveAnimation::StartMove(holder, holder, routine, {1, 0, 0}, 1.0f, nullptr, nullptr);
    Step(60);
    // 60 frames at half speed are 0.5 s of game time, half of the one-second tween. A tween on
    // unscaled time would already be at 1.
    ExpectNear(Of(holder)->LocalPosition(), {0.5f, 0, 0}, 0.02f);
    engine::Time::SetTimeScale(1.0f);
}

} // namespace
