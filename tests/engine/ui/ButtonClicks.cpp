// Buttons: a click reaches only the topmost button, runs its listeners (content entries, then those added in code)
// whatever the targets' enabled flags, and is ignored when the button takes no input; content listener lists read
// instance and static operations and SetActive, and refuse unknown operations when the file is read.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Content.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace buttonclicks {

using namespace uitest;
using engine::ui::Button;

// The record shared by every listener in these tests. It is static so that listeners without
// captures and the static Announce can reach it, and SetUp has to clear it between tests.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

/// A target of content listeners.
class Receiver : public engine::Component {
public:
    // The object's name goes into the entry so that a test can tell which object was called, not
    // just which method.
    void Ping() { Calls().push_back(GameObject()->Name() + ".Ping"); }
    void Add(int n) { Calls().push_back(GameObject()->Name() + ".Add " + std::to_string(n)); }
    void Say(std::string text) { Calls().push_back(GameObject()->Name() + ".Say " + text); }
    void Count() { Calls().push_back("count"); }
    // Has no object to name, so its entries start with "static" instead.
    static void Announce(std::string text) { Calls().push_back("static " + text); }
};

// The names registered here are the ones a content listener gives as its method. Method entries
// need a target object, Static entries only the type. Count is left out, so it is reached from
// code through a bound delegate.
SCOPESHOT_COMPONENT(Receiver, engine::Component) {
    type.Method("Ping", &Receiver::Ping);
    type.Method("Add", &Receiver::Add);
    type.Method("Say", &Receiver::Say);
    type.Static("Announce", &Receiver::Announce);
}

class ButtonClicks : public UiTest {
protected:
    // The record outlives each test, so it is emptied here; otherwise the exact comparisons of
    // Calls() would see entries from an earlier test.
    void SetUp() override {
        UiTest::SetUp();
        Calls().clear();
        m_canvas = MakeOverlayCanvas();
    }
    // Makes a 100 x 60 image with a button on it, under the canvas unless a parent is given. The
    // listener copies the name, because the parameter is only a reference and the click comes
    // after this function has returned.
    Button* MakeButton(const std::string& name, Vector2 centre, GameObject* parent = nullptr) {
        GameObject* g = MakeImage(parent ? parent : m_canvas, name, centre, {100, 60})->GameObject();
        auto* button = g->AddComponent<Button>();
        button->OnClick().AddListener([name] { Calls().push_back(name + " clicked"); });
        return button;
    }
    GameObject* m_canvas = nullptr;
};

// Under covers x -50 to 50 and Over covers -30 to 70. At x = 10 both are hit and the later sibling
// wins; at x = -40 only Under is there.
TEST_F(ButtonClicks, OverlappingButtonsOnlyTheTopmostClicks) {
    MakeButton("Under", {0, 0});
    MakeButton("Over", {20, 0});
    Click(Screen({10, 0}));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Over clicked"}));
    Calls().clear();
    Click(Screen({-40, 0}));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Under clicked"}));
}

TEST_F(ButtonClicks, ButtonsThatTakeNoInputIgnoreClicks) {
    Button* button = MakeButton("Button", {0, 0});
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table can capture nothing and get the
        // button as an argument.
        void (*set)(Button&, bool);
    };
    const std::vector<Case> cases = {
        {"not interactable", [](Button& b, bool on) { b.SetInteractable(on); }},
        {"disabled", [](Button& b, bool on) { b.SetEnabled(on); }},
        {"under a group that is not interactable",
         [](Button& b, bool on) {
             // The first call adds the group and the second finds the same one, so switching back
             // on changes the setting that blocked the click.
             auto* group = b.GameObject()->GetComponent<engine::ui::CanvasGroup>();
             if (!group) group = b.GameObject()->AddComponent<engine::ui::CanvasGroup>();
             group->SetInteractable(on);
         }},
    };
    for (const Case& c : cases) {
        Calls().clear();
        c.set(*button, false);
        Click(Screen({0, 0}));
        EXPECT_TRUE(Calls().empty()) << c.what;
        // The click after switching back on shows that this setting alone caused the refusal, and
        // it leaves the button working for the next case.
        c.set(*button, true);
        Click(Screen({0, 0}));
        EXPECT_EQ(Calls(), (std::vector<std::string>{"Button clicked"})) << c.what;
    }
    // Only a left press clicks.
    Calls().clear();
    MouseDown(Screen({0, 0}), 1);
    MouseUp(Screen({0, 0}), 1);
    EXPECT_TRUE(Calls().empty());
}

// Both buttons have the same place and size, so only the group decides which is hit. It sits on
// the parent of Covering, which shows that the flag reaches the objects below the group; Overlay
// itself has no graphic.
TEST_F(ButtonClicks, AGroupThatLetsRayCastsThroughShowsTheButtonBeneath) {
    MakeButton("Beneath", {0, 0});
    GameObject* overlay = MakeRect(m_canvas, "Overlay", {0, 0}, {400, 400});
    auto* group = overlay->AddComponent<engine::ui::CanvasGroup>();
    MakeButton("Covering", {0, 0}, overlay);
    Click(Screen({0, 0}));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Covering clicked"}));
    Calls().clear();
    group->SetBlocksRaycasts(false);
    Click(Screen({0, 0}));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Beneath clicked"}));
}

// Adding an equal delegate twice runs it twice, and removing it takes away one of the two, so one
// "count" is left. The lambda is removed by the token AddListener returned for it.
TEST_F(ButtonClicks, ListenersAddedInCodeStackAndCanBeRemoved) {
    GameObject* g = MakeImage(m_canvas, "Button", {0, 0}, {100, 60})->GameObject();
    auto* button = g->AddComponent<Button>();
    auto* receiver = g->AddComponent<Receiver>();
    const auto bound = engine::Delegate<void()>::Bind<&Receiver::Count>(receiver);
    button->OnClick().AddListener(bound);
    button->OnClick().AddListener(bound);
    const auto token = button->OnClick().AddListener([] { Calls().push_back("lambda"); });
    // Press runs the listeners directly, with no pointer event involved.
    button->Press();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"count", "count", "lambda"}));
    Calls().clear();
    EXPECT_TRUE(button->OnClick().RemoveListener(bound));
    EXPECT_TRUE(button->OnClick().RemoveListener(token));
    button->Press();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"count"}));
}

// Walks one button through its states in order: normal, highlighted under the pointer, pressed,
// selected after the release, then disabled. After the release the pointer is still over the
// button, so selected takes precedence over highlighted.
TEST_F(ButtonClicks, TheTintFollowsTheButtonsState) {
    Button* button = MakeButton("Button", {0, 0});
    const auto& colors = button->Colors();
    Step();
    auto* graphic = button->TargetGraphic();
    // No test code assigns the graphic, so the button must have found the image on its own object.
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->TintColor(), colors.normalColor);
    MouseMove(Screen({0, 0}));
    EXPECT_EQ(graphic->TintColor(), colors.highlightedColor);
    MouseDown(Screen({0, 0}));
    EXPECT_EQ(graphic->TintColor(), colors.pressedColor);
    MouseUp(Screen({0, 0}));
    EXPECT_EQ(graphic->TintColor(), colors.selectedColor);
    // The tint is read straight after this call, with no Step or pointer event between, so the
    // change has to apply at once.
    button->SetInteractable(false);
    EXPECT_EQ(graphic->TintColor(), colors.disabledColor);
    // The tint is applied when drawing; the graphic's own colour and mesh stay white.
    EXPECT_EQ(graphic->Color(), engine::Color::White());
}

class ButtonContent : public ButtonClicks {
protected:
    // Builds objects from content text as if it were read from the named file. The trees are owned
    // by the caller's vector and serve as templates for Instantiate; on failure the result is
    // false and the error holds the reason.
    static bool Build(const std::string& text, std::vector<std::shared_ptr<GameObject>>& roots, std::string& error) {
        return engine::Content::BuildText("test/Buttons.json", text, true, roots, error);
    }
};

TEST_F(ButtonContent, ContentListenersCallOperationsStaticsAndSetActive) {
    const std::string text = R"({
        "name": "Root",
        "children": [
            {"name": "Target", "components": [{"type": "Receiver", "enabled": false}]},
            {"name": "Panel"},
            {"name": "Button", "rect": {"sizeDelta": [100, 60]},
             "components": [
                {"type": "Image"},
                {"type": "Button", "fields": {"onClick": [
                    {"ref": "Root/Target", "type": "Receiver", "method": "Ping"},
                    {"ref": "Root/Target", "type": "Receiver", "method": "Add", "arg": 7},
                    {"ref": "Root/Target", "type": "Receiver", "method": "Say", "arg": "hello"},
                    {"static": "Receiver", "method": "Announce", "arg": "loud"},
                    {"ref": "Root/Panel", "method": "SetActive", "arg": false}
                ]}}
             ]}
        ]
    })";
    std::vector<std::shared_ptr<GameObject>> roots;
    std::string error;
    ASSERT_TRUE(Build(text, roots, error)) << error;
    // The click has to act on this copy and not on the template, so the paths in the listeners,
    // such as Root/Target, must lead to the copy's own objects.
    GameObject* copy = engine::Instantiate(roots.front().get(), m_canvas->Transform(), false);
    ASSERT_NE(copy, nullptr);
    auto* button = copy->Transform()->Find("Button")->GameObject()->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    // Five entries but only four recorded strings: SetActive records nothing and is checked
    // through the panel instead.
    ASSERT_EQ(button->OnClick().ContentEntries().size(), 5u);
    Click(Screen({0, 0}));
    // The disabled receiver is called all the same, and the copy's listeners point into the copy.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Target.Ping", "Target.Add 7", "Target.Say hello", "static loud"}));
    // The copy's panel is switched off while the template's stays on, which would be the other way
    // round if the listener still pointed into the template.
    EXPECT_FALSE(copy->Transform()->Find("Panel")->GameObject()->ActiveSelf());
    EXPECT_TRUE(roots.front()->Transform()->Find("Panel")->GameObject()->ActiveSelf());
}

TEST_F(ButtonContent, UnknownOperationsAreContentErrors) {
    struct Case {
        const char* listener;
        const char* message;
    };
    // Each listener has one fault: an unregistered method, an unknown type, an unregistered
    // static, a missing type, a number where a bool is needed, a path that leads nowhere, and
    // neither a ref nor a static.
    const std::vector<Case> cases = {
        {R"({"ref": "Root/Button", "type": "Receiver", "method": "Nope"})", "Receiver.Nope"},
        {R"({"ref": "Root/Button", "type": "NoSuchType", "method": "Ping"})", "NoSuchType"},
        {R"({"static": "Receiver", "method": "Whisper"})", "Receiver.Whisper"},
        {R"({"ref": "Root/Button", "method": "Ping"})", "type"},
        {R"({"ref": "Root/Button", "method": "SetActive", "arg": 3})", "bool"},
        {R"({"ref": "Root/Missing", "type": "Receiver", "method": "Ping"})", "Root/Missing"},
        {R"({"method": "Ping"})", "static"},
    };
    for (const Case& c : cases) {
        // The button's object also carries a Receiver, so Root/Button with type Receiver is a
        // valid target and a case fails for its own fault only.
        const std::string text = std::string(R"({"name": "Root", "children": [{"name": "Button", "components": [
            {"type": "Receiver"}, {"type": "Button", "fields": {"onClick": [)") + c.listener + "]}}]}]}";
        std::vector<std::shared_ptr<GameObject>> roots;
        std::string error;
        EXPECT_FALSE(Build(text, roots, error)) << c.listener;
        // Only a fragment is looked for, the name or keyword that helps an author find the faulty
        // entry, so the rest of the wording may change.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(ButtonContent, AListenerWhoseTargetIsGoneIsSkippedWithOneLine) {
    const std::string text = R"({"name": "Root", "children": [
        {"name": "Target", "components": [{"type": "Receiver"}]},
        {"name": "Button", "rect": {"sizeDelta": [100, 60]}, "components": [{"type": "Image"},
            {"type": "Button", "fields": {"onClick": [{"ref": "Root/Target", "type": "Receiver", "method": "Ping"},
                                                      {"static": "Receiver", "method": "Announce", "arg": "x"}]}}]}
    ]})";
    std::vector<std::shared_ptr<GameObject>> roots;
    std::string error;
    ASSERT_TRUE(Build(text, roots, error)) << error;
    GameObject* copy = engine::Instantiate(roots.front().get(), m_canvas->Transform(), false);
    // Only the copy's target is destroyed. The template still has its own, so a listener pointing
    // there would show up as "Target.Ping" in the record.
    engine::Destroy(copy->Transform()->Find("Target")->GameObject());
    // Lets the destruction take effect before the button is pressed.
    Step();
    auto* button = copy->Transform()->Find("Button")->GameObject()->GetComponent<Button>();
    engine::Log::Capture log;
    // Two presses show both halves of the rule: the static listener after the missing target runs
    // each time, while the missing target is logged only once.
    button->Press();
    button->Press();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"static x", "static x"}));
    EXPECT_EQ(log.Count("target is gone"), 1u);
}

} // namespace buttonclicks
