// The screen container: it builds its screen templates under itself, keeps them in order and by class name, and
// routes the back key to the top-most active screen.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Resources.h"
#include "studio/screens/BaseUI.h"
#include "studio/screens/ScreenFixture.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::BaseScreen;
using Ardentix::Standard::BaseUI;

// Test screens that record what reaches them.
std::vector<std::string> g_calls;

// Stands in for a real screen and logs the calls it receives in g_calls, where the container tests
// read them back in order. Its tag comes from the template, so two screens of this one class can
// be told apart in the log. The fixture writes templates to a temporary folder, a BaseUI builds
// screens from them, and the tests then use Init, ShowScreen, GetScreen and the back key.
class AlphaScreen : public BaseScreen {
public:
    std::string tag;
    void Init() override { g_calls.push_back("init " + tag); }
    void OnClickBackButton() override { g_calls.push_back("back " + tag); }
};
// Registers the class under the name that the templates give as "type". The Field call connects
// the JSON key "tag" to the member; without it the templates could not set the tag.
SCOPESHOT_COMPONENT(AlphaScreen, BaseScreen) { type.Field("tag", &AlphaScreen::tag); }

class BetaScreen : public BaseScreen {
public:
    void Init() override { g_calls.push_back("init beta"); }
    void OnClickBackButton() override { g_calls.push_back("back beta"); }
};
SCOPESHOT_COMPONENT(BetaScreen, BaseScreen) {}

// Inherits both handlers, so it logs "init beta" and "back beta" like its base. It exists to show
// whether a lookup goes by a screen's own class or also accepts a derived one.
class GammaScreen : public BetaScreen {};
SCOPESHOT_COMPONENT(GammaScreen, BetaScreen) {}

class ScreenContainer : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log is a global shared by the tests, so entries left by an earlier one would break
        // the exact comparisons.
        g_calls.clear();
        Write("A1", R"({"type": "AlphaScreen", "fields": {"tag": "a1"}})");
        Write("A2", R"({"type": "AlphaScreen", "fields": {"tag": "a2"}})");
        Write("B", R"({"type": "BetaScreen"})");
        Write("C", R"({"type": "GammaScreen"})");
        // A template with a rectangle but no screen component, used for the case where an object
        // can be built but yields no screen.
        dir.Write("content/templates/Screens/Plain.json", R"({"name": "Plain", "rect": {}})");
        // Resource names are resolved below this folder, so "Screens/A1" leads to
        // content/templates/Screens/A1.json.
        engine::Resources::SetRoot(dir.Str());
    }
    void Write(const std::string& name, const std::string& component) {
        // The position and size are deliberately not zero. The zeros expected after building
        // therefore prove that the container stretched the screen, not that the template already
        // had those values.
        dir.Write("content/templates/Screens/" + name + ".json",
                  R"({"name": ")" + name + R"(", "rect": {"anchoredPosition": [40, 50], "sizeDelta": [10, 10]},
                      "components": [)" + component + "]}");
    }
    BaseUI* MakeContainer(std::vector<std::string> templates) {
        engine::GameObject* object = screentest::Child(nullptr, "Container");
        object->AddComponent<engine::ui::Canvas>();
        // The template names have to be listed before the container becomes active, because
        // activation is what builds the screens.
        object->SetActive(false);
        auto* ui = object->AddComponent<BaseUI>();
        for (std::string& t : templates) ui->screenPrefabs.push_back("Screens/" + t);
        object->SetActive(true);
        return ui;
    }
    // A member of the fixture, so the folder lasts through the test body, where MakeContainer
    // reads the templates.
    testsupport::TempDir dir;
};

TEST_F(ScreenContainer, ScreensAreBuiltInOrderUnderTheContainerStretchedAndActive) {
    BaseUI* ui = MakeContainer({"A1", "B", "C"});
    ASSERT_EQ(ui->screens.size(), 3u);
    EXPECT_EQ(ui->Canvas(), ui->GetComponent<engine::ui::Canvas>());
    const char* names[] = {"A1", "B", "C"};
    for (std::size_t i = 0; i < 3; ++i) {
        BaseScreen* screen = ui->screens[i].Get();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GameObject()->Name(), names[i]) << "no \"(Clone)\" in the name";
        EXPECT_TRUE(screen->GameObject()->ActiveSelf());
        EXPECT_EQ(screen->Transform()->Parent(), ui->Transform());
        auto* rect = dynamic_cast<engine::ui::RectTransform*>(screen->Transform());
        // Anchors from (0, 0) to (1, 1) with no offset and no extra size make the screen fill its
        // parent exactly.
        EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0, 0));
        EXPECT_EQ(rect->AnchorMax(), engine::Vector2(1, 1));
        EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(0, 0));
        EXPECT_EQ(rect->SizeDelta(), engine::Vector2(0, 0));
    }
    EXPECT_EQ(ui->GetScreen<BetaScreen>(), ui->screens[1].Get());
    // A GammaScreen is also a BetaScreen, yet each request returns a different object. The lookup
    // uses the exact class name, so a derived screen does not answer for its base.
    EXPECT_EQ(ui->GetScreen<GammaScreen>(), ui->screens[2].Get()) << "stored under its own class name";

    ui->Init();
    // Init runs in template order and leaves the screens inactive, although they were active after
    // building. The third entry reads "init beta" because GammaScreen inherits that method.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"init a1", "init beta", "init beta"}));
    for (const auto& screen : ui->screens) EXPECT_FALSE(screen->GameObject()->ActiveSelf());
}

TEST_F(ScreenContainer, TheBackKeyReachesOnlyTheTopMostActiveScreen) {
    BaseUI* ui = MakeContainer({"A1", "B", "C"});
    ui->Init();
    g_calls.clear();
    ui->OnClickBackButton();
    EXPECT_TRUE(g_calls.empty()) << "no active screen: nothing happens";

    // Both screens are active now, and the one later in the list counts as top-most. Their log
    // text is the same, so the single entry shows that just one of them got the key.
    ui->ShowScreen<BetaScreen>();
    ui->ShowScreen<GammaScreen>();
    ui->OnClickBackButton();
    EXPECT_EQ(g_calls, std::vector<std::string>{"back beta"});
    EXPECT_EQ(g_calls.size(), 1u);
    ui->screens[2]->Hide();
    g_calls.clear();
    ui->OnClickBackButton();
    EXPECT_EQ(g_calls, std::vector<std::string>{"back beta"}) << "now the second screen";
}

TEST_F(ScreenContainer, TwoScreensOfOneClassAreBothKeptAndTheLaterIsFound) {
    BaseUI* ui = MakeContainer({"A1", "A2"});
    ASSERT_EQ(ui->screens.size(), 2u);
    EXPECT_NE(ui->screens[0].Get(), nullptr);
    auto* found = ui->GetScreen<AlphaScreen>();
    ASSERT_NE(found, nullptr);
    // Both screens use the same class name as their key, so the later one takes it over. The first
    // can still be reached through the screens list.
    EXPECT_EQ(found->tag, "a2");
}

TEST_F(ScreenContainer, MissingTemplatesAndScreensLeaveEmptySlots) {
    BaseUI* ui = MakeContainer({"Nowhere", "Plain", "B"});
    ASSERT_EQ(ui->screens.size(), 3u);
    // "Nowhere" has no template and "Plain" has no screen component. Each still takes a slot, so
    // an index in screens keeps matching the index in screenPrefabs.
    EXPECT_FALSE(ui->screens[0]);
    EXPECT_FALSE(ui->screens[1]);
    EXPECT_TRUE(ui->screens[2]);
    EXPECT_EQ(ui->GetScreen<AlphaScreen>(), nullptr);
    // Showing an absent class, Init and the back key must all pass over the empty slots; returning
    // normally is the whole check.
    ui->ShowScreen<AlphaScreen>();
    ui->Init();
    ui->OnClickBackButton();
}

TEST_F(ScreenContainer, ShowAndHideCallTheirActionsAfterTheChange) {
    BaseUI* ui = MakeContainer({"B"});
    BaseScreen* screen = ui->screens[0].Get();
    // Both flags start with the opposite of the expected value, so an action that never ran would
    // fail the test.
    bool activeAtShow = false;
    bool activeAtHide = true;
    screen->ShowAction = [&] { activeAtShow = screen->GameObject()->ActiveSelf(); };
    screen->HideAction = [&] { activeAtHide = screen->GameObject()->ActiveSelf(); };
    // Hide comes first because a built screen starts out active; Show then makes a real change
    // from inactive to active.
    screen->Hide();
    screen->Show();
    EXPECT_TRUE(activeAtShow);
    EXPECT_FALSE(activeAtHide);
}

} // namespace
