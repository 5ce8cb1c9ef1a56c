// Ending routines early: by handle, all of an owner's, when the owner leaves the active hierarchy or is destroyed, from
// inside a running routine, and by a reset. Ending destroys the coroutine frame, so the locals' destructors run.

#include "engine/core/GameObject.h"

#include "RoutineFrames.h"

namespace routine_tests {
namespace {

// Never ends by itself, so a true `destroyed` means something ended it from outside. It marks only
// after a wait, so an empty trace means it was never resumed. The flag must outlive the routine,
// because the sentinel writes through the pointer when the frame is destroyed.
Routine Guarded(std::string label, bool* destroyed, Wait wait) {
    Sentinel sentinel(destroyed);
    while (true) {
        co_await wait;
        Mark(label);
    }
}

Routine Finishes() { co_return; }

class RoutineStops : public RoutineFrames {
protected:
    std::shared_ptr<Probe> m_owner = MakeOwner("stopper");
    std::shared_ptr<Probe> m_other = MakeOwner("bystander");
    // A member rather than a local: the routine that writes to it is still waiting when the lambda
    // that started it returns, and ends only at a later reset.
    bool m_otherDestroyed = false;
};

TEST_F(RoutineStops, StoppingAWaitingRoutineDestroysItsFrameAtOnce) {
    bool destroyed = false;
    RoutineHandle h = m_owner->StartRoutine(Guarded("guarded", &destroyed, Wait::Seconds(1)));
    // Both handles name the same routine, so stopping it through one must show as done in the
    // other.
    RoutineHandle copy = h;
    EXPECT_FALSE(h.IsDone());
    EXPECT_EQ(Routines::ActiveCount(), 1u);

    m_owner->StopRoutine(h);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(h.IsDone());
    EXPECT_TRUE(copy.IsDone());
    EXPECT_EQ(Routines::ActiveCount(), 0u);
    // 100 frames of 1/60 s are about 1.67 s, well past the one second wait, so a routine that
    // survived the stop would have left a mark.
    RunToFrame(100);
    EXPECT_TRUE(m_trace.empty());
}

TEST_F(RoutineStops, HandlesThatNameNoLiveRoutineOfTheOwnerDoNothing) {
    struct Case {
        const char* name;
        std::function<RoutineHandle()> handle;
    };
    const Case cases[] = {
        {"empty", [] { return RoutineHandle(); }},
        {"finished", [this] { return m_owner->StartRoutine(Finishes()); }},
        {"already stopped",
         [this] {
             // The stop below destroys the frame before this local goes out of scope, so the
             // sentinel still has a live bool to write to.
             bool ignored = false;
             RoutineHandle h = m_owner->StartRoutine(Guarded("stopped", &ignored, Wait::NextFrame()));
             m_owner->StopRoutine(h);
             return h;
         }},
        {"another owner's",
         [this] { return m_other->StartRoutine(Guarded("theirs", &m_otherDestroyed, Wait::NextFrame())); }},
    };
    bool destroyed = false;  // outlives the routines, which the next case's reset ends
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Cleared only after TearDown, whose reset ends the previous case's routine and so sets
        // the flag to true.
        destroyed = false;
        m_owner->StartRoutine(Guarded("mine", &destroyed, Wait::NextFrame()));
        const RoutineHandle h = c.handle();
        // Counted after the handle is made: 1 in the first three cases, where only "mine" is
        // alive, and 2 when the other owner's routine is waiting too.
        const std::size_t before = Routines::ActiveCount();
        m_owner->StopRoutine(h);
        EXPECT_EQ(Routines::ActiveCount(), before);
        EXPECT_FALSE(destroyed);
        Frame();
        // "mine" began waiting first, so its mark leads the trace even in the case where "theirs"
        // resumes in the same pass.
        EXPECT_EQ(m_trace.front(), At("mine", 1, Phase::Routines));
    }
}

TEST_F(RoutineStops, StoppingAllOfAnOwnersRoutinesLeavesOthersRunning) {
    struct Case {
        const char* name;
        std::function<void(Probe&)> stop;
    };
    const Case cases[] = {
        {"StopAllRoutines", [](Probe& owner) { owner.StopAllRoutines(); }},
        {"the owner leaves the active hierarchy or is destroyed",
         [](Probe& owner) { Routines::StopOwnedBy(&owner); }},
    };
    bool mine1, mine2, theirs;  // outlive the routines, which the next case's reset ends
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        mine1 = mine2 = theirs = false;
        m_owner->StartRoutine(Guarded("mine", &mine1, Wait::NextFrame()));
        m_owner->StartRoutine(Guarded("mine", &mine2, Wait::EndOfFrame()));
        m_other->StartRoutine(Guarded("theirs", &theirs, Wait::NextFrame()));
        // Falls between frame 1, where all three routines resume once, and frame 2's routines
        // phase. "mine" therefore shows only at frame 1, once for each of its two waits, while
        // "theirs" goes on through frames 2 and 3.
        On(2, Phase::Update, [&] { c.stop(*m_owner); });
        RunToFrame(3);
        EXPECT_TRUE(mine1 && mine2);
        EXPECT_FALSE(theirs);
        EXPECT_EQ(Routines::ActiveCountOwnedBy(m_owner.get()), 0u);
        EXPECT_EQ(Routines::ActiveCountOwnedBy(m_other.get()), 1u);
        EXPECT_EQ(m_trace, (std::vector<std::string>{At("mine", 1, Phase::Routines), At("theirs", 1, Phase::Routines),
                                                     At("mine", 1, Phase::EndOfFrame),
                                                     At("theirs", 2, Phase::Routines),
                                                     At("theirs", 3, Phase::Routines)}));
    }
}

// The bodies are member functions, so their frames use `this` after each wait; the tests hold the
// owner in a shared_ptr until its routines have ended.
class SelfStopper : public Component {
public:
    // Stops itself, then reaches its next wait: the code in between still runs, nothing after the wait does.
    Routine StopsItself(bool* destroyed) {
        Sentinel sentinel(destroyed);
        co_await Wait::NextFrame();
        StopRoutine(self);
        // The handle already reports done while the body is still running and its sentinel is
        // still alive, so IsDone alone does not prove that the locals have been destroyed.
        Mark(self.IsDone() ? "done-after-stop" : "running-after-stop");
        co_await Wait::NextFrame();
        Mark("after-wait");
    }
    // Stops every routine of its owner, itself and a sibling included.
    Routine StopsAll() {
        co_await Wait::NextFrame();
        StopAllRoutines();
        Mark("stopped-all");
        co_await Wait::NextFrame();
        Mark("after-wait");
    }
    Routine Sibling(bool* destroyed) {
        Sentinel sentinel(destroyed);
        while (true) {
            co_await Wait::NextFrame();
            Mark("sibling");
        }
    }
    // Assigned when the start call returns, by which time the first segment has already run.
    // StopsItself can read it only because it waits once before doing so.
    RoutineHandle self;
};

TEST_F(RoutineStops, ARoutineStopsItself) {
    auto owner = std::make_shared<SelfStopper>();
    bool destroyed = false;
    owner->self = owner->StartRoutine(owner->StopsItself(&destroyed));
    RunToFrame(4);
    EXPECT_EQ(m_trace, std::vector<std::string>{At("done-after-stop", 1, Phase::Routines)});
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Routines::ActiveCount(), 0u);
}

TEST_F(RoutineStops, ARoutineStopsAllOfItsOwnersRoutines) {
    auto owner = std::make_shared<SelfStopper>();
    bool siblingDestroyed = false;
    // The sibling began waiting after the stopper: it is due in the same pass but never resumed.
    owner->StartRoutine(owner->StopsAll());
    owner->StartRoutine(owner->Sibling(&siblingDestroyed));
    RunToFrame(4);
    EXPECT_EQ(m_trace, std::vector<std::string>{At("stopped-all", 1, Phase::Routines)});
    EXPECT_TRUE(siblingDestroyed);
    EXPECT_EQ(Routines::ActiveCount(), 0u);
}

TEST_F(RoutineStops, ARoutineStopsAnotherDueLaterInTheSamePass) {
    struct Killer {
        // Takes a pointer to the handle because the victim is started after this routine; the
        // handle is read only after the wait, when it has been filled in.
        static Routine Body(Component* owner, RoutineHandle* victim) {
            co_await Wait::NextFrame();
            owner->StopRoutine(*victim);
            Mark("killer");
        }
    };
    bool destroyed = false;
    RoutineHandle victim;
    // The killer has to start first: routines resume in the order they began waiting, so a victim
    // started earlier would leave its mark before being stopped.
    m_owner->StartRoutine(Killer::Body(m_owner.get(), &victim));
    victim = m_owner->StartRoutine(Guarded("victim", &destroyed, Wait::NextFrame()));
    Frame();
    // Checked after a single frame: the victim was waiting, not running, so its frame is destroyed
    // within that pass.
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(victim.IsDone());
    RunToFrame(3);
    EXPECT_EQ(m_trace, std::vector<std::string>{At("killer", 1, Phase::Routines)});
}

TEST_F(RoutineStops, AConditionThatStopsItsOwnRoutineDoesNotResumeIt) {
    struct Watcher {
        static Routine Body(Component* owner, bool* destroyed) {
            Sentinel sentinel(destroyed);
            // The condition stops the routine and then reports the wait as over. The stop has to
            // win: going by the returned true alone would resume the body and mark "resumed".
            co_await Wait::Until([owner] {
                owner->StopAllRoutines();
                return true;
            });
            Mark("resumed");
        }
    };
    bool destroyed = false;
    RoutineHandle self = m_owner->StartRoutine(Watcher::Body(m_owner.get(), &destroyed));
    RunToFrame(3);
    EXPECT_TRUE(m_trace.empty());
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(self.IsDone());
}

TEST_F(RoutineStops, ARoutineWhoseObjectIsNoLongerActiveNeverResumes) {
    // The lifecycle stops such routines itself; the scheduler does not resume one it missed either.
    auto object = std::make_shared<GameObject>();
    object->SetActiveInHierarchyRaw(true);
    m_owner->AttachTo(object.get());
    bool destroyed = false;
    m_owner->StartRoutine(Guarded("guarded", &destroyed, Wait::NextFrame()));
    // The flag changes after the resume in frame 1 and before the routines phase of frame 2, so
    // the wait comes due with the owner inactive. The routine is then ended, not left waiting: its
    // frame is destroyed and the active count drops to 0.
    On(2, Phase::Update, [&] { object->SetActiveInHierarchyRaw(false); });
    RunToFrame(4);
    EXPECT_EQ(m_trace, std::vector<std::string>{At("guarded", 1, Phase::Routines)});
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Routines::ActiveCount(), 0u);
    m_owner->AttachTo(nullptr);
}

TEST_F(RoutineStops, ResetEndsEveryRoutine) {
    bool a = false, b = false;
    // The two routines differ in owner and in kind of wait, and the second one's condition never
    // holds, so the reset has to end them without either wait coming due.
    RoutineHandle ha = m_owner->StartRoutine(Guarded("a", &a, Wait::FixedStep()));
    RoutineHandle hb = m_other->StartRoutine(Guarded("b", &b, Wait::Until([] { return false; })));
    Routines::Reset();
    EXPECT_TRUE(a && b);
    EXPECT_TRUE(ha.IsDone() && hb.IsDone());
    EXPECT_EQ(Routines::ActiveCount(), 0u);
    // Five frames of 1/60 s hold four fixed steps of 0.02 s, so "a" would have marked the trace
    // had it survived. "b" never could, which is why its flag and handle are checked above.
    RunToFrame(5);
    EXPECT_TRUE(m_trace.empty());
}

} // namespace
} // namespace routine_tests
