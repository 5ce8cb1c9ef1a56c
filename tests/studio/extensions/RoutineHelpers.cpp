// Routines started through routine variables, delayed calls, condition waits and delayed show or hide.

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "studio/extensions/MonoBehaviourExtensions.h"
#include "studio/extensions/TimeExtensions.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::MonoBehaviourExtensions;
using Ardentix::Standard::TimeExtensions;

// The routines under test need a component to run on, and this empty one serves as that owner. A
// test starts a delay or a wait through the static helpers, moves the engine on by whole frames
// and then looks at counters that the callbacks raise. Checks made before the first step show what
// already happens during the starting call. The frame numbers rest on steps of one sixtieth of a
// second, so 0.5 s is about 30 frames.
class StudioRoutineOwner : public engine::Component {};
SCOPESHOT_COMPONENT(StudioRoutineOwner, engine::Component) {}

class RoutineHelpers : public testsupport::EngineTest {
protected:
    StudioRoutineOwner* MakeOwner() {
        return engine::GameObject::Create("Owner")->AddComponent<StudioRoutineOwner>();
    }
};

TEST_F(RoutineHelpers, ASecondDelayOnTheSameVariableReplacesThePendingOne) {
    StudioRoutineOwner* owner = MakeOwner();
    engine::RoutineHandle slot;
    int first = 0, second = 0;
    MonoBehaviourExtensions::SafeDelayExecute(owner, slot, 0.5f, [&] { ++first; });
    // Ten frames are about 0.17 s, so the first delay is still pending when the second takes over
    // the variable. The 60 frames after that would be enough for both, which makes the zero count
    // meaningful.
    Step(10);
    MonoBehaviourExtensions::SafeDelayExecute(owner, slot, 0.5f, [&] { ++second; });
    Step(60);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(RoutineHelpers, AVariableHoldingAFinishedRoutineStartsTheNextNormally) {
    StudioRoutineOwner* owner = MakeOwner();
    engine::RoutineHandle slot;
    int calls = 0;
    MonoBehaviourExtensions::SafeDelayExecute(owner, slot, 0.0f, [&] { ++calls; });
    Step(2);
    ASSERT_EQ(calls, 1);
    // A finished routine stays in the variable, which is done but not emptied. The next start has
    // to cope with such a handle and must not take it for a pending call.
    ASSERT_TRUE(slot.IsDone());
    MonoBehaviourExtensions::SafeDelayExecute(owner, slot, 0.0f, [&] { ++calls; });
    Step(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(RoutineHelpers, StoppingEmptiesTheVariableAndCancelsTheCall) {
    StudioRoutineOwner* owner = MakeOwner();
    engine::RoutineHandle slot;
    int calls = 0;
    MonoBehaviourExtensions::SafeDelayExecute(owner, slot, 0.1f, [&] { ++calls; });
    MonoBehaviourExtensions::SafeStopCoroutine(owner, slot);
    EXPECT_TRUE(slot.IsEmpty());
    MonoBehaviourExtensions::SafeStopCoroutine(owner, slot);  // a second stop does nothing
    // The delay of 0.1 s would be over after about 6 frames, so 30 leave no doubt that the call
    // was cancelled and not merely late.
    Step(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(RoutineHelpers, AZeroDelayCallsOnALaterFrameNotDuringTheCall) {
    StudioRoutineOwner* owner = MakeOwner();
    int calls = 0;
    MonoBehaviourExtensions::DelayExecute(owner, 0.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineHelpers, ScaledDelaysHoldAtTimeScaleZeroAndRealTimeDelaysDoNot) {
    StudioRoutineOwner* owner = MakeOwner();
    int scaled = 0, real = 0;
    // With the time scale at 0 the scaled clock stands still and 0.2 s never pass on it. Real time
    // needs about 12 of the 30 frames. The last argument of the helper picks the clock.
    engine::Time::SetTimeScale(0.0f);
    MonoBehaviourExtensions::DelayExecute(owner, 0.2f, [&] { ++scaled; }, false);
    MonoBehaviourExtensions::DelayExecute(owner, 0.2f, [&] { ++real; }, true);
    MonoBehaviourExtensions::DelayExecute(owner, 0.2f, nullptr, true);  // no action: only waits
    Step(30);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
}

TEST_F(RoutineHelpers, AConditionTrueAtOnceRunsDuringTheStartAndNeverTimesOut) {
    StudioRoutineOwner* owner = MakeOwner();
    int executed = 0, timedOut = 0;
    MonoBehaviourExtensions::SafeExecute(owner, [&] { ++executed; }, [] { return true; }, [&] { ++timedOut; }, 0.5f);
    EXPECT_EQ(executed, 1);
    // Running past the 0.5 s limit shows that no time-out was left pending after the action had
    // run.
    Step(60);
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(timedOut, 0);
}

TEST_F(RoutineHelpers, AConditionTurningTrueIsActedOnTheFrameAfterItIsSeen) {
    StudioRoutineOwner* owner = MakeOwner();
    bool ready = false;
    int evaluations = 0, executed = 0;
    MonoBehaviourExtensions::SafeExecute(owner, [&] { ++executed; }, [&] { ++evaluations; return ready; }, nullptr, 0.0f);
    EXPECT_EQ(evaluations, 2);  // twice in the first frame
    Step(3);
    // The start evaluates the condition twice and each later frame once, so three frames bring the
    // count from 2 to 5. A condition with side effects would notice the double evaluation.
    EXPECT_EQ(evaluations, 5);
    ready = true;
    Step(1);  // seen here...
    EXPECT_EQ(executed, 0);
    Step(1);  // ...acted on here
    EXPECT_EQ(executed, 1);
}

TEST_F(RoutineHelpers, TimeOutsCountRealTime) {
    struct Case {
        float timeOut;
        int expectFrame;  // frame of the time-out, -1 for none within the run
    };
    // With 0.5 the time-out comes in the first frame at which more than 0.5 s have been counted.
    float counted = 0.0f;
    // The expected frame is found by adding the same float steps, not by dividing. One sixtieth is
    // rounded in a float, so the sum after 30 additions may miss 0.5 slightly and the crossing can
    // fall one frame later.
    int frameOver = 0;
    while (counted <= 0.5f) {
        counted += 1.0f / 60.0f;
        ++frameOver;
    }
    // A limit of 0 means no time-out at all, while a negative one has already expired and fires
    // during the starting call, when the frame counter is still 0.
    const Case cases[] = {{0.5f, frameOver}, {0.0f, -1}, {-1.0f, 0}};
    for (const Case& c : cases) {
        StudioRoutineOwner* owner = MakeOwner();
        engine::Time::SetTimeScale(0.0f);  // real time runs on; the scaled clock must not matter
        int timedOutAt = -1;
        int frame = 0;
        // The callback reads the frame counter by reference, so it records the step being run when
        // it fires, not the value at the start.
        MonoBehaviourExtensions::SafeExecute(owner, [] {}, [] { return false; }, [&] { timedOutAt = frame; },
                                             c.timeOut);
        // The loop stops at the first time-out. Without one it gives up after 120 frames, or 2 s,
        // four times the longest limit tried.
        for (frame = 1; frame <= 120 && timedOutAt < 0; ++frame) Step(1);
        EXPECT_EQ(timedOutAt, c.expectFrame) << "time-out " << c.timeOut;
    }
}

TEST_F(RoutineHelpers, HandleActiveWithoutDelayChangesAtOnceAndWithDelayLater) {
    StudioRoutineOwner* owner = MakeOwner();
    engine::GameObject* target = engine::GameObject::Create("Target");
    MonoBehaviourExtensions::HandleActive(owner, target, false, 0.0f);
    EXPECT_FALSE(target->ActiveSelf());
    MonoBehaviourExtensions::HandleActive(owner, target, true, 0.25f, true);
    // The delay of 0.25 s is 15 frames, so the target must still be hidden after 10 and shown
    // after 20.
    Step(10);
    EXPECT_FALSE(target->ActiveSelf());
    Step(10);
    EXPECT_TRUE(target->ActiveSelf());
}

TEST_F(RoutineHelpers, WaitsOfOneDurationAreSharedPerClock) {
    // Addresses are compared, not durations: asking again for the same duration on the same clock
    // must return the same object, while another clock or duration must give a different one.
    EXPECT_EQ(&TimeExtensions::WaitForSeconds(0.5f), &TimeExtensions::WaitForSeconds(0.5f));
    EXPECT_EQ(&TimeExtensions::WaitForSecondsRealtime(0.5f), &TimeExtensions::WaitForSecondsRealtime(0.5f));
    EXPECT_NE(&TimeExtensions::WaitForSeconds(0.5f), &TimeExtensions::WaitForSecondsRealtime(0.5f));
    EXPECT_NE(&TimeExtensions::WaitForSeconds(0.5f), &TimeExtensions::WaitForSeconds(0.25f));
    EXPECT_EQ(TimeExtensions::WaitForSeconds(0.75f).Duration(), 0.75f);
    EXPECT_EQ(&TimeExtensions::WaitForEndOfFrame(), &TimeExtensions::WaitForEndOfFrame());
}

} // namespace
