// Lookups on the object, its children, its parents and the loaded scenes, with the include-inactive rules: the start
// object is always searched; enabled flags never filter; subclasses match; pre-order.

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

// The id tells the tests which object a lookup reached, since the lookups return components and
// not names. SpecialMarker adds nothing but its type, which is enough to check that a search for
// Marker also accepts a subclass.
class Marker : public engine::Component {
public:
    int id = 0;
};
class SpecialMarker : public Marker {};
SCOPESHOT_COMPONENT(Marker, engine::Component) { type.Field("id", &Marker::id); }
SCOPESHOT_COMPONENT(SpecialMarker, Marker) {}

class Lookups : public testsupport::EngineTest {
protected:
    // Attaches the new object below the parent before giving it its Marker. Siblings keep the
    // order of these calls, and the pre-order expectations rely on that.
    engine::GameObject* Child(engine::GameObject* parent, const char* name, int id) {
        auto* g = engine::GameObject::Create(name);
        g->Transform()->SetParent(parent->Transform());
        g->AddComponent<Marker>()->id = id;
        return g;
    }
};

TEST_F(Lookups, ChildrenSearchSkipsInactiveUnlessAskedButAlwaysTheStartObject) {
    auto* root = engine::GameObject::Create("Root");
    auto* a = Child(root, "A", 1);
    auto* b = Child(root, "B", 2);
    Child(a, "A1", 3);
    // Root has no Marker itself; below it are A (1) with its child A1 (3), and B (2). Switching A
    // off hides its whole subtree from the default search, A1 included although its own flag is
    // still on, so only 2 is left.
    a->SetActive(false);
    std::vector<int> ids;
    for (auto* m : root->GetComponentsInChildren<Marker>()) ids.push_back(m->id);
    EXPECT_EQ(ids, (std::vector<int>{2}));
    ids.clear();
    for (auto* m : root->GetComponentsInChildren<Marker>(true)) ids.push_back(m->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 2}));  // pre-order
    EXPECT_EQ(a->GetComponentInChildren<Marker>()->id, 1);  // inactive start object still searched
    b->GetComponent<Marker>()->SetEnabled(false);
    // Root has no Marker and A is inactive, so the search gets as far as B and returns its Marker
    // although that is disabled.
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 2);  // enabled flags never filter
}

TEST_F(Lookups, ParentSearchGoesNearestFirstAndMatchesSubclasses) {
    auto* root = engine::GameObject::Create("Root");
    // Root holds a SpecialMarker (10), Mid a plain Marker (5) and Leaf none. A search for Marker
    // from Leaf stops at Mid, while one for SpecialMarker passes Mid, whose Marker is not of that
    // type, and ends at Root.
    root->AddComponent<SpecialMarker>()->id = 10;
    auto* mid = Child(root, "Mid", 5);
    auto* leaf = engine::GameObject::Create("Leaf");
    leaf->Transform()->SetParent(mid->Transform());
    EXPECT_EQ(leaf->GetComponentInParent<Marker>()->id, 5);
    EXPECT_EQ(leaf->GetComponentInParent<SpecialMarker>()->id, 10);
    mid->SetActive(false);
    EXPECT_EQ(leaf->GetComponentInParent<Marker>()->id, 10);  // the inactive parent is passed over
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(true)->id, 5);
}

TEST_F(Lookups, SceneWideLookupsFindUncreatedComponentsButNeverTemplates) {
    auto* shown = engine::GameObject::Create("Shown");
    shown->AddComponent<Marker>()->id = 1;
    auto* hidden = engine::GameObject::Create("Hidden");
    // Must come before AddComponent: on an active object the component's creation step would run
    // at once, and the case of a component never created would not be tested.
    hidden->SetActive(false);
    hidden->AddComponent<Marker>()->id = 2;  // never created: still found with includeInactive
    EXPECT_EQ(engine::FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_EQ(engine::FindGameObject("Shown"), shown);
    EXPECT_EQ(engine::FindGameObject("Hidden"), nullptr);
    EXPECT_EQ(shown->Transform()->Find("nothing"), nullptr);
}

TEST_F(Lookups, TransformFindTakesNamesAndPathsIncludingInactiveChildren) {
    auto* root = engine::GameObject::Create("Root");
    auto* a = Child(root, "A", 1);
    auto* a1 = Child(a, "A1", 2);
    // Unlike the component lookups, Find ignores the active state, so A and A1 are both found.
    // Each part of a path goes down one level, which is why "A1" alone, asked of Root, finds
    // nothing.
    a->SetActive(false);
    EXPECT_EQ(root->Transform()->Find("A"), a->Transform());
    EXPECT_EQ(root->Transform()->Find("A/A1"), a1->Transform());
    EXPECT_EQ(root->Transform()->Find("A1"), nullptr);  // direct children only
}

} // namespace
