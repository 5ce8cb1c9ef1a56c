// The phase holder keeps at most one phase component on its object: a new phase closes and removes the current
// one first; a type that is not a phase is still added but leaves no phase current.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "framework/effects/CPhase.h"
#include "support/EngineTest.h"

namespace {

// Drives the phase holder with two small phases and one component that is no phase. The phases
// write their names to this list when closed, so the tests can check both that a phase was closed
// and how often. Removal of the old component is checked separately, after a Step, because it is
// deferred while the close is immediate.
std::vector<std::string> g_closed;

class PhaseTestIntro : public PhaseBehaviour {
public:
    void Close() override { g_closed.push_back("Intro"); }
};
class PhaseTestPlay : public PhaseBehaviour {
public:
    void Close() override { g_closed.push_back("Play"); }
};
class PhaseTestOther : public engine::Component {};

} // namespace

// Registration makes the types available to ComponentType::Of and, by name, to
// ComponentType::Find; the first test uses both.
SCOPESHOT_COMPONENT(PhaseTestIntro, PhaseBehaviour) {}
SCOPESHOT_COMPONENT(PhaseTestPlay, PhaseBehaviour) {}
SCOPESHOT_COMPONENT(PhaseTestOther, engine::Component) {}

namespace {

class PhaseSwitching : public testsupport::EngineTest {
protected:
    CPhase* phase = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        // The list is global and outlives a test, so it is emptied before each one.
        g_closed.clear();
        phase = engine::GameObject::Create("Phase")->AddComponent<CPhase>();
    }
};

TEST_F(PhaseSwitching, ANewPhaseClosesAndRemovesTheCurrentOne) {
    PhaseBehaviour* intro = phase->ON(&engine::ComponentType::Of<PhaseTestIntro>());
    ASSERT_NE(intro, nullptr);
    EXPECT_NE(dynamic_cast<PhaseTestIntro*>(intro), nullptr);
    EXPECT_EQ(intro->GameObject(), phase->GameObject());
    EXPECT_EQ(phase->m_phase.Get(), intro);

    // Taken before the switch, so that it can show later that the old component is gone.
    engine::Ref<PhaseBehaviour> old(intro);
    PhaseBehaviour* play = phase->ON(engine::ComponentType::Find("PhaseTestPlay"));
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(g_closed, std::vector<std::string>{"Intro"});
    EXPECT_EQ(phase->m_phase.Get(), play);
    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(phase->GameObject()->GetComponents<PhaseBehaviour>().size(), 1u);
}

TEST_F(PhaseSwitching, ATypeThatIsNoPhaseIsAddedAndLeavesNoPhaseCurrent) {
    phase->ON(&engine::ComponentType::Of<PhaseTestIntro>());
    // The current phase is closed even though no new phase takes its place, and null is returned
    // although the component was added.
    EXPECT_EQ(phase->ON(&engine::ComponentType::Of<PhaseTestOther>()), nullptr);
    EXPECT_EQ(g_closed, std::vector<std::string>{"Intro"});
    EXPECT_FALSE(phase->m_phase);
    EXPECT_NE(phase->GameObject()->GetComponent<PhaseTestOther>(), nullptr);
}

TEST_F(PhaseSwitching, AMissingTypeChangesNothingAndResetEndsTheCurrentPhaseOnce) {
    PhaseBehaviour* intro = phase->ON(&engine::ComponentType::Of<PhaseTestIntro>());
    // A null type is turned away before the current phase is touched, so nothing is closed.
    EXPECT_EQ(phase->ON(nullptr), nullptr);
    EXPECT_EQ(phase->m_phase.Get(), intro);
    EXPECT_TRUE(g_closed.empty());

    phase->Reset();
    phase->Reset();  // no phase: nothing
    EXPECT_EQ(g_closed, std::vector<std::string>{"Intro"});
    EXPECT_FALSE(phase->m_phase);
    Step();
    EXPECT_TRUE(phase->GameObject()->GetComponents<PhaseBehaviour>().empty());
}

} // namespace
