// The fade eases its element's alpha in and out relative to the element's own full alpha, waits out a start delay,
// calls its end callback once and can remove its object after a fade-out. It runs on scaled time.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/Time.h"
#include "framework/FrameworkFixture.h"
#include "framework/graphic/FadeBehaviour.h"
#include "framework/graphic/GraphicFixture.h"
#include "support/EngineTest.h"

namespace {

// Make fills both pointers; the engine object owns the components, so they are valid only until it
// is removed or the fixture is torn down.
class FadeTiming : public testsupport::EngineTest {
protected:
    engine::ui::Image* image = nullptr;
    FadeBehaviour* fade = nullptr;

    /// An element authored at `alpha` with a fade whose `AutoStart` is as given.
    void Make(float alpha, bool autoStart) {
        engine::GameObject* object = engine::GameObject::Create("Panel", true);
        object->SetActive(false);  // so that the fields are set before its creation step, as content would
        image = object->AddComponent<engine::ui::Image>();
        // The authored alpha has to be in place before activation, because the fade takes it as
        // its full value, `fBaseAlpha`.
        image->SetColor({1, 1, 1, alpha});
        fade = object->AddComponent<FadeBehaviour>();
        fade->AutoStart = autoStart;
        object->SetActive(true);
    }
    float Alpha() const { return image->Color().a; }
};

TEST_F(FadeTiming, AnAutomaticFadeInReachesTheAuthoredAlphaNotFull) {
    Make(0.8f, true);
    EXPECT_FLOAT_EQ(fade->fBaseAlpha, 0.8f);
    EXPECT_TRUE(fade->Enabled());
    struct Case {
        int frame;
        float alpha;  // 0.8 x sin(t^2 x pi/2) at t = frame / 60
    };
    // Counts the frames already stepped, so each case advances only by the difference: 15, 15, 15
    // and finally 16. At frame 30, t^2 is 0.25 and 0.8 x sin(0.25 x pi/2) gives 0.30615.
    int at = 0;
    for (const Case c : {Case{15, 0.07841f}, Case{30, 0.30615f}, Case{45, 0.61841f}}) {
        Step(c.frame - at);
        at = c.frame;
        SCOPED_TRACE(c.frame);
        EXPECT_NEAR(Alpha(), c.alpha, 1e-3f);
        EXPECT_TRUE(fade->IsAction());
    }
    // One frame more than the sixty of a one-second fade, so rounding in the summed frame times
    // cannot leave it just short of its end.
    Step(61 - at);
    EXPECT_FLOAT_EQ(Alpha(), 0.8f);
    EXPECT_FALSE(fade->IsAction());
    EXPECT_FALSE(fade->Enabled());
}

TEST_F(FadeTiming, OutAndInAgainStayRelativeToTheAuthoredAlpha) {
    Make(0.8f, false);
    EXPECT_FALSE(fade->Enabled());
    Step();
    EXPECT_FLOAT_EQ(Alpha(), 0.8f) << "no automatic fade";

    // Half a second is 30 frames, plus one for rounding. The way back in must end at 0.8, not at
    // 1.
    fade->Out(0.5f, false);
    Step(31);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    fade->In(0.5f);
    Step(31);
    EXPECT_FLOAT_EQ(Alpha(), 0.8f);
}

TEST_F(FadeTiming, AFadeAskedHalfWayStartsFromTheAlphaReached) {
    Make(0.8f, true);
    Step(30);
    const float reached = Alpha();
    fade->Out(1.0f, false);
    // The start is kept as a fraction of the authored alpha: 0.30615 / 0.8 is about 0.383.
    EXPECT_NEAR(fade->fAlphaFrom, reached / 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(fade->fAlphaTo, 0.0f);
    EXPECT_FLOAT_EQ(fade->fTime, 0.0f);
    Step();
    // The curve starts flat: after one of 60 frames, sin(pi/2 / 3600) is about 0.0004, so the
    // alpha falls by far less than one percent.
    EXPECT_LT(Alpha(), reached);
    EXPECT_GT(Alpha(), reached * 0.99f) << "it continues from where it was, not from full";
}

TEST_F(FadeTiming, ADurationOfZeroSetsTheAlphaAtOnceAndLeavesTheDirection) {
    struct Case {
        const char* name;
        bool running;
        bool in;
        float alpha;
    };
    for (const Case c : {Case{"idle, in", false, true, 0.8f}, Case{"idle, out", false, false, 0.0f},
                         Case{"fading, in", true, true, 0.8f}, Case{"fading, out", true, false, 0.0f}}) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh engine inside one test. The pair stays balanced, as the
        // framework runs SetUp before the body and TearDown after it.
        TearDown();
        SetUp();
        Make(0.8f, c.running);
        Step(c.running ? 10 : 1);
        if (c.in) fade->In(0.0f);
        else fade->Out(0.0f, true);  // the destroy flag is not used then
        EXPECT_FLOAT_EQ(Alpha(), c.alpha);
        // A zero duration only writes the alpha: a running fade goes on running and an idle one is
        // not started.
        EXPECT_EQ(fade->IsAction(), c.running);
        EXPECT_EQ(fade->Enabled(), c.running);
        EXPECT_FALSE(fade->isDestroyAtEnd);
    }
}

TEST_F(FadeTiming, AFadeOutWithDestroyRemovesTheObjectAfterTheCallback) {
    std::vector<fwtest::Call> calls;
    fwtest::CallProbe* probe = fwtest::MakeProbe(calls);
    Make(1.0f, false);
    // Turns false once the object is gone, so it can be asked after the removal, when `fade` must
    // no longer be used.
    engine::Ref<engine::GameObject> object(fade->GameObject());
    const engine::BoxPtr w = engine::Box::Of(7);
    fade->SetCallback(engine::Callback(), nullptr, nullptr);  // ignored
    fade->SetCallback(probe->A(), w, nullptr);
    fade->Out(0.25f, 3.0f, true);
    EXPECT_FLOAT_EQ(fade->fPower, 3.0f);
    // A quarter of a second is 15 frames: after 14 nothing may have happened, after 16 both the
    // call and the removal must have.
    Step(14);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(object);
    Step(2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].w, w);
    EXPECT_FALSE(object) << "removed at the end of the frame the fade ended in";
}

TEST_F(FadeTiming, TheCallbackRunsOnceAndAFadeInNeverDestroys) {
    std::vector<fwtest::Call> calls;
    fwtest::CallProbe* probe = fwtest::MakeProbe(calls);
    Make(1.0f, false);
    // Set by hand to show that the end of a fade-in ignores it.
    fade->isDestroyAtEnd = true;
    fade->SetCallback(probe->A(), nullptr, nullptr);
    fade->Alpha(0.0f);
    fade->In(0.1f);
    Step(10);
    fade->Out(0.1f, false);
    Step(10);
    // Two fades have ended, each of 6 frames within the 10 stepped, so the callback is used up by
    // the first.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(fade->GameObject()->ActiveSelf());
}

TEST_F(FadeTiming, TheDelayAndAPausedGameHoldTheFade) {
    Make(1.0f, false);
    fade->delay = 0.25f;
    fade->Alpha(0.0f);
    fade->In(0.5f);
    // The delay lasts 15 frames: at 14 the alpha has not moved, at 17 the fade itself is under
    // way.
    Step(14);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Step(3);
    EXPECT_GT(Alpha(), 0.0f);

    engine::Time::SetTimeScale(0.0f);
    const float held = Alpha();
    Step(60);
    EXPECT_FLOAT_EQ(Alpha(), held);
    EXPECT_TRUE(fade->IsAction());
    engine::Time::SetTimeScale(1.0f);
    // Only the frames left when the game was paused are still needed, so 31 are enough for the
    // 30-frame fade.
    Step(31);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(FadeTiming, APowerOfZeroLandsOnTheFirstStep) {
    Make(1.0f, false);
    fade->Out(2.0f, false);
    // Any progress to the power 0 is 1, and sin(pi/2) is 1, so the target is reached at once
    // although the time is only 1/120 of the way.
    fade->fPower = 0.0f;
    Step();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(fade->IsAction()) << "the progress still runs to 1";
}

} // namespace
