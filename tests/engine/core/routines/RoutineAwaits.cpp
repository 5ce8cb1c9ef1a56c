// Waiting on another routine or on an asynchronous operation: the waiter resumes in the routines phase after the
// awaited one is done, whatever form the operation is held in.

#include "engine/core/AsyncOperation.h"

#include "RoutineFrames.h"

namespace routine_tests {
namespace {

// The handle is taken by value, so the coroutine frame holds its own copy while it waits.
Routine AwaitRoutine(RoutineHandle target) {
    co_await target;
    Mark("waiter");
}

// The same wait is awaited again on each turn, so two end-of-frame waits begun in frame 1 finish
// at the end of frame 2.
Routine EndsAfter(Wait wait, int times) {
    for (int i = 0; i < times; ++i) co_await wait;
}

Routine EndsInFrame(int frame) {
    while (Time::FrameCount() < frame) co_await Wait::NextFrame();
}

// It has no end of its own, so it becomes done only when it is stopped from outside.
Routine Forever() {
    while (true) co_await Wait::NextFrame();
}

// co_return alone makes this a coroutine, one that runs to its end without suspending.
Routine Finishes() { co_return; }

class RoutineAwaits : public RoutineFrames {
protected:
    std::shared_ptr<Probe> m_owner = MakeOwner("waiter");
    std::shared_ptr<Probe> m_other = MakeOwner("other");
};

TEST_F(RoutineAwaits, AWaiterResumesInTheRoutinesPhaseAfterItsRoutineIsDone) {
    // Every target is started in frame 1's Update, the waiter right after it.
    struct Case {
        const char* name;
        // Called in frame 1's Update. It returns the handle to wait on and may schedule what ends
        // that routine later.
        std::function<RoutineHandle()> start;
        // Frame in whose routines phase the waiter is expected to resume.
        int frame;
    };
    // Update comes before the routines phase, so a stop in frame 3's Update frees the waiter in
    // frame 3. LateUpdate and the end of frame come after it, so an end there in frame 2 also
    // shows in frame 3. Within a pass the order of waiting decides: a target that ends before the
    // waiter's turn frees it at once, one that ends after it costs another frame.
    const Case cases[] = {
        {"empty handle", [] { return RoutineHandle(); }, 1},
        {"finished inside its start", [this] { return m_owner->StartRoutine(Finishes()); }, 1},
        {"stopped in frame 3's Update",
         [this] {
             RoutineHandle h = m_owner->StartRoutine(Forever());
             // The handle is captured by value, because the local variable is gone by the time
             // frame 3 runs this.
             On(3, Phase::Update, [this, h] { m_owner->StopRoutine(h); });
             return h;
         },
         3},
        {"its owner left the hierarchy in frame 2's LateUpdate",
         [this] {
             RoutineHandle h = m_other->StartRoutine(Forever());
             On(2, Phase::LateUpdate, [this] { Routines::StopOwnedBy(m_other.get()); });
             return h;
         },
         3},
        {"ended at frame 2's end of frame",
         [this] { return m_owner->StartRoutine(EndsAfter(Wait::EndOfFrame(), 2)); }, 3},
        // The target began its last wait before the waiter: it ends earlier in the same pass.
        {"ended earlier in the same pass",
         [this] { return m_owner->StartRoutine(EndsAfter(Wait::Seconds(0.1f), 1)); }, 7},
        // The target re-waits every frame, behind the waiter: it ends after the waiter's turn in frame 4's pass.
        {"ended later in the same pass", [this] { return m_owner->StartRoutine(EndsInFrame(4)); },
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest runs these once per test, so calling them here gives every row its own fresh
        // run.
        TearDown();
        SetUp();
        RoutineHandle target;
        On(1, Phase::Update, [&] {
            target = c.start();
            m_owner->StartRoutine(AwaitRoutine(target));
        });
        // Frame 12 is well past the latest expected resume in frame 7, so a second resume would
        // show up in the trace.
        RunToFrame(12);
        EXPECT_TRUE(target.IsDone());
        EXPECT_EQ(m_trace, std::vector<std::string>{At("waiter", c.frame, Phase::Routines)});
    }
}

TEST_F(RoutineAwaits, ARoutineWaitsForOneItStarts) {
    // The usual nesting: the inner routine runs its first segment inside the outer one's start call.
    struct Nest {
        static Routine Inner() {
            Mark("inner-start");
            co_await Wait::Seconds(0.1f);
            Mark("inner-end");
        }
        // A coroutine copies its parameters into its frame but not the captures of a lambda, so
        // the owner is passed as a parameter.
        static Routine Outer(Component* owner) {
            co_await owner->StartRoutine(Inner());
            Mark("outer");
        }
    };
    On(1, Phase::Update, [&] { m_owner->StartRoutine(Nest::Outer(m_owner.get())); });
    RunToFrame(10);
    // Inner ends and Outer resumes in the same pass of frame 7, so nesting costs no extra frame
    // here.
    EXPECT_EQ(m_trace, (std::vector<std::string>{At("inner-start", 1, Phase::Update),
                                                 At("inner-end", 7, Phase::Routines), At("outer", 7, Phase::Routines)}));
}

TEST_F(RoutineAwaits, AWaiterOnItselfIsLoggedAndResumesNextPass) {
    struct Self {
        static Routine Body(RoutineHandle* self) {
            // This wait is needed: self is assigned when StartRoutine returns, so the first
            // segment would still read an empty handle.
            co_await Wait::NextFrame();
            co_await *self;
            Mark("self");
        }
    };
    Log::Capture log;
    RoutineHandle self;
    On(1, Phase::Update, [&] { self = m_owner->StartRoutine(Self::Body(&self)); });
    RunToFrame(5);
    // The first wait ends in frame 2. Waiting on itself could not finish, so it acts as a wait of
    // one more pass and ends in frame 3.
    EXPECT_EQ(m_trace, std::vector<std::string>{At("self", 3, Phase::Routines)});
    EXPECT_EQ(log.Count("waits for itself"), 1u);
}

/// An engine operation type of its own (scene loads and web requests derive from the base).
class TestOperation : public AsyncOperation {};

// A reference does not keep the operation alive; here the test's own shared pointer does so during
// the wait.
Routine AwaitByReference(AsyncOperation& operation) {
    co_await operation;
    Mark("waiter");
}

// The argument is moved or copied into the coroutine frame, so a shared pointer passed here shares
// ownership for as long as the frame exists.
template <class Held>
Routine AwaitHeld(Held operation) {
    co_await operation;
    Mark("waiter");
}

TEST_F(RoutineAwaits, AWaiterResumesInTheRoutinesPhaseAfterItsOperationIsDone) {
    struct Form {
        const char* name;
        // Starts nothing by itself: it wraps the operation in the given form and returns the
        // routine for StartRoutine.
        std::function<Routine(const std::shared_ptr<TestOperation>&)> await;
    };
    // The last row passes the pointer on as it is, so Held becomes the shared pointer to the
    // derived type and no conversion to the base hides it.
    const Form forms[] = {
        {"reference", [](const auto& op) { return AwaitByReference(*op); }},
        {"Ref", [](const auto& op) { return AwaitHeld(Ref<AsyncOperation>(op.get())); }},
        {"Ref to the derived type", [](const auto& op) { return AwaitHeld(Ref<TestOperation>(op.get())); }},
        {"shared pointer", [](const auto& op) { return AwaitHeld(std::shared_ptr<AsyncOperation>(op)); }},
        {"shared pointer to the derived type", [](const auto& op) { return AwaitHeld(op); }},
    };
    struct Completion {
        const char* name;
        int frame;  // when MarkDone runs (0: before the wait begins)
        Phase phase;
        // Frame in whose routines phase the waiter is expected to resume.
        int resumes;
    };
    // An operation that is already done does not let the waiter run on in Update: it resumes in
    // that frame's routines phase. Completion in frame 3 counts for frame 3 up to the start of
    // that phase, and for frame 4 after it.
    const Completion completions[] = {
        {"already done", 0, Phase::Outside, 1},
        {"done with the operations due at the start of the routines phase", 3, Phase::Routines, 3},
        {"done in Update", 3, Phase::Update, 3},
        {"done in LateUpdate", 3, Phase::LateUpdate, 4},
        {"done at the end of frame", 3, Phase::AfterEndOfFrame, 4},
    };
    for (const Form& form : forms) {
        // Five forms times five moments give 25 runs, and the expected frame depends on the moment
        // alone, not on the form.
        for (const Completion& c : completions) {
            SCOPED_TRACE(std::string(form.name) + ", " + c.name);
            TearDown();
            SetUp();
            auto operation = std::make_shared<TestOperation>();
            if (c.frame == 0) operation->MarkDone();
            else On(c.frame, c.phase, [&] { operation->MarkDone(); });
            On(1, Phase::Update, [&] { m_owner->StartRoutine(form.await(operation)); });
            RunToFrame(8);
            EXPECT_EQ(m_trace, std::vector<std::string>{At("waiter", c.resumes, Phase::Routines)});
        }
    }
}

TEST_F(RoutineAwaits, AMissingOperationCountsAsDone) {
    On(1, Phase::Update, [&] {
        // An empty Ref and an empty shared pointer must neither crash nor wait forever; both
        // waiters resume in frame 1's routines phase.
        m_owner->StartRoutine(AwaitHeld(Ref<AsyncOperation>()));
        m_owner->StartRoutine(AwaitHeld(std::shared_ptr<AsyncOperation>()));
    });
    RunToFrame(3);
    EXPECT_EQ(m_trace,
              (std::vector<std::string>{At("waiter", 1, Phase::Routines), At("waiter", 1, Phase::Routines)}));
}

TEST_F(RoutineAwaits, RoutinesWaitingOnOneOperationResumeInTheOrderTheyBeganWaiting) {
    struct Labelled {
        // The lead wait sets when the routine reaches the operation, which separates the order of
        // starting from the order of waiting.
        static Routine Body(std::string label, Wait lead, Ref<AsyncOperation> operation) {
            co_await lead;
            co_await operation;
            Mark(label);
        }
    };
    auto operation = std::make_shared<AsyncOperation>();
    std::vector<std::string> hooks;
    operation->AddCompletionHook([&](AsyncOperation& op) { hooks.push_back(op.IsDone() ? "done" : "not done"); });
    // c reaches the operation at the end of frame 1, a in frame 2's routines phase and b after its
    // 0.05 seconds, so all three are waiting before frame 6.
    On(1, Phase::Update, [&] {
        // Started in this order; they begin waiting on the operation in the order c, a, b.
        m_owner->StartRoutine(Labelled::Body("a", Wait::NextFrame(), operation.get()));
        m_owner->StartRoutine(Labelled::Body("b", Wait::Seconds(0.05f), operation.get()));
        m_owner->StartRoutine(Labelled::Body("c", Wait::EndOfFrame(), operation.get()));
    });
    // The operation is marked done at the start of frame 6's routines phase, so the waiters resume
    // in that same pass.
    On(6, Phase::Routines, [&] { operation->MarkDone(); });
    RunToFrame(8);
    EXPECT_EQ(m_trace, (std::vector<std::string>{At("c", 6, Phase::Routines), At("a", 6, Phase::Routines),
                                                 At("b", 6, Phase::Routines)}));
    // Waiting routines do not displace an ordinary completion hook: it still runs once, with the
    // operation done.
    EXPECT_EQ(hooks, std::vector<std::string>{"done"});
}

} // namespace
} // namespace routine_tests
