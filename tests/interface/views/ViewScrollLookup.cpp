// A view finds its scroll list on itself or below on first use and keeps it; while it has none, or once the one it
// kept is gone, it looks again.

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "interface/InterfaceFixture.h"
#include "interface/views/ViewBehaviour.h"
#include "interface/widgets/ScrollViewBehaviour.h"

namespace {

class ListView : public ViewBehaviour {};
SCOPESHOT_COMPONENT(ListView, ViewBehaviour) {}

class ViewScrollLookup : public uitest::InterfaceTest {
protected:
    static ScrollViewBehaviour* AddList(engine::GameObject* parent, const char* name) {
        engine::GameObject* g = engine::GameObject::Create(name, true);
        g->Transform()->SetParent(parent->Transform(), false);
        return g->AddComponent<ScrollViewBehaviour>();
    }
};

TEST_F(ViewScrollLookup, TheFirstListBelowIsKeptAndLookedForAgainWhenMissing) {
    engine::GameObject* object = engine::GameObject::Create("View", true);
    auto* view = object->AddComponent<ListView>();
    EXPECT_EQ(view->ScrollView(), nullptr);

    ScrollViewBehaviour* first = AddList(object, "Rows");
    EXPECT_EQ(view->ScrollView(), first) << "found on the next use";
    ScrollViewBehaviour* second = AddList(object, "MoreRows");
    second->GameObject()->Transform()->SetSiblingIndex(0);
    EXPECT_EQ(view->ScrollView(), first) << "kept, not looked up again";

    engine::Destroy(first->GameObject());
    Step();
    EXPECT_EQ(view->ScrollView(), second) << "the kept one is gone: looked up again";
}

} // namespace
