// The interface-element animations: scale, move, fade, blink and turn runs with their delays, hiding, reverse
// play, restarts and end actions; the reverser; the button press feedback; the counting label.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Curve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "studio/animations/UIAnimationReverser.h"
#include "studio/animations/UIBlinkAnimation.h"
#include "studio/animations/UIButtonAnimation.h"
#include "studio/animations/UIFadeAnimation.h"
#include "studio/animations/UIMoveAnimation.h"
#include "studio/animations/UINumberAnimation.h"
#include "studio/animations/UIRotateAnimation.h"
#include "studio/animations/UIScaleAnimation.h"
#include "support/EngineTest.h"

namespace {

using namespace Ardentix::Standard;
using engine::Vector2;
using engine::Vector3;

// Steps the interface animations frame by frame and compares scale, position, alpha or angle with
// values worked out from their settings. Make builds an inactive element, fills its fields and
// then activates it, after which a test starts a run and advances it with Step. A step is a
// sixtieth of a second, so half a second is 30 frames, and many tests step one frame further to be
// past the end. End actions are counted through captured integers, which shows both that a run
// ended and that it did so once. Vector results are compared here axis by axis within a tolerance.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class InterfaceAnimations : public testsupport::EngineTest {
protected:
    /// An interface element with `T` (and, first, the components `extra` adds), fields set by `setup` before the
    /// creation step, as content would.
    template <class T, class Setup>
    T* Make(Setup setup, Vector3 scale = {1, 1, 1}, void (*extra)(engine::GameObject*) = nullptr) {
        engine::GameObject* g = engine::GameObject::Create("Element", true);
        g->SetActive(false);
        g->Transform()->SetLocalScale(scale);
        // The extra components go on before the animation, so it can find them as soon as it is
        // added or activated.
        if (extra) extra(g);
        T* animation = g->AddComponent<T>();
        setup(*animation);
        g->SetActive(true);
        return animation;
    }
    static Vector3 Scale(engine::Component* c) { return c->Transform()->LocalScale(); }
    static engine::ui::RectTransform* Rect(engine::Component* c) {
        // The cast gives null if the element has a plain transform; the tests use it on elements
        // created as interface objects.
        return dynamic_cast<engine::ui::RectTransform*>(c->Transform());
    }
    static void AddGroup(engine::GameObject* g) { g->AddComponent<engine::ui::CanvasGroup>(); }
    // The element must carry a CanvasGroup, so this is for elements made with AddGroup.
    static float Alpha(engine::Component* c) { return c->GetComponent<engine::ui::CanvasGroup>()->Alpha(); }
};

TEST_F(InterfaceAnimations, AScaleToTheInitialScaleGrowsFromItsDeltaAndReversedShrinksBack) {
    struct Case {
        bool reverse;
        Vector3 start, middle, end;
    };
    // The element rests at scale 1 and the delta is 1 on x and y, so a forward run goes from 1 - 1
    // = 0 up to 1 and a reversed one goes back down. The z delta is 0, so z stays at 1 throughout.
    for (const Case c : {Case{false, {0, 0, 1}, {0.5f, 0.5f, 1}, {1, 1, 1}}, Case{true, {1, 1, 1}, {0.5f, 0.5f, 1}, {0, 0, 1}}}) {
        SCOPED_TRACE(c.reverse);
        auto* scale = Make<UIScaleAnimation>([](UIScaleAnimation& s) {
            s.scaleToInitScale = true;
            s.deltaScale = {1, 1, 0};
            s.animTime = 0.5f;
        });
        int ended = 0;
        scale->StartAnimation(c.reverse, false, [&ended] { ++ended; });
        ExpectNear(Scale(scale), c.start);
        // Fifteen of the 30 frames are half the run, which gives 0.5 without a curve.
        Step(15);
        ExpectNear(Scale(scale), c.middle);
        // Frame 31 is past the end, where the value must be set exactly and not just approached;
        // hence the much tighter tolerance.
        Step(16);
        ExpectNear(Scale(scale), c.end, 1e-6f);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(scale->animating);
        // Only the forward run finishes at the initial scale, so the state check must answer false
        // after the reversed one.
        EXPECT_EQ(scale->CheckInitState(), !c.reverse);
    }
}

TEST_F(InterfaceAnimations, AReversedCurvedScaleRetracesTheForwardRunAndFromTheCurrentStateStillEndsAtTheTarget) {
    auto setup = [](UIScaleAnimation& s) {
        s.deltaScale = {1, 1, 1};
        s.animTime = 1.0f;
        // The shape is uneven, so a reversed run that merely applied the curve to its own elapsed
        // time would not pass through the same values as the forward run.
        s.animCurve = engine::Curve{{0.0f, 0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    };
    auto* forward = Make<UIScaleAnimation>(setup);
    auto* backward = Make<UIScaleAnimation>(setup);
    forward->StartAnimation(false, false, nullptr);
    backward->StartAnimation(true, false, nullptr);
    Step(15);
    // Taken at frame 15 of 60, a quarter of the way. The backward run is read at frame 45, when it
    // has a quarter left, and must have the same scale there.
    const Vector3 forwardAtQuarter = Scale(forward);
    Step(30);
    ExpectNear(Scale(backward), forwardAtQuarter, 1e-4f);

    forward->StartAnimation(false, true, nullptr);  // from the middle of its own run
    Step(61);
    // Starting from the current state changes where the run begins but not its target, which is
    // the initial scale plus the delta: 1 + 1 = 2 on each axis.
    ExpectNear(Scale(forward), {2, 2, 2}, 1e-6f);
}

TEST_F(InterfaceAnimations, AForwardRunWithADelayHidesTheElementThenShowsItsInitialScale) {
    auto* scale = Make<UIScaleAnimation>([](UIScaleAnimation& s) {
        s.deltaScale = {1, 1, 1};
        s.animTime = 0.5f;
        s.delayTime = 0.5f;
        s.hideUntilDelay = true;
    }, {2, 2, 2});
    // The move does not animate the scale itself, so any change in its scale comes from the hiding
    // alone.
    auto* move = Make<UIMoveAnimation>([](UIMoveAnimation& m) {
        m.deltaPos = {100, 0};
        m.animTime = 0.5f;
        m.delayTime = 0.5f;
        m.hideUntilDelay = true;
    }, {2, 2, 2});
    scale->StartAnimation(false);
    move->StartAnimation(false);
    Step(15);
    // Frame 15 is halfway through the 30-frame delay, and hiding is done by setting the scale to
    // zero.
    ExpectNear(Scale(scale), {0, 0, 0});
    ExpectNear(Scale(move), {0, 0, 0});
    // Frame 32 is just after the delay. The scale run may have moved a little from 2 by then,
    // about 2 / 30 = 0.07, hence the wider tolerance; the move must have given back exactly the
    // scale it found.
    Step(17);
    ExpectNear(Scale(scale), {2, 2, 2}, 0.1f);
    ExpectNear(Scale(move), {2, 2, 2});

    // Reversed runs do not hide.
    scale->StartAnimation(true);
    move->StartAnimation(true);
    Step(5);
    // The delay is set for this run too, but after five frames the element must still be visible.
    EXPECT_GT(Scale(scale).x, 1.0f);
    ExpectNear(Scale(move), {2, 2, 2});
}

TEST_F(InterfaceAnimations, ARestartOrADeactivationDuringAHiddenDelayNeverLeavesTheElementInvisible) {
    auto* rotate = Make<UIRotateAnimation>([](UIRotateAnimation& r) {
        r.rotateSpeed = 90;
        r.delayTime = 1.0f;
        r.hideUntilDelay = true;
    }, {3, 3, 3});
    rotate->StartAnimation(false);
    Step(10);
    // The restart comes while the element is hidden, so the true scale has to be recovered before
    // the new run stores one.
    rotate->StartAnimation(false);  // would save the zero scale as the one to restore
    // The new delay is counted from the restart and takes 60 frames, so 70 frames lead past it and
    // the element must be back at 3.
    Step(70);
    ExpectNear(Scale(rotate), {3, 3, 3});

    auto* move = Make<UIMoveAnimation>([](UIMoveAnimation& m) {
        m.deltaPos = {0, 50};
        m.animTime = 0.5f;
        m.delayTime = 1.0f;
        m.hideUntilDelay = true;
    }, {2, 2, 2});
    move->StartAnimation(false);
    Step(10);
    // Deactivation stops the run that would have ended the hiding, so the scale has to be given
    // back right here, before any further frame.
    move->GameObject()->SetActive(false);
    ExpectNear(Scale(move), {2, 2, 2});
    move->GameObject()->SetActive(true);
    move->StartAnimation(false);
    Step(10);
    // Checked without a Step: the start itself must undo the hiding left by the forward run it
    // replaces.
    move->StartAnimation(true);  // a reversed run does not hide, and must not inherit the hidden scale
    ExpectNear(Scale(move), {2, 2, 2});
}

TEST_F(InterfaceAnimations, EveryDelayedTurnGivesBackTheScaleItFoundHiddenOrNot) {
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide);
        auto* rotate = Make<UIRotateAnimation>([hide](UIRotateAnimation& r) {
            r.rotateSpeed = 90;
            r.animTime = 0.5f;
            r.delayTime = 0.5f;
            r.hideUntilDelay = hide;
        }, {3, 3, 3});
        rotate->StartAnimation(true);  // reversed runs hide too
        Step(10);
        ExpectNear(Scale(rotate), hide ? Vector3{0, 0, 0} : Vector3{3, 3, 3});
        rotate->Transform()->SetLocalScale({5, 5, 5});  // something else scales the element meanwhile
        // Frame 35 is past the 30-frame delay. The turn restores the 3 it stored at the start, so
        // the 5 set in between is lost, even when the element was never hidden.
        Step(25);
        ExpectNear(Scale(rotate), {3, 3, 3});
    }
}

TEST_F(InterfaceAnimations, ARunWithoutItsRectangleOrGroupEndsAsAFinishedRunDoes) {
    int ended = 0;
    auto* move = Make<UIMoveAnimation>([](UIMoveAnimation& m) {
        m.deltaPos = {100, 0};
        m.animTime = 0.5f;
    });
    // Cleared after creation, so that the run starts without the rectangle it would move.
    move->rectTrans = nullptr;
    move->StartAnimation(false, false, [&ended] { ++ended; });
    // One frame is enough although the run is set to half a second: with nothing to move it does
    // not wait out its time, but still runs its end action and clears animating.
    Step();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(move->animating);
    // The two-curve start is a separate way in and must end in the same manner; the shared counter
    // therefore rises from 1 to 2.
    move->StartAnimationWithAdditionalCurve(true, engine::Curve(), [&ended] { ++ended; });
    Step();
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(move->animating);

    // A counted fade ends with its action; `animating` stays set as after any fade.
    for (int repeats : {0, 2}) {
        int faded = 0;
        // No group is added here, so the fade has no alpha to write.
        auto* fade = Make<UIFadeAnimation>([repeats](UIFadeAnimation& f) {
            f.animTime = 0.5f;
            f.repeatNum = repeats;
        });
        fade->StartAnimation(false, false, [&faded] { ++faded; });
        // Two repeats make three legs of 30 frames, 90 in all, so 120 frames are enough for the
        // counted fade. With zero repeats the fade goes on without end and its action never runs.
        Step(120);
        EXPECT_EQ(faded, repeats == 0 ? 0 : 1) << repeats;
    }
}

TEST_F(InterfaceAnimations, AMoveRunsFromItsInitialPositionAndTheTwoCurveRunEasesOneAxisOnItsOwn) {
    auto* move = Make<UIMoveAnimation>([](UIMoveAnimation& m) {
        m.moveToInitPos = true;
        m.deltaPos = {-100, 40};
        m.animTime = 1.0f;
    });
    EXPECT_TRUE(move->CheckInitState());
    // The direction call turns the x delta from -100 to 100 and leaves y at 40. As the run leads
    // to the initial position, it starts at that position minus the delta: (0, 0) - (100, 40) =
    // (-100, -40).
    move->SetMoveDirection(true);
    EXPECT_FLOAT_EQ(move->deltaPos.x, 100.0f);
    move->StartAnimation(false, false, nullptr);
    EXPECT_EQ(Rect(move)->AnchoredPosition(), Vector2(-100, -40));
    // One frame more than the 60 of the run, after which the position must be exact.
    Step(61);
    EXPECT_EQ(Rect(move)->AnchoredPosition(), Vector2(0, 0));

    const engine::Curve holdThenJump = engine::Curve::Constant(0.0f, 1.0f, 0.0f);  // the x axis stays put
    int ended = 0;
    move->StartAnimationWithAdditionalCurve(true, holdThenJump, [&ended] { ++ended; });
    // Half the run has passed. The constant curve keeps x at its start of -100, while y is halfway
    // from -40 to 0, at -20.
    Step(30);
    EXPECT_NEAR(Rect(move)->AnchoredPosition().x, -100.0f, 1e-3f);
    EXPECT_NEAR(Rect(move)->AnchoredPosition().y, -20.0f, 1.0f);
    // The end sets both axes to the target, so x arrives at 0 although its curve never left zero.
    Step(31);
    EXPECT_EQ(Rect(move)->AnchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(ended, 1);

    Rect(move)->SetAnchoredPosition({7, 7});
    move->Transform()->SetLocalScale({4, 4, 4});
    // After Init the element counts as being in its initial state again, and its scale is 1
    // whatever it was before.
    move->Init();
    EXPECT_TRUE(move->CheckInitState());
    ExpectNear(Scale(move), {1, 1, 1});
}

TEST_F(InterfaceAnimations, AFadeGoesInLegsAndEndsAfterItsRepeatsAtTheEndValue) {
    auto* fade = Make<UIFadeAnimation>([](UIFadeAnimation& f) {
        f.startFromTransparent = true;
        f.repeatNum = 2;
        f.animTime = 0.5f;
    }, {1, 1, 1}, &InterfaceAnimations::AddGroup);
    EXPECT_FLOAT_EQ(Alpha(fade), 1.0f) << "set at creation";
    int ended = 0;
    // Creation leaves the group at alpha 1; only the start puts it at 0, as the next check shows.
    fade->StartAnimation(false, false, [&ended] { ++ended; });
    EXPECT_FLOAT_EQ(Alpha(fade), 0.0f);
    struct Sample {
        int frame;
        float alpha;
    };
    int at = 0;
    // Legs 0 -> 1, 1 -> 0, 0 -> 1 of 0.5 s each; a leg ends on the first frame past its time.
    for (const Sample s : {Sample{15, 0.5f}, Sample{45, 0.5f}, Sample{75, 0.5f}}) {
        // Step takes a number of frames, so the absolute frame in the table is turned into the
        // distance from the last sample.
        Step(s.frame - at);
        at = s.frame;
        SCOPED_TRACE(s.frame);
        // Frames 15, 45 and 75 are the middles of the three legs, so each reads about 0.5. One
        // frame changes alpha by 1 / 30 = 0.033, so the tolerance allows a leg to start a frame
        // late.
        EXPECT_NEAR(Alpha(fade), s.alpha, 0.05f);
        EXPECT_EQ(ended, 0);
    }
    // Frame 95 leaves a few frames beyond the nominal 90, because each leg may run slightly over.
    Step(20);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(Alpha(fade), 1.0f);
    EXPECT_TRUE(fade->animating) << "deliberately never cleared";
    // With animating still set, these frames show that the finished fade does not run its action
    // again.
    Step(60);
    EXPECT_EQ(ended, 1);
}

TEST_F(InterfaceAnimations, AFadeWithoutRepeatsNeverEndsAndAZeroLegNeverGivesNaN) {
    struct Case {
        float animTime;
    };
    // The second case has legs of no length, where progress worked out as elapsed time over
    // duration would divide by zero.
    for (const Case c : {Case{0.25f}, Case{0.0f}}) {
        SCOPED_TRACE(c.animTime);
        auto* fade = Make<UIFadeAnimation>([&c](UIFadeAnimation& f) {
            f.fadeOutValue = 0.8f;
            f.animTime = c.animTime;
        }, {1, 1, 1}, &InterfaceAnimations::AddGroup);
        int ended = 0;
        fade->StartAnimation(false, false, [&ended] { ++ended; });
        std::vector<float> seen;
        for (int i = 0; i < 120; ++i) {
            Step();
            seen.push_back(Alpha(fade));
            // Checked on its own so that a NaN is reported as such; the test stops here because
            // later samples would add nothing.
            ASSERT_FALSE(std::isnan(seen.back()));
            ASSERT_GE(seen.back(), 0.0f);
            ASSERT_LE(seen.back(), 0.8f + 1e-6f);
        }
        EXPECT_EQ(ended, 0);
        // Both ends must appear exactly, so a leg has to write its end value even when the frames
        // do not land on it. With the short setting a leg is 15 frames, so 120 frames cover
        // several legs in both directions.
        EXPECT_NE(std::find(seen.begin(), seen.end(), 0.0f), seen.end());
        EXPECT_NE(std::find(seen.begin(), seen.end(), 0.8f), seen.end());
    }
}

TEST_F(InterfaceAnimations, ABlinkFlipsTheAlphaEveryIntervalForEver) {
    auto* blink = Make<UIBlinkAnimation>([](UIBlinkAnimation& b) { b.intervalTime = 0.5f; }, {1, 1, 1},
                                         &InterfaceAnimations::AddGroup);
    blink->StartAnimation(false);
    // The blink goes dark as it starts, without waiting for the first interval.
    EXPECT_FLOAT_EQ(Alpha(blink), 0.0f);
    const float expected[] = {1, 0, 1, 0, 1, 0};
    // This offset moves the samples away from the flips: the flip to 1 is due at frame 30 and is
    // read at frame 45, the next is due at 60 and read at 75. A flip that comes a few frames late
    // does not disturb the result.
    Step(15);
    for (float alpha : expected) {
        Step(30);  // a quarter interval past each flip
        EXPECT_FLOAT_EQ(Alpha(blink), alpha);
    }
    EXPECT_TRUE(blink->animating);
}

TEST_F(InterfaceAnimations, ATimedTurnEndsAtTheAbsoluteAngleAndAnUntimedOneNeverEnds) {
    int ended = 0;
    auto* timed = Make<UIRotateAnimation>([](UIRotateAnimation& r) {
        r.rotateSpeed = 90;
        r.animTime = 2.0f;
    });
    timed->Transform()->SetLocalEulerAngles({0, 0, 30});
    // The start angle is given to the animation as well as to the transform, so the turn begins at
    // 30 degrees.
    timed->initAngleZ = 30;
    timed->StartAnimation(false, false, [&ended] { ++ended; });
    Step(60);
    // One second at 90 degrees a second leads from 30 to 120; the tolerance of 2 covers a frame's
    // turn of 1.5 degrees.
    EXPECT_NEAR(timed->Transform()->LocalEulerAngles().z, 120.0f, 2.0f);
    Step(65);
    EXPECT_EQ(ended, 1);
    // The final angle is speed times duration, 90 * 2 = 180, and the start angle of 30 is not
    // added to it.
    EXPECT_NEAR(timed->Transform()->LocalEulerAngles().z, 180.0f, 1e-3f);
    EXPECT_FALSE(timed->animating);

    auto* endless = Make<UIRotateAnimation>([](UIRotateAnimation& r) { r.rotateSpeed = 45; });
    endless->StartAnimation(false, false, [&ended] { ++ended; });
    Step(300);
    // The counter is shared with the timed turn and already stands at 1, so staying there means
    // the untimed turn has not ended after five seconds.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(endless->animating);
}

TEST_F(InterfaceAnimations, ARestartBeginsAgainWithoutTheFirstEndActionAndAnInactiveElementStartsNothing) {
    auto* scale = Make<UIScaleAnimation>([](UIScaleAnimation& s) {
        s.deltaScale = {1, 1, 1};
        s.animTime = 0.5f;
    });
    int first = 0, second = 0;
    scale->StartAnimation(false, false, [&first] { ++first; });
    Step(15);
    scale->StartAnimation(false, false, [&second] { ++second; });
    // Halfway through the first run the scale was about 1.5; a restart that does not begin from
    // the current state puts it back to 1 at once.
    ExpectNear(Scale(scale), {1, 1, 1});
    Step(40);
    // The replaced run must drop its action altogether, neither running it at the restart nor at
    // the end of the second run.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    scale->GameObject()->SetActive(false);
    // Cleared by hand so that the check below shows whether the start set it again.
    scale->animating = false;
    scale->StartAnimation(false, false, [&first] { ++first; });
    EXPECT_FALSE(scale->animating);
    // Activation must not bring the refused request back to life, so the first counter is still 0
    // after more frames than the run would need.
    scale->GameObject()->SetActive(true);
    Step(40);
    EXPECT_EQ(first, 0);
}

TEST_F(InterfaceAnimations, TheReverserPlaysItsEntriesBackwardsAndResetsThemBySwitchingThemOffAndOn) {
    auto* grow = Make<UIScaleAnimation>([](UIScaleAnimation& s) {
        s.scaleToInitScale = true;
        s.deltaScale = {1, 1, 0};
        s.animTime = 0.5f;
    });
    auto* again = Make<UIScaleAnimation>([](UIScaleAnimation& s) {
        s.animateOnEnable = true;
        s.scaleToInitScale = true;
        s.deltaScale = {1, 1, 0};
        s.animTime = 0.5f;
    });
    // Lets the element that animates on enabling finish its forward run, so that both elements
    // stand at scale 1 before the reverser starts.
    Step(40);
    engine::GameObject* holder = engine::GameObject::Create("Reverser");
    auto* reverser = holder->AddComponent<UIAnimationReverser>();
    // The empty entry in the middle must be passed over without stopping the one after it.
    reverser->animations = {grow, nullptr, again};
    reverser->StartAnimation();
    Step(40);
    ExpectNear(Scale(grow), {0, 0, 1}, 1e-6f);
    ExpectNear(Scale(again), {0, 0, 1}, 1e-6f);

    // Entries are reset by switching them off and on. That starts the second element's run again,
    // since it animates on enabling, and 15 of its 30 frames give 0.5; the first has no such
    // setting and stays at 0.
    reverser->StopAnimation();
    Step(15);
    ExpectNear(Scale(again), {0.5f, 0.5f, 1});  // restarted forward
    ExpectNear(Scale(grow), {0, 0, 1}, 1e-6f);   // only stopped
}

// Adds a button with an image and a shadow to the shared helpers, for tests that press, hold, hide
// and release it. The image and the shadow are put on before UIButtonAnimation so that it can
// collect the shadow by itself, as the first test checks. A pressed shadow distance of zero makes
// the flattening easy to see against the resting distance of (4, -4).
class ButtonFeedback : public InterfaceAnimations {
protected:
    UIButtonAnimation* feedback = nullptr;
    engine::ui::Shadow* shadow = nullptr;
    engine::ui::PointerEventData data;

    void SetUp() override {
        InterfaceAnimations::SetUp();
        feedback = Make<UIButtonAnimation>([](UIButtonAnimation& b) { b.clickedShadowDist = {0, 0}; }, {1, 1, 1},
                                           [](engine::GameObject* g) {
                                               g->AddComponent<engine::ui::Image>();
                                               g->AddComponent<engine::ui::Shadow>()->SetEffectDistance({4, -4});
                                           });
        shadow = feedback->GetComponent<engine::ui::Shadow>();
    }
};

TEST_F(ButtonFeedback, APressShrinksAndFlattensTheShadowAndAReleaseRestoresAtOnce) {
    ASSERT_EQ(feedback->shadows.size(), 1u);
    // The pressed scale was not set by the test; it comes out as 0.95 of the element's scale of 1.
    ExpectNear(feedback->clickedScale, {0.95f, 0.95f, 0.95f}, 1e-6f);
    feedback->OnPointerDown(data);
    // Three frames fall inside the press, so both scale and shadow must be partly on their way.
    Step(3);
    const float mid = Scale(feedback).x;
    EXPECT_LT(mid, 1.0f);
    EXPECT_GT(mid, 0.95f);
    EXPECT_LT(shadow->EffectDistance().x, 4.0f);
    Step(10);
    EXPECT_NEAR(Scale(feedback).x, 0.95f, 0.01f);
    // The run stops just short of or at the pressed scale and must not go below it.
    EXPECT_GE(Scale(feedback).x, 0.95f) << "no last step at full press";
    feedback->OnPointerUp(data);
    // Read straight after the release with no Step, because the release puts scale and shadow back
    // in the same call.
    ExpectNear(Scale(feedback), {1, 1, 1}, 1e-6f);
    EXPECT_EQ(shadow->EffectDistance(), Vector2(4, -4));
}

TEST_F(ButtonFeedback, AButtonHiddenWhileHeldComesBackUnpressed) {
    feedback->OnPointerDown(data);
    Step(3);
    // Called in the middle of the press, this takes the button to the exact pressed scale and
    // holds it there.
    feedback->StayClicked();
    Step(2);
    ExpectNear(Scale(feedback), {0.95f, 0.95f, 0.95f}, 1e-6f);
    feedback->GameObject()->SetActive(false);
    // No pointer release arrives while the button is hidden, so the round trip of switching it off
    // and on has to clear the held state itself.
    feedback->GameObject()->SetActive(true);
    Step(2);
    ExpectNear(Scale(feedback), {1, 1, 1}, 1e-6f);
    EXPECT_EQ(shadow->EffectDistance(), Vector2(4, -4));

    feedback->StayClicked();
    Step(2);
    // The counterpart of StayClicked; here the scale is read after two frames and must be the
    // resting one again.
    feedback->ReleaseClicked();
    Step(2);
    ExpectNear(Scale(feedback), {1, 1, 1}, 1e-6f);
}

TEST_F(InterfaceAnimations, ACountingLabelShowsTruncatedStepsAndEndsExactly) {
    auto* counter = Make<UINumberAnimation>([](UINumberAnimation&) {}, {1, 1, 1},
                                            [](engine::GameObject* g) { g->AddComponent<engine::ui::Text>(); });
    auto* text = counter->GetComponent<engine::ui::Text>();
    // The arguments are the number, the text before it and the text after it, and an active label
    // is written at once.
    counter->Init(0, "x", "");
    EXPECT_EQ(text->Content(), "x0");
    counter->StartAnimation(100);
    std::vector<int> seen;
    // The count takes 0.2 seconds, which is 12 frames, so the thirteenth is past the end and the
    // number must be exactly 100.
    for (int i = 0; i < 13; ++i) {
        Step();
        seen.push_back(counter->Number());
    }
    EXPECT_EQ(counter->Number(), 100);
    EXPECT_EQ(text->Content(), "x100");
    // The shown number may pause but must never go backwards on the way up.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    // Index 5 is the sixth frame: 0.1 of 0.2 seconds is half of 100, so about 50. The expectation
    // repeats the float arithmetic instead of naming 50, because truncation could turn a value
    // just below it into 49.
    EXPECT_EQ(seen[5], static_cast<int>(100.0f * (6.0f / 60.0f) / 0.2f)) << "truncated toward zero";

    counter->GameObject()->SetActive(false);
    // The new number and texts are stored although the label is inactive; only the writing is left
    // out, which is why UpdateText can show them later.
    counter->Init(7, "", " pts");
    EXPECT_EQ(text->Content(), "x100") << "an inactive label is not written";
    counter->GameObject()->SetActive(true);
    counter->UpdateText();
    EXPECT_EQ(text->Content(), "7 pts");
}

} // namespace
