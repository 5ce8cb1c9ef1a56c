// Within one phase run, routines resume in the order they began waiting (not the order they started, nor by kind of
// wait); a routine is resumed at most once per run, and routines started during a run wait for the next one.

#include "RoutineFrames.h"

namespace routine_tests {
namespace {

Routine TwoWaits(std::string label, Wait first, Wait second) {
    co_await first;
    co_await second;
    Mark(label);
}

Routine OneWait(std::string label, Wait wait) {
    co_await wait;
    Mark(label);
}

Routine Loop(std::string label, Wait wait) {
    while (true) {
        Mark(label);
        co_await wait;
    }
}

class RoutineOrdering : public RoutineFrames {
protected:
    std::shared_ptr<Probe> m_owner = MakeOwner("ordered");
};

TEST_F(RoutineOrdering, ResumesFollowTheOrderRoutinesBeganWaiting) {
    On(1, Phase::Update, [&] {
        // "late" starts first but begins its frame-2 wait only at frame 1's end of frame.
        m_owner->StartRoutine(TwoWaits("late", Wait::EndOfFrame(), Wait::NextFrame()));
        m_owner->StartRoutine(OneWait("next", Wait::NextFrame()));
        m_owner->StartRoutine(OneWait("seconds", Wait::Seconds(0)));
        m_owner->StartRoutine(OneWait("until", Wait::Until([] { return Time::FrameCount() >= 2; })));
    });
    On(1, Phase::LateUpdate, [&] { m_owner->StartRoutine(OneWait("real", Wait::Realtime(0))); });
    RunToFrame(3);
    EXPECT_EQ(m_trace, (std::vector<std::string>{At("next", 2, Phase::Routines), At("seconds", 2, Phase::Routines),
                                                 At("until", 2, Phase::Routines), At("real", 2, Phase::Routines),
                                                 At("late", 2, Phase::Routines)}));
}

TEST_F(RoutineOrdering, ARoutineThatWaitsAgainIsNotResumedTwiceInOnePhaseRun) {
    // Each wait is due again the moment it begins; the loop still resumes once per frame.
    struct Case {
        const char* name;
        Wait wait;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"condition that is always true",
         Wait::Until([] { return true; }),
         {At("loop", 1, Phase::Update), At("loop", 1, Phase::Routines), At("loop", 2, Phase::Routines),
          At("loop", 3, Phase::Routines), At("loop", 4, Phase::Routines)}},
        {"zero seconds",
         Wait::Seconds(0),
         {At("loop", 1, Phase::Update), At("loop", 2, Phase::Routines), At("loop", 3, Phase::Routines),
          At("loop", 4, Phase::Routines)}},
        {"end of frame",
         Wait::EndOfFrame(),
         {At("loop", 1, Phase::Update), At("loop", 1, Phase::EndOfFrame), At("loop", 2, Phase::EndOfFrame),
          At("loop", 3, Phase::EndOfFrame), At("loop", 4, Phase::EndOfFrame)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        On(1, Phase::Update, [&] { m_owner->StartRoutine(Loop("loop", c.wait)); });
        RunToFrame(4);
        EXPECT_EQ(m_trace, c.expected);
    }
}

TEST_F(RoutineOrdering, AFixedStepLoopResumesOncePerStep) {
    // At time scale 2 a frame brings 1/30 s: the frames run 1, 2, 2, 1, 2 fixed steps.
    Time::SetTimeScale(2);
    On(1, Phase::Update, [&] { m_owner->StartRoutine(Loop("step", Wait::FixedStep())); });
    RunToFrame(5);
    std::vector<std::string> expected{At("step", 1, Phase::Update)};
    for (auto [frame, steps] : {std::pair{2, 2}, {3, 2}, {4, 1}, {5, 2}})
        for (int i = 0; i < steps; ++i) expected.push_back(At("step", frame, Phase::FixedStep));
    EXPECT_EQ(m_trace, expected);
}

TEST_F(RoutineOrdering, RoutinesStartedDuringAPhaseRunWaitForTheNextRun) {
    struct Spawner {
        static Routine Child(std::string label, Wait wait) {
            Mark(label + "-start");
            co_await wait;
            Mark(label);
        }
        static Routine Parent(Component* owner) {
            co_await Wait::NextFrame();
            owner->StartRoutine(Child("routines-child", Wait::Until([] { return true; })));
            co_await Wait::EndOfFrame();
            owner->StartRoutine(Child("end-child", Wait::EndOfFrame()));
            co_await Wait::FixedStep();
            owner->StartRoutine(Child("fixed-child", Wait::FixedStep()));
        }
    };
    On(1, Phase::Update, [&] { m_owner->StartRoutine(Spawner::Parent(m_owner.get())); });
    RunToFrame(5);
    EXPECT_EQ(m_trace, (std::vector<std::string>{
                           At("routines-child-start", 2, Phase::Routines), At("end-child-start", 2, Phase::EndOfFrame),
                           At("fixed-child-start", 3, Phase::FixedStep), At("routines-child", 3, Phase::Routines),
                           At("end-child", 3, Phase::EndOfFrame), At("fixed-child", 4, Phase::FixedStep)}));
}

} // namespace
} // namespace routine_tests
