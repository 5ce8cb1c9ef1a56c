// Routines on live scene objects: started from a creation step, stopped when the owner's object (or an ancestor)
// leaves the active hierarchy and in the owner's destruction pass, but not by disabling the component.

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

#include "RoutineFrames.h"

namespace routine_tests {

class RoutineLifecycleProbe : public Component {
public:
    void Awake() override { ticker = StartRoutine(Tick()); }

    Routine Tick() {
        Sentinel sentinel(&frameDestroyed);
        while (true) {
            ++ticks;
            co_await Wait::NextFrame();
        }
    }

    RoutineHandle ticker;
    int ticks = 0;
    bool frameDestroyed = false;
};

SCOPESHOT_COMPONENT(RoutineLifecycleProbe, Component) {}

/// Walks one routine through the phases of real engine frames, with LateUpdate as a landmark between the routines
/// phase and the end of frame.
class FrameOrderProbe : public Component {
public:
    void Awake() override { StartRoutine(Walk()); }
    void LateUpdate() override { Note("late"); }

    Routine Walk() {
        co_await Wait::FixedStep();
        Note(Time::InFixedStep() ? "fixed (in the step)" : "fixed (outside the step)");
        co_await Wait::NextFrame();
        Note("next");
        co_await Wait::EndOfFrame();
        Note("end");
    }

    void Note(const std::string& what) {
        if (Time::FrameCount() <= 3) notes.push_back(what + "@" + std::to_string(Time::FrameCount()));
    }

    std::vector<std::string> notes;
};

SCOPESHOT_COMPONENT(FrameOrderProbe, Component) {}

namespace {

class RoutineLifecycle : public RoutineFrames {
protected:
    void SetUp() override {
        World::Get().Reset();
        RoutineFrames::SetUp();
    }
    void TearDown() override {
        World::Get().Reset();
        RoutineFrames::TearDown();
    }

    static RoutineLifecycleProbe* Holder(GameObject*& object) {
        object = GameObject::Create("holder");
        return object->AddComponent<RoutineLifecycleProbe>();
    }
};

TEST_F(RoutineLifecycle, ARoutineStartedInACreationStepRunsItsFirstSegmentThere) {
    GameObject* object = nullptr;
    RoutineLifecycleProbe* probe = Holder(object);
    EXPECT_EQ(probe->ticks, 1);
    EXPECT_FALSE(probe->ticker.IsDone());
    RunToFrame(3);
    EXPECT_EQ(probe->ticks, 4);
}

TEST_F(RoutineLifecycle, LeavingTheActiveHierarchyStopsTheRoutinesForGood) {
    struct Case {
        const char* name;
        bool deactivateParent;
    };
    const Case cases[] = {{"own object deactivated", false}, {"parent deactivated", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GameObject* parent = GameObject::Create("parent");
        GameObject* object = nullptr;
        RoutineLifecycleProbe* probe = Holder(object);
        object->Transform()->SetParent(parent->Transform());
        GameObject* switched = c.deactivateParent ? parent : object;
        RunToFrame(2);
        ASSERT_EQ(probe->ticks, 3);

        switched->SetActive(false);
        EXPECT_TRUE(probe->ticker.IsDone());
        EXPECT_TRUE(probe->frameDestroyed);
        EXPECT_EQ(Routines::ActiveCountOwnedBy(probe), 0u);

        // Coming back does not restart it: the creation step ran once already.
        switched->SetActive(true);
        RunToFrame(5);
        EXPECT_EQ(probe->ticks, 3);
    }
}

TEST_F(RoutineLifecycle, DisablingTheComponentLeavesItsRoutinesRunning) {
    GameObject* object = nullptr;
    RoutineLifecycleProbe* probe = Holder(object);
    probe->SetEnabled(false);
    RunToFrame(3);
    EXPECT_FALSE(probe->ticker.IsDone());
    EXPECT_EQ(probe->ticks, 4);
}

TEST_F(RoutineLifecycle, ADestroyedOwnersRoutinesRunOnUntilTheDestructionPass) {
    GameObject* object = nullptr;
    RoutineLifecycleProbe* probe = Holder(object);
    // Holds the memory (as a bound callback would) so the checks can read the component after its pass.
    std::shared_ptr<Object> pin = probe->shared_from_this();
    On(2, Phase::Update, [&] { Destroy(probe); });
    On(2, Phase::LateUpdate, [&] {
        // Marked: still running this frame, but it takes no new routines.
        EXPECT_EQ(probe->ticks, 3);
        Log::Capture log;
        EXPECT_TRUE(probe->StartRoutine(probe->Tick()).IsEmpty());
        EXPECT_EQ(log.Lines().size(), 1u);
    });
    On(2, Phase::AfterEndOfFrame, [&] {
        EXPECT_FALSE(probe->ticker.IsDone());
        World::Get().RunDestructionPass();
        EXPECT_TRUE(probe->ticker.IsDone());
        EXPECT_TRUE(probe->frameDestroyed);
    });
    RunToFrame(4);
    EXPECT_EQ(Routines::ActiveCount(), 0u);
}

TEST_F(RoutineLifecycle, AComponentOnAnInactiveObjectRefusesToStartRoutines) {
    GameObject* object = GameObject::Create("sleeper");
    object->SetActive(false);
    auto* probe = object->AddComponent<RoutineLifecycleProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->ticks, 0);  // no creation step while inactive
    Log::Capture log;
    EXPECT_TRUE(probe->StartRoutine(probe->Tick()).IsEmpty());
    EXPECT_EQ(log.Count(probe->ToString()), 1u);
    EXPECT_EQ(probe->ticks, 0);
    EXPECT_EQ(Routines::ActiveCount(), 0u);
}

class RoutineFrameLoop : public testsupport::EngineTest {};

TEST_F(RoutineFrameLoop, TheFrameLoopRunsEachPhaseInItsPlace) {
    // Frame 1 has no fixed step at 60 frames a second; frame 2 has one.
    auto* probe = GameObject::Create("walker")->AddComponent<FrameOrderProbe>();
    Step(3);
    EXPECT_EQ(probe->notes, (std::vector<std::string>{"late@1", "fixed (in the step)@2", "late@2", "next@3", "late@3",
                                                      "end@3"}));
}

} // namespace
} // namespace routine_tests
