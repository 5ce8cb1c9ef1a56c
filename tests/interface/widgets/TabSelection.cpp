// A tab controller keeps one selected tab: the default at its first frame, a clicked tab afterwards; selecting the
// selected tab again re-runs its selection without an unselection. Main tabs grow their icon and show a marker while
// selected.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "framework/motion/ScaleBehaviour.h"
#include "interface/InterfaceFixture.h"
#include "interface/widgets/MainTabBehaviour.h"
#include "interface/widgets/TabController.h"

namespace {

// Records the order of tab selections in one shared list and compares it with the order expected
// from a TabController. TabProbe runs the base behaviour first and then appends its own object's
// name, so an entry means the base call has returned. The fixture empties the list before each
// test and creates the bar with its controller, under which MakeTab hangs new tabs. The last test
// uses real main tabs instead and reads icon scales and marker states after enough frames for the
// growth to finish.
std::vector<std::string> g_calls;

class TabProbe : public TabBehaviour {
public:
    void OnSelect() override {
        TabBehaviour::OnSelect();
        g_calls.push_back("select " + GameObject()->Name());
    }
    void Unselect() override {
        TabBehaviour::Unselect();
        g_calls.push_back("unselect " + GameObject()->Name());
    }
};

class TabSelection : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        g_calls.clear();
        uitest::MakeApplication();
        bar = engine::GameObject::Create("TabBar", true);
        controller = bar->AddComponent<TabController>();
    }
    template <class T>
    T* MakeTab(const char* name) {
        // The object is parented before the component is added, because the tab looks for its
        // controller at that moment; a test reads m_controller before any frame has run.
        engine::GameObject* tab = engine::GameObject::Create(name, true);
        tab->Transform()->SetParent(bar->Transform(), false);
        return tab->AddComponent<T>();
    }
    engine::GameObject* bar = nullptr;
    TabController* controller = nullptr;
};

TEST_F(TabSelection, OneTabIsSelectedAtATime) {
    TabProbe* a = MakeTab<TabProbe>("A");
    TabProbe* b = MakeTab<TabProbe>("B");
    EXPECT_EQ(a->m_controller.Get(), controller);
    // The default has to be set before the first Step, since that is when the controller selects
    // it. Tab B is used rather than the first tab, so a controller that simply took its first
    // child would fail.
    controller->m_default = b;
    Step();
    EXPECT_EQ(controller->Current(), b);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"select B"}));

    // Dropping the opening selection leaves just the entries caused by the clicks below.
    g_calls.clear();
    a->OnClick();
    EXPECT_EQ(controller->Current(), a);
    a->OnClick();
    // Selecting null changes nothing: A stays current and no entry is added. The first click gives
    // "unselect B" and "select A", the second gives "select A" alone, which makes three entries in
    // all.
    controller->Select(nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"unselect B", "select A", "select A"}));
    EXPECT_EQ(controller->Current(), a);
}

TEST_F(TabSelection, ATabWithoutControllerClicksHarmlessly) {
    engine::GameObject* loose = engine::GameObject::Create("Loose", true);
    TabProbe* tab = loose->AddComponent<TabProbe>();
    EXPECT_FALSE(tab->m_controller);
    // Execute still answers true without a controller, yet the probe is neither selected nor
    // unselected.
    EXPECT_TRUE(tab->Execute());
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(TabSelection, AMainTabGrowsItsIconAndShowsItsMarkerWhileSelected) {
    MainTabBehaviour* tabs[2] = {nullptr, nullptr};
    ScaleBehaviour* icons[2] = {nullptr, nullptr};
    engine::GameObject* markers[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* tab = engine::GameObject::Create(i == 0 ? "Home" : "Shop", true);
        tab->Transform()->SetParent(bar->Transform(), false);
        engine::GameObject* icon = engine::GameObject::Create("Icon", true);
        icon->Transform()->SetParent(tab->Transform(), false);
        icons[i] = icon->AddComponent<ScaleBehaviour>();
        icons[i]->fSpeed = 4.0f;
        markers[i] = engine::GameObject::Create("Select", true);
        markers[i]->Transform()->SetParent(tab->Transform(), false);
        // The marker starts hidden, so finding it active later shows that the selection switched
        // it on.
        markers[i]->SetActive(false);
        // The tab component comes last because it picks up its icon while being added; the icon
        // child and its ScaleBehaviour must already be there. The marker is not found that way
        // here and is assigned by hand.
        tabs[i] = tab->AddComponent<MainTabBehaviour>();
        tabs[i]->m_select = markers[i];
        EXPECT_EQ(tabs[i]->m_icon.Get(), icons[i]);
    }
    controller->m_default = tabs[0];
    Step(30);
    EXPECT_NEAR(icons[0]->GameObject()->Transform()->LocalScale().x, 1.65f, 1e-4f);
    EXPECT_TRUE(markers[0]->ActiveSelf());
    // The click must shrink the old tab's icon back to 1 and grow the new one to 1.65, while the
    // markers change places.
    tabs[1]->OnClick();
    Step(30);
    EXPECT_NEAR(icons[0]->GameObject()->Transform()->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(icons[1]->GameObject()->Transform()->LocalScale().y, 1.65f, 1e-4f);
    EXPECT_FALSE(markers[0]->ActiveSelf());
    EXPECT_TRUE(markers[1]->ActiveSelf());
}

} // namespace

SCOPESHOT_COMPONENT(TabProbe, TabBehaviour) {}
