// Destroy takes effect at the end of the frame with the whole subtree; references read as missing from then on, and
// destroyed objects answer present until the pass that removes them ends.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

// Components append their callbacks to this shared log, and the tests compare it with the exact
// order expected. Destroy only marks its target; Step runs a frame, and the removal pass at its
// end calls OnDisable and OnDestroy. Checks made before Step therefore see marked but present
// objects, and checks after it see missing references.
std::vector<std::string> g_log;

class Witness : public engine::Component {
public:
    std::string label;
    // When this is unset or reads missing, OnDestroy logs no ":sees" part, so that suffix in the
    // log proves the watched object still answered.
    engine::Ref<engine::GameObject> watched;
    void OnDisable() override { g_log.push_back(label + ":OnDisable"); }
    void OnDestroy() override {
        // Still present inside the pass: the child's name is readable.
        g_log.push_back(label + ":OnDestroy" + (watched ? ":sees " + watched->Name() : ""));
    }
};
SCOPESHOT_COMPONENT(Witness, engine::Component) {}

// Calls Destroy from within OnDestroy, that is, while the removal pass is already running.
class Chain : public engine::Component {
public:
    engine::Ref<engine::GameObject> next;
    void OnDestroy() override { engine::Destroy(next.Get()); }
};
SCOPESHOT_COMPONENT(Chain, engine::Component) {}

class Destruction : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log is global and outlives each test, so old lines would spoil the exact
        // comparisons.
        g_log.clear();
    }
};

TEST_F(Destruction, DestroyIsDeferredToTheEndOfTheFrameWithChildren) {
    auto* parent = engine::GameObject::Create("Parent");
    auto* child = engine::GameObject::Create("Child");
    child->Transform()->SetParent(parent->Transform());
    auto* pw = parent->AddComponent<Witness>();
    pw->label = "parent";
    pw->watched = child;
    child->AddComponent<Witness>()->label = "child";
    // Taken before the destruction so that the outcome can be read through them; the raw pointers
    // should not be followed after Step.
    engine::Ref<engine::GameObject> parentRef(parent), childRef(child);

    engine::Destroy(parent);
    EXPECT_TRUE(parentRef);  // marked, not yet removed
    EXPECT_TRUE(parent->IsPendingDestroy());
    EXPECT_TRUE(child->IsPendingDestroy());
    EXPECT_TRUE(g_log.empty());
    Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(parentRef == nullptr);
    // The parent gets both its callbacks before the child gets any, which is why the parent can
    // still read the child's name.
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent:OnDisable", "parent:OnDestroy:sees Child", "child:OnDisable",
                                               "child:OnDestroy"}));
}

TEST_F(Destruction, DestroyingAComponentKeepsTheObjectAndMissingOrMarkedTargetsDoNothing) {
    auto* go = engine::GameObject::Create("A");
    auto* w = go->AddComponent<Witness>();
    w->label = "w";
    engine::Ref<Witness> ref(w);
    engine::Destroy(w);
    // If the second call queued the component again, the log would hold four lines instead of two.
    engine::Destroy(w);  // marked: nothing more
    engine::Destroy(static_cast<engine::Object*>(nullptr));
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Witness>(), nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"w:OnDisable", "w:OnDestroy"}));
    engine::Destroy(ref);  // destroyed: the reference reads as missing, nothing happens
    Step();
    EXPECT_EQ(g_log.size(), 2u);
}

TEST_F(Destruction, TheTransformCannotBeDestroyed) {
    auto* go = engine::GameObject::Create("A");
    // The request is ignored as a whole: the transform stays, and so does its object.
    engine::Destroy(go->Transform());
    Step();
    EXPECT_NE(go->Transform(), nullptr);
    EXPECT_FALSE(go->IsGone());
}

TEST_F(Destruction, DestroysMadeDuringThePassJoinIt) {
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    // The test never destroys b itself. A single Step must remove both, so b's removal cannot wait
    // for the next frame.
    a->AddComponent<Chain>()->next = b;
    engine::Ref<engine::GameObject> bRef(b);
    engine::Destroy(a);
    Step();
    EXPECT_FALSE(bRef);
}

TEST_F(Destruction, PinnedComponentStaysCallableAfterDestruction) {
    auto* go = engine::GameObject::Create("A");
    auto* w = go->AddComponent<Witness>();
    w->label = "pinned";
    // Must be made while the component is still present. Unlike a Ref, it stays true after the
    // destruction, so IsGone is what tells whether the component was destroyed.
    engine::Pin<Witness> pin(w);
    engine::Destroy(go);
    Step();
    ASSERT_TRUE(pin);
    EXPECT_EQ(pin->label, "pinned");  // memory kept, fields readable
    EXPECT_TRUE(pin->IsGone());
}

} // namespace
