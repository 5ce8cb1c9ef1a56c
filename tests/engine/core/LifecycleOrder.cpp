// The lifecycle rules that every game component relies on: creation inside instantiation, the start step before the
// first frame step, enable/disable on every change of active-in-hierarchy, and a creation step that deactivates its
// own object stopping that subtree.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

// Holds one text per lifecycle call, "label:Step", with the frame number added for Start and
// Update. Comparing the whole list also catches calls that should not have happened.
std::vector<std::string> g_events;

// Logs its lifecycle calls and can switch its own object off during creation. Fixed steps are
// counted instead of logged, so the exact event lists do not depend on how many of them a frame
// runs.
class Probe : public engine::Component {
public:
    std::string label = "probe";
    bool deactivateInAwake = false;
    void Awake() override {
        // Logged before the object is switched off, so that any call set off by the deactivation
        // would show up after Awake in the list.
        g_events.push_back(label + ":Awake");
        if (deactivateInAwake) GameObject()->SetActive(false);
    }
    void OnEnable() override { g_events.push_back(label + ":OnEnable"); }
    void Start() override { g_events.push_back(label + ":Start@" + std::to_string(engine::Time::FrameCount())); }
    void Update() override { g_events.push_back(label + ":Update@" + std::to_string(engine::Time::FrameCount())); }
    void FixedUpdate() override { ++fixedSteps; }
    void OnDisable() override { g_events.push_back(label + ":OnDisable"); }
    void OnDestroy() override { g_events.push_back(label + ":OnDestroy"); }
    int fixedSteps = 0;
};

SCOPESHOT_COMPONENT(Probe, engine::Component) {
    type.Field("label", &Probe::label);
    type.Field("deactivateInAwake", &Probe::deactivateInAwake);
}

class Lifecycle : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base set-up, so whatever was logged up to this point, by an earlier test
        // or by the set-up, is dropped.
        g_events.clear();
    }
    static bool Has(const std::string& e) {
        for (const auto& x : g_events)
            if (x == e) return true;
        return false;
    }
    static int IndexOf(const std::string& e) {
        for (std::size_t i = 0; i < g_events.size(); ++i)
            if (g_events[i] == e) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(Lifecycle, CreationStepRunsInsideAddComponentAndStartPrecedesFirstUpdate) {
    auto* go = engine::GameObject::Create("A");
    auto* p = go->AddComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(g_events, (std::vector<std::string>{"probe:Awake", "probe:OnEnable"}));
    // Start falls in frame 1, just ahead of that frame's Update, and is not repeated in frame 2.
    Step(2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"probe:Awake", "probe:OnEnable", "probe:Start@1", "probe:Update@1",
                                                  "probe:Update@2"}));
}

TEST_F(Lifecycle, InactiveObjectWaitsForItsFirstActivation) {
    auto* go = engine::GameObject::Create("A");
    // Switching the object off before AddComponent is what holds back Awake; two whole frames then
    // pass without a call.
    go->SetActive(false);
    go->AddComponent<Probe>();
    Step(2);
    EXPECT_TRUE(g_events.empty());
    go->SetActive(true);
    // Awake and OnEnable have run inside SetActive, before any further frame. Start waits for the
    // next one, which is frame 3.
    EXPECT_EQ(g_events, (std::vector<std::string>{"probe:Awake", "probe:OnEnable"}));
    Step();
    EXPECT_TRUE(Has("probe:Start@3"));
}

TEST_F(Lifecycle, ComponentDeactivatingItsObjectInCreationGetsNoStartOrSteps) {
    auto* go = engine::GameObject::Create("A");
    // The object is put together while inactive so that the labels and the flag are set before
    // Awake reads them. On an active object Awake would run inside AddComponent and log the
    // default "probe".
    go->SetActive(false);
    auto* first = go->AddComponent<Probe>();
    first->label = "first";
    first->deactivateInAwake = true;
    auto* second = go->AddComponent<Probe>();
    second->label = "second";
    auto* child = engine::GameObject::Create("Child");
    child->Transform()->SetParent(go->Transform());
    child->AddComponent<Probe>()->label = "child";
    // Activation reaches the first component, whose Awake switches the object off again. That
    // stops the walk, so neither the second component nor the child is created, and three more
    // frames change nothing.
    go->SetActive(true);
    Step(3);
    // The deactivating component gets no OnEnable; components not yet created wait for the next activation.
    EXPECT_EQ(g_events, (std::vector<std::string>{"first:Awake"}));
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(first->fixedSteps, 0);
}

TEST_F(Lifecycle, EnableAndDisableFollowEveryChangeOfActiveInHierarchy) {
    auto* parent = engine::GameObject::Create("Parent");
    auto* child = engine::GameObject::Create("Child");
    child->Transform()->SetParent(parent->Transform());
    auto* p = child->AddComponent<Probe>();
    // Drops the Awake and OnEnable of the set-up, leaving only the changes made below.
    g_events.clear();
    // A call comes only when "enabled and active in the hierarchy" flips as a whole. That happens
    // four times: parent off gives OnDisable, child on gives OnEnable, SetEnabled(false) gives
    // OnDisable, and the last parent on gives OnEnable.
    parent->SetActive(false);
    child->SetActive(false);  // no effective change: no call
    parent->SetActive(true);  // child still inactive itself: no call
    child->SetActive(true);
    p->SetEnabled(false);
    p->SetEnabled(false);  // an equal value does nothing
    parent->SetActive(false);  // disabled component: no call
    p->SetEnabled(true);       // inactive object: no call
    parent->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"probe:OnDisable", "probe:OnEnable", "probe:OnDisable",
                                                  "probe:OnEnable"}));
}

TEST_F(Lifecycle, ComponentEnabledDuringAFrameStartsNextFrameAndStepsTheFrameAfter) {
    auto* go = engine::GameObject::Create("A");
    Step();
    auto* p = go->AddComponent<Probe>();
    // Awake and OnEnable have already run inside AddComponent, but disabling the component before
    // its first frame keeps Start from running in frame 2.
    p->SetEnabled(false);
    Step();  // frame 2
    p->SetEnabled(true);  // between frames 2 and 3: starts in frame 3
    Step();
    EXPECT_TRUE(Has("probe:Start@3"));
    EXPECT_EQ(p->fixedSteps, 0);  // fixed steps of frame 3 ran before its start phase
    // Frame 4 is the first whose fixed steps come after Start, so the count can rise only now.
    Step();
    EXPECT_GT(p->fixedSteps, 0);
}

TEST_F(Lifecycle, InstantiateRunsCreationStepsBeforeReturningAndNamesTheCopy) {
    auto* original = engine::GameObject::Create("Enemy");
    original->SetActive(false);
    auto* p = original->AddComponent<Probe>();
    p->label = "copied";
    auto* child = engine::GameObject::Create("Head");
    child->Transform()->SetParent(original->Transform());
    // Awake of the original runs here, with its label already set. Clearing the list next leaves
    // only the calls made for the copy.
    original->SetActive(true);
    g_events.clear();
    engine::GameObject* copy = engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Enemy(Clone)");
    EXPECT_EQ(copy->Transform()->GetChild(0)->GameObject()->Name(), "Head");
    // No frame has been stepped since Instantiate, so both calls were made before it returned.
    EXPECT_EQ(g_events, (std::vector<std::string>{"copied:Awake", "copied:OnEnable"}));
    // The suffix goes on the root's name only, as "Head" shows, and copying a copy adds it again
    // rather than replacing it.
    EXPECT_EQ(engine::Instantiate(copy)->Name(), "Enemy(Clone)(Clone)");
}

} // namespace
