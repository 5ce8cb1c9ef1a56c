// Starting a routine: building one runs nothing; the first segment runs inside StartRoutine; an owner that is
// inactive, destroyed or marked for destruction refuses with one log line, and the body never runs.

#include "engine/core/GameObject.h"

#include "RoutineFrames.h"

namespace routine_tests {
namespace {

// `token` lives in the coroutine frame, so its use count shows whether the frame still exists.
Routine Counted([[maybe_unused]] std::shared_ptr<int> token, int* segments) {
    // The increment before the wait counts the start and the one after it counts the resume: 0
    // means never started, 1 started and waiting, 2 resumed and run to its end.
    ++*segments;
    co_await Wait::NextFrame();
    ++*segments;
}

Routine NoWait([[maybe_unused]] std::shared_ptr<int> token, int* segments) {
    ++*segments;
    // With no co_await in the body, this co_return is what makes the function a coroutine at all.
    co_return;
}

class RoutineStarts : public RoutineFrames {
protected:
    std::shared_ptr<Probe> m_owner = MakeOwner("starter");
    // The fixture's own reference is the baseline: a use count of 1 means no coroutine frame holds
    // the token, 2 means one does.
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
    int m_segments = 0;
};

TEST_F(RoutineStarts, BuildingARoutineRunsNothing) {
    {
        Routine routine = Counted(m_token, &m_segments);
        EXPECT_TRUE(routine.IsValid());
        EXPECT_EQ(m_segments, 0);
        EXPECT_EQ(m_token.use_count(), 2);
    }
    // Never started: dropping it destroys the frame without running the body.
    EXPECT_EQ(m_segments, 0);
    EXPECT_EQ(m_token.use_count(), 1);
    EXPECT_EQ(Routines::ActiveCount(), 0u);
}

TEST_F(RoutineStarts, TheFirstSegmentRunsInsideTheStartCall) {
    RoutineHandle h = m_owner->StartRoutine(Counted(m_token, &m_segments));
    EXPECT_EQ(m_segments, 1);
    EXPECT_FALSE(h.IsDone());
    EXPECT_FALSE(h.IsEmpty());
    EXPECT_EQ(Routines::ActiveCount(), 1u);
    EXPECT_EQ(Routines::ActiveCountOwnedBy(m_owner.get()), 1u);
    // The wait began before frame 1, so it is due in that frame's routines phase. The body then
    // runs off its end and its frame goes, taking the token count back to 1.
    Frame();
    EXPECT_EQ(m_segments, 2);
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(m_token.use_count(), 1);
    EXPECT_EQ(Routines::ActiveCount(), 0u);
}

TEST_F(RoutineStarts, ARoutineWithoutAWaitEndsInsideTheStartCall) {
    RoutineHandle h = m_owner->StartRoutine(NoWait(m_token, &m_segments));
    EXPECT_EQ(m_segments, 1);
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(m_token.use_count(), 1);
    EXPECT_EQ(Routines::ActiveCount(), 0u);
}

TEST_F(RoutineStarts, AnOwnerThatCannotRunRoutinesRefusesWithOneLogLine) {
    struct Case {
        const char* name;
        bool onObject;
        bool objectActive;
        bool destroyMarked;
        bool destroyed;
    };
    // Each row leaves one ground for refusal. An owner on no object counts as active, so the
    // middle rows can fail only on their flag, and the last row's object is active for the same
    // reason.
    const Case cases[] = {
        {"object inactive in the hierarchy", true, false, false, false},
        {"marked for destruction", false, false, true, false},
        {"destroyed", false, false, false, true},
        {"destroyed, on an active object", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = std::make_shared<GameObject>();
        object->SetActiveInHierarchyRaw(c.objectActive);
        auto owner = MakeOwner("refuser");
        if (c.onObject) owner->AttachTo(object.get());
        owner->Life().destroyMarked = c.destroyMarked;
        owner->Life().destroyed = c.destroyed;
        int segments = 0;
        auto token = std::make_shared<int>(0);

        Log::Capture log;
        RoutineHandle h = owner->StartRoutine(Counted(token, &segments));
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(owner->ToString()));
        EXPECT_TRUE(h.IsEmpty());
        // An empty handle also reports done, so code that polls IsDone does not wait forever on a
        // refused start.
        EXPECT_TRUE(h.IsDone());
        EXPECT_EQ(segments, 0);
        // Refusing must also destroy the frame it was handed; a leaked one would keep the count at
        // 2.
        EXPECT_EQ(token.use_count(), 1);
        EXPECT_EQ(Routines::ActiveCount(), 0u);
        owner->AttachTo(nullptr);
    }
}

TEST_F(RoutineStarts, AnOwnerOnAnActiveObjectStarts) {
    auto object = std::make_shared<GameObject>();
    object->SetActiveInHierarchyRaw(true);
    m_owner->AttachTo(object.get());
    RoutineHandle h = m_owner->StartRoutine(Counted(m_token, &m_segments));
    EXPECT_EQ(m_segments, 1);
    EXPECT_FALSE(h.IsDone());
    Routines::Reset();
    // The owner was given a raw pointer and, as a fixture member, outlives the local object, so it
    // is detached before the object goes.
    m_owner->AttachTo(nullptr);
}

TEST_F(RoutineStarts, AnEmptyRoutineIsRefused) {
    Routine routine = Counted(m_token, &m_segments);
    // The move leaves `routine` with no coroutine to start. `moved` now owns the unstarted frame
    // and drops it at the end of the test, so the body never runs.
    Routine moved = std::move(routine);
    Log::Capture log;
    RoutineHandle h = m_owner->StartRoutine(std::move(routine));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(h.IsEmpty());
    EXPECT_EQ(Routines::ActiveCount(), 0u);
    EXPECT_EQ(m_segments, 0);
}

} // namespace
} // namespace routine_tests
