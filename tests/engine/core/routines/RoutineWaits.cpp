// Each kind of wait resumes in an exact frame and phase, from wherever in the frame the wait began; scaled seconds
// follow the time scale (and freeze at 0) while real seconds go on; one cached wait serves many routines.

#include <cmath>
#include <limits>
#include <optional>

#include "RoutineFrames.h"

namespace routine_tests {
namespace {

// The parameters are taken by value because a coroutine keeps its own copies across suspensions; a
// reference to the caller's label or wait would dangle once the starting callback has returned.
// With a lead, the wait under test begins where the lead resumes; without one, it begins where the
// routine is started.
Routine WaitThenMark(std::string label, std::optional<Wait> lead, Wait wait) {
    if (lead) co_await *lead;
    co_await wait;
    Mark(label);
}

// Taking a pointer means the coroutine keeps only the address, so the awaited object must outlive
// the routine. A Wait passed by value would give each routine a copy, and the sharing would go
// untested.
Routine AwaitShared(std::string label, const Wait* shared) {
    co_await *shared;  // the very same object for every routine
    Mark(label);
}

class RoutineWaits : public RoutineFrames {
protected:
    std::shared_ptr<Probe> m_owner = MakeOwner("waiter");

    // Only schedules the start; nothing runs until RunToFrame reaches that frame and phase. The
    // callback holds copies of its arguments because it runs after StartAt has returned.
    void StartAt(int frame, Phase phase, std::string label, std::optional<Wait> lead, Wait wait) {
        On(frame, phase, [this, label, lead, wait] { m_owner->StartRoutine(WaitThenMark(label, lead, wait)); });
    }
};

// Each row ties a start point and a wait to one resume point. The order within a frame decides
// many of them: fixed step, Update, routines, end of frame. From Update, a true condition can
// still resume in the same frame, while a fixed-step wait has to look to a later one.
TEST_F(RoutineWaits, EachWaitResumesInItsFrameAndPhase) {
    // At 60 frames a second the fixed steps fall in frames 2, 3, 4, 5, 6, 8, ... (0.02 s steps), none in frames 1, 7.
    // Frame k has game time and real time k/60.
    struct Case {
        const char* name;
        int startFrame;
        Phase startPhase;
        std::optional<Wait> lead;  // awaited first: the wait under test then begins where this one resumes
        Wait wait;
        int frame;
        Phase phase;
    };
    constexpr int kNever = 0;
    constexpr float kForever = std::numeric_limits<float>::infinity();
    const auto always = [] { return true; };
    const auto fromFrame5 = [] { return Time::FrameCount() >= 5; };
    // Half a second is 30 frames, so a wait begun in frame 1 ends in frame 31 and one begun in
    // frame 6 ends in frame 36. 0.1f is slightly more than a tenth, yet frame 7 (1 + 6) is
    // expected, so rounding must not push it to frame 8. Zero, negative and NaN durations still
    // cost one frame. A true condition begun in the routines phase of frame 2 waits for the next
    // frame's pass, in frame 3.
    const Case cases[] = {
        {"next frame", 1, Phase::Update, {}, Wait::NextFrame(), 2, Phase::Routines},
        {"zero seconds", 1, Phase::Update, {}, Wait::Seconds(0), 2, Phase::Routines},
        {"negative seconds", 1, Phase::Update, {}, Wait::Seconds(-1), 2, Phase::Routines},
        {"half a second", 1, Phase::Update, {}, Wait::Seconds(0.5f), 31, Phase::Routines},
        {"a tenth of a second (float rounding)", 1, Phase::Update, {}, Wait::Seconds(0.1f), 7, Phase::Routines},
        {"half a second from frame 6", 6, Phase::Update, {}, Wait::Seconds(0.5f), 36, Phase::Routines},
        {"real quarter second", 1, Phase::Update, {}, Wait::Realtime(0.25f), 16, Phase::Routines},
        {"real tenth of a second", 1, Phase::Update, {}, Wait::Realtime(0.1f), 7, Phase::Routines},
        {"zero real seconds", 1, Phase::Update, {}, Wait::Realtime(0), 2, Phase::Routines},
        {"NaN seconds", 1, Phase::Update, {}, Wait::Seconds(std::nanf("")), 2, Phase::Routines},
        {"infinite seconds", 1, Phase::Update, {}, Wait::Seconds(kForever), kNever, Phase::Routines},
        {"infinite real seconds", 1, Phase::Update, {}, Wait::Realtime(kForever), kNever, Phase::Routines},
        {"end of frame", 1, Phase::Update, {}, Wait::EndOfFrame(), 1, Phase::EndOfFrame},
        {"fixed step", 1, Phase::Update, {}, Wait::FixedStep(), 2, Phase::FixedStep},
        {"fixed step skips a frame without one", 6, Phase::Update, {}, Wait::FixedStep(), 8, Phase::FixedStep},
        {"condition already true", 1, Phase::Update, {}, Wait::Until(always), 1, Phase::Routines},
        {"condition true from frame 5", 1, Phase::Update, {}, Wait::Until(fromFrame5), 5, Phase::Routines},
        {"empty condition", 1, Phase::Update, {}, Wait::Until(nullptr), 1, Phase::Routines},

        {"end of frame, begun after this frame's", 1, Phase::AfterEndOfFrame, {}, Wait::EndOfFrame(), 2,
         Phase::EndOfFrame},
        {"next frame, begun after the end of frame", 1, Phase::AfterEndOfFrame, {}, Wait::NextFrame(), 2,
         Phase::Routines},
        {"condition, begun after the end of frame", 1, Phase::AfterEndOfFrame, {}, Wait::Until(always), 2,
         Phase::Routines},

        {"next frame, begun in the routines phase", 1, Phase::Update, Wait::NextFrame(), Wait::NextFrame(), 3,
         Phase::Routines},
        {"true condition, begun in the routines phase", 1, Phase::Update, Wait::NextFrame(), Wait::Until(always), 3,
         Phase::Routines},
        {"zero seconds, begun in the routines phase", 1, Phase::Update, Wait::NextFrame(), Wait::Seconds(0), 3,
         Phase::Routines},
        {"end of frame, begun in the routines phase", 1, Phase::Update, Wait::NextFrame(), Wait::EndOfFrame(), 2,
         Phase::EndOfFrame},
        {"fixed step, begun in the routines phase", 1, Phase::Update, Wait::NextFrame(), Wait::FixedStep(), 3,
         Phase::FixedStep},

        {"end of frame, begun at the end of frame", 1, Phase::Update, Wait::EndOfFrame(), Wait::EndOfFrame(), 2,
         Phase::EndOfFrame},
        {"next frame, begun at the end of frame", 1, Phase::Update, Wait::EndOfFrame(), Wait::NextFrame(), 2,
         Phase::Routines},
        {"true condition, begun at the end of frame", 1, Phase::Update, Wait::EndOfFrame(), Wait::Until(always), 2,
         Phase::Routines},

        {"fixed step, begun in a fixed step", 1, Phase::Update, Wait::FixedStep(), Wait::FixedStep(), 3,
         Phase::FixedStep},
        {"next frame, begun in a fixed step", 1, Phase::Update, Wait::FixedStep(), Wait::NextFrame(), 3,
         Phase::Routines},
        {"zero seconds, begun in a fixed step", 1, Phase::Update, Wait::FixedStep(), Wait::Seconds(0), 3,
         Phase::Routines},
        {"end of frame, begun in a fixed step", 1, Phase::Update, Wait::FixedStep(), Wait::EndOfFrame(), 2,
         Phase::EndOfFrame},
        {"true condition, begun in a fixed step", 1, Phase::Update, Wait::FixedStep(), Wait::Until(always), 2,
         Phase::Routines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole table runs inside one test, so the fixture is rebuilt by hand to count frames
        // from 1 with an empty trace. TearDown comes first because the framework has already
        // called SetUp, and it calls TearDown again after the last case.
        TearDown();
        SetUp();
        StartAt(c.startFrame, c.startPhase, "resumed", c.lead, c.wait);
        RunToFrame(40);
        // An infinite wait is still pending at frame 40, so the trace is empty and the check for
        // no active routines has to be skipped.
        if (c.frame == kNever) {
            EXPECT_TRUE(m_trace.empty());
            continue;
        }
        EXPECT_EQ(m_trace, std::vector<std::string>{At("resumed", c.frame, c.phase)});
        EXPECT_EQ(Routines::ActiveCount(), 0u);
    }
}

// The scaled wait starts at 1/60 s and is due at 31/60 s. By frame 10 it has used 9 of its 30
// frames, so 21 more are needed once time moves again: 110 + 21 = 131.
TEST_F(RoutineWaits, ScaledSecondsFreezeAtTimeScaleZeroWhileRealSecondsGoOn) {
    StartAt(1, Phase::Update, "scaled", {}, Wait::Seconds(0.5f));
    StartAt(1, Phase::Update, "real", {}, Wait::Realtime(0.5f));
    // Game time stands at 10/60 s through frames 11..110, then moves again: 31/60 s is reached in frame 131.
    On(10, Phase::AfterEndOfFrame, [] { Time::SetTimeScale(0); });
    // Changed after the end of the frame, so frame 110 still stands frozen and frame 111 is the
    // first to advance.
    On(110, Phase::AfterEndOfFrame, [] { Time::SetTimeScale(1); });
    RunToFrame(200);
    EXPECT_EQ(m_trace, (std::vector<std::string>{At("real", 31, Phase::Routines), At("scaled", 131, Phase::Routines)}));
}

TEST_F(RoutineWaits, SecondsNeverResumeWhileTheTimeScaleIsZero) {
    // "due" reaches its time in frame 31, but the scale drops to 0 in that frame's Update; "zero" (no duration) begins
    // while the scale is 0. Both wait until the scale is back up.
    StartAt(1, Phase::Update, "due", {}, Wait::Seconds(0.5f));
    // Frame 31's clock has already reached the deadline when Update runs, so only a look at the
    // scale itself in the routines phase can hold the routine back.
    On(31, Phase::Update, [] { Time::SetTimeScale(0); });
    StartAt(35, Phase::Update, "zero", {}, Wait::Seconds(0));
    On(41, Phase::Update, [] { Time::SetTimeScale(1); });
    RunToFrame(60);
    EXPECT_EQ(m_trace, (std::vector<std::string>{At("due", 41, Phase::Routines), At("zero", 41, Phase::Routines)}));
}

TEST_F(RoutineWaits, ScaledSecondsFollowTheTimeScale) {
    struct Case {
        float scale;
        int frame;  // the first frame whose game time reaches game time at frame 1 + 0.5 s
    };
    // With scale 2 a frame adds 2/60 s, so 0.5 s takes 15 frames and ends in frame 16; with 0.5 it
    // takes 60 and ends in frame 61; with 100 a single frame overshoots it.
    const Case cases[] = {{2, 16}, {0.5f, 61}, {100, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        TearDown();
        SetUp();
        Time::SetTimeScale(c.scale);
        StartAt(1, Phase::Update, "scaled", {}, Wait::Seconds(0.5f));
        StartAt(1, Phase::Update, "real", {}, Wait::Realtime(0.5f));
        RunToFrame(70);
        std::vector<std::string> expected{At("scaled", c.frame, Phase::Routines), At("real", 31, Phase::Routines)};
        // The trace is in order of resuming, and the real wait resumes in frame 31 whatever the
        // scale, so only the 0.5 row needs the swap.
        if (c.frame > 31) std::swap(expected[0], expected[1]);
        EXPECT_EQ(m_trace, expected);
    }
}

TEST_F(RoutineWaits, OneCachedWaitServesManyRoutinesAtOnce) {
    static const Wait kHalf = Wait::Seconds(0.5f);
    bool open = false;
    // The condition reads open through a reference, so setting the flag in frame 20 releases both
    // routines waiting on this one object. Flag and gate are locals and must live until the
    // routines have finished with them.
    const Wait gate = Wait::Until([&open] { return open; });
    On(1, Phase::Update, [&] {
        m_owner->StartRoutine(AwaitShared("first", &kHalf));
        m_owner->StartRoutine(AwaitShared("gate-a", &gate));
    });
    // Started 9 frames after "first", so its deadline is frame 40 and not 31; a deadline stored in
    // the shared wait would make the two interfere.
    On(10, Phase::Update, [&] {
        m_owner->StartRoutine(AwaitShared("second", &kHalf));
        m_owner->StartRoutine(AwaitShared("gate-b", &gate));
    });
    On(20, Phase::Update, [&] { open = true; });
    RunToFrame(45);
    // Each keeps its own deadline: awaiting never changes the shared value.
    EXPECT_EQ(m_trace, (std::vector<std::string>{At("gate-a", 20, Phase::Routines), At("gate-b", 20, Phase::Routines),
                                                 At("first", 31, Phase::Routines), At("second", 40, Phase::Routines)}));
    EXPECT_FLOAT_EQ(kHalf.Duration(), 0.5f);
}

class Blinker : public Component {
public:
    // The common shape: a member routine looping on one cached wait.
    Routine Blink() {
        // The first mark comes before a wait, so it falls in the phase that started the routine.
        // The loop has no exit, and it reaches Name() through this, so the component must outlive
        // the routine.
        while (true) {
            Mark(Name());
            co_await kInterval;
        }
    }
    static inline const Wait kInterval = Wait::Seconds(0.25f);
};

TEST_F(RoutineWaits, MemberRoutinesShareACachedInterval) {
    auto a = std::make_shared<Blinker>();
    a->SetName("a");
    auto b = std::make_shared<Blinker>();
    b->SetName("b");
    On(1, Phase::Update, [&] { a->StartRoutine(a->Blink()); });
    On(5, Phase::Update, [&] { b->StartRoutine(b->Blink()); });
    // A quarter second is 15 frames: 1, 16, 31 for a and 5, 20, 35 for b. Stopping at 36 leaves
    // out the next marks, due in frames 46 and 50.
    RunToFrame(36);
    EXPECT_EQ(m_trace, (std::vector<std::string>{At("a", 1, Phase::Update), At("b", 5, Phase::Update),
                                                 At("a", 16, Phase::Routines), At("b", 20, Phase::Routines),
                                                 At("a", 31, Phase::Routines), At("b", 35, Phase::Routines)}));
}

} // namespace
} // namespace routine_tests
