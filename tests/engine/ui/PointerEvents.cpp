// Pointer events: down, up and click for a press and release in place; down, begin-drag, drag, up, end-drag and
// no click once the pointer moved beyond the drag threshold; up to the pressed object even off it; enter and exit
// along the hierarchy; events to the nearest handler; the selection and "over an interface object" rules; the
// event pass before Update. The mouse and fingers are driven through engine/input.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace pointerevents {

using namespace uitest;
using engine::input::InputEvent;
using engine::ui::EventSystem;
using engine::ui::PointerEventData;

/// Takes presses and clicks only (no drag handler).
class ClickOnly : public engine::Component,
                  public engine::ui::PointerDownHandler,
                  public engine::ui::PointerUpHandler,
                  public engine::ui::PointerClickHandler {
public:
    // Entries go into the log shared with Probe, as object name and event, so one list shows the
    // order of events across several objects.
    void OnPointerDown(PointerEventData&) override { Probe::Log().push_back(GameObject()->Name() + ":Down"); }
    void OnPointerUp(PointerEventData&) override { Probe::Log().push_back(GameObject()->Name() + ":Up"); }
    void OnPointerClick(PointerEventData&) override { Probe::Log().push_back(GameObject()->Name() + ":Click"); }
};

/// Takes drags only.
class DragOnly : public engine::Component,
                 public engine::ui::BeginDragHandler,
                 public engine::ui::DragHandler,
                 public engine::ui::EndDragHandler {
public:
    // Uses the same log as ClickOnly, which lets a test see how a drag on one object interleaves
    // with a press on another.
    void OnBeginDrag(PointerEventData&) override { Probe::Log().push_back(GameObject()->Name() + ":BeginDrag"); }
    void OnDrag(PointerEventData&) override { Probe::Log().push_back(GameObject()->Name() + ":Drag"); }
    void OnEndDrag(PointerEventData&) override { Probe::Log().push_back(GameObject()->Name() + ":EndDrag"); }
};

/// Reads the event system from its Update.
class OverReader : public engine::Component {
public:
    // Adds one entry per Update, so the position in the list stands for the frame.
    void Update() override { seen.push_back(EventSystem::Current().IsPointerOverObject()); }
    std::vector<bool> seen;
};

SCOPESHOT_COMPONENT(ClickOnly, engine::Component) {}
SCOPESHOT_COMPONENT(DragOnly, engine::Component) {}
SCOPESHOT_COMPONENT(OverReader, engine::Component) {}

// Filter for Only: it keeps press and drag events and leaves out hover, InitDrag and scroll
// entries, which the Probe logs as well.
const std::vector<std::string> kPress = {"Down", "Up", "Click", "BeginDrag", "Drag", "EndDrag"};

class PointerEvents : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_canvas = MakeOverlayCanvas();
    }
    // Positions are in canvas units around the canvas centre; Screen turns the same point into the
    // pointer position a test sends. The image is a ray-cast target unless a test switches that
    // off.
    GameObject* Target(const std::string& name, Vector2 centre, Vector2 size = {100, 100}) {
        return MakeImage(m_canvas, name, centre, size)->GameObject();
    }
    GameObject* m_canvas = nullptr;
};

TEST_F(PointerEvents, PressAndReleaseInPlaceClicks) {
    Target("Target", {0, 0})->AddComponent<Probe>();
    MouseDown(Screen({0, 0}));
    MouseUp(Screen({0, 0}));
    EXPECT_EQ(Only(Probe::Log(), kPress), (std::vector<std::string>{"Target:Down", "Target:Up", "Target:Click"}));
    // InitDrag comes with the press itself, before any movement, so it appears even when no drag
    // follows.
    EXPECT_EQ(Only(Probe::Log(), {"Enter", "InitDrag"}), (std::vector<std::string>{"Target:Enter", "Target:InitDrag"}));
}

TEST_F(PointerEvents, MovingBeyondTheThresholdDragsInsteadOfClicking) {
    Target("Target", {0, 0}, {300, 300})->AddComponent<Probe>();
    MouseDown(Screen({0, 0}));
    // The threshold is left at its default, so this test needs it to be at least 5 and below 20
    // pixels.
    MouseMove(Screen({5, 0}));
    EXPECT_EQ(Only(Probe::Log(), kPress), (std::vector<std::string>{"Target:Down"}));
    MouseMove(Screen({20, 0}));
    MouseMove(Screen({40, 0}));
    MouseUp(Screen({40, 0}));
    // The move to 20 gives BeginDrag and the first Drag in one go, and the move to 40 gives the
    // second Drag. The release does not move the pointer, so it adds Up and EndDrag but no further
    // Drag.
    EXPECT_EQ(Only(Probe::Log(), kPress),
              (std::vector<std::string>{"Target:Down", "Target:BeginDrag", "Target:Drag", "Target:Drag", "Target:Up",
                                        "Target:EndDrag"}));
}

// A drag starts when the straight-line distance is strictly greater than the threshold. With a
// threshold of 10, (6, 8) is exactly 10 away and still clicks, while (7, 8) is about 10.6 away and
// drags.
TEST_F(PointerEvents, TheThresholdIsADistanceFromThePress) {
    struct Case {
        Vector2 move;
        int threshold;
        bool drags;
    };
    const std::vector<Case> cases = {
        {{10, 0}, 10, false}, {{11, 0}, 10, true}, {{6, 8}, 10, false},  // 10 px away, diagonally
        {{7, 8}, 10, true},   {{3, 0}, 2, true},    {{1, 0}, 0, true},
    };
    GameObject* target = Target("Target", {0, 0}, {300, 300});
    target->AddComponent<Probe>();
    for (const Case& c : cases) {
        // Set for each case because the value stays on the event system through the loop.
        EventSystem::Current().SetPixelDragThreshold(c.threshold);
        Probe::Log().clear();
        MouseDown(Screen({0, 0}));
        MouseMove(Screen(c.move));
        // All the moves end well inside the 300 x 300 target, so a missing click can come from the
        // drag alone and not from a release off the object.
        MouseUp(Screen(c.move));
        const auto events = Only(Probe::Log(), kPress);
        const bool dragged = std::find(events.begin(), events.end(), "Target:BeginDrag") != events.end();
        const bool clicked = std::find(events.begin(), events.end(), "Target:Click") != events.end();
        EXPECT_EQ(dragged, c.drags) << c.move.x << ", " << c.move.y << " threshold " << c.threshold;
        // Click and drag exclude each other: exactly one of them is expected per case.
        EXPECT_EQ(clicked, !c.drags) << c.move.x << ", " << c.move.y << " threshold " << c.threshold;
    }
}

TEST_F(PointerEvents, UpGoesToThePressedObjectButOnlyAReleaseOverItClicks) {
    // A covers x from -150 to -50 and B from 50 to 150. Neither has a drag handler, so the long
    // move below starts no drag that could explain the missing click.
    Target("A", {-100, 0})->AddComponent<ClickOnly>();
    Target("B", {100, 0})->AddComponent<ClickOnly>();
    MouseDown(Screen({-100, 0}));
    MouseMove(Screen({100, 0}));
    MouseUp(Screen({100, 0}));
    // B was under the pointer at release but was not pressed, so it gets neither Up nor Click.
    EXPECT_EQ(Probe::Log(), (std::vector<std::string>{"A:Down", "A:Up"}));

    Probe::Log().clear();
    MouseDown(Screen({100, 0}));
    // There is no object at this point, yet the Up still reaches B because the press remembers its
    // object.
    MouseUp(Screen({300, 300}));
    EXPECT_EQ(Probe::Log(), (std::vector<std::string>{"B:Down", "B:Up"}));
}

TEST_F(PointerEvents, ADragByAnotherObjectTakesThePressAwayAtOnce) {
    GameObject* list = Target("List", {0, 0}, {400, 400});
    list->AddComponent<DragOnly>();
    // Item sits inside List: a press on it finds Item's own press handler, while the search for a
    // drag handler goes on up to List.
    MakeImage(list, "Item", {0, 0}, {100, 100})->GameObject()->AddComponent<ClickOnly>();
    MouseDown(Screen({0, 0}));
    MouseMove(Screen({0, 30}));
    MouseUp(Screen({0, 30}));
    // The move starts List's drag, and Item gets its Up in that same move, between BeginDrag and
    // the first Drag. The press is then over for Item, so the release brings it neither a second
    // Up nor a Click.
    EXPECT_EQ(Probe::Log(),
              (std::vector<std::string>{"Item:Down", "List:BeginDrag", "Item:Up", "List:Drag", "List:EndDrag"}));
}

// A covers x from -175 to -25, its child A1 from -125 to -75, and B from 50 to 150.
TEST_F(PointerEvents, EnterAndExitRunBetweenTheOldAndNewHoverAndTheirCommonAncestor) {
    GameObject* a = Target("A", {-100, 0}, {150, 150});
    a->AddComponent<Probe>();
    MakeImage(a, "A1", {0, 0}, {50, 50})->GameObject()->AddComponent<Probe>();
    Target("B", {100, 0})->AddComponent<Probe>();
    const std::vector<std::string> hover = {"Enter", "Exit"};

    MouseMove(Screen({-100, 0}));
    // Hovering the child also enters its parent, the child first.
    EXPECT_EQ(Only(Probe::Log(), hover), (std::vector<std::string>{"A1:Enter", "A:Enter"}));
    Probe::Log().clear();
    MouseMove(Screen({100, 0}));
    // Exits run before enters. A and B meet at the canvas, which stays hovered and has no Probe to
    // log anything.
    EXPECT_EQ(Only(Probe::Log(), hover), (std::vector<std::string>{"A1:Exit", "A:Exit", "B:Enter"}));
    Probe::Log().clear();
    // This point is inside A but left of A1, whose edge is at -125, so the next move goes from
    // parent to child.
    MouseMove(Screen({-150, 0}));
    MouseMove(Screen({-100, 0}));
    // From A into its child A1 only A1 enters; A was never left.
    EXPECT_EQ(Only(Probe::Log(), hover), (std::vector<std::string>{"B:Exit", "A:Enter", "A1:Enter"}));
    Probe::Log().clear();
    // Over nothing there is no common ancestor, so the whole chain exits from the child upwards.
    MouseMove(Screen({0, 400}));
    EXPECT_EQ(Only(Probe::Log(), hover), (std::vector<std::string>{"A1:Exit", "A:Exit"}));
}

TEST_F(PointerEvents, EventsGoToTheNearestHandlerAndOnlyToEnabledOnes) {
    GameObject* button = Target("Button", {0, 0});
    auto* handler = button->AddComponent<ClickOnly>();
    // The icon covers the button's centre and takes the hit, but it has no handler, so the events
    // climb to the button.
    MakeImage(button, "Icon", {0, 0}, {40, 40});
    Click(Screen({0, 0}));
    EXPECT_EQ(Probe::Log(), (std::vector<std::string>{"Button:Down", "Button:Up", "Button:Click"}));

    Probe::Log().clear();
    handler->SetEnabled(false);
    Click(Screen({0, 0}));
    // The icon is still hit, but a disabled handler is passed over and no other one exists further
    // up.
    EXPECT_TRUE(Probe::Log().empty());
}

TEST_F(PointerEvents, MouseButtonsAndFingersArePointers) {
    auto* probe = Target("Target", {0, 0})->AddComponent<Probe>();
    // Mouse buttons have negative pointer ids, here -1 for button 0 and -2 for button 1. A finger
    // keeps its own number as its id and reports button 0.
    MouseDown(Screen({0, 0}), 1);
    EXPECT_EQ(probe->lastPointerId, -2);
    EXPECT_EQ(probe->lastButton, 1);
    MouseUp(Screen({0, 0}), 1);
    MouseDown(Screen({0, 0}), 0);
    EXPECT_EQ(probe->lastPointerId, -1);
    MouseUp(Screen({0, 0}), 0);

    Probe::Log().clear();
    Finger(InputEvent::Kind::FingerDown, 3, Screen({0, 0}));
    EXPECT_EQ(probe->lastPointerId, 3);
    EXPECT_EQ(probe->lastButton, 0);
    EXPECT_TRUE(EventSystem::Current().IsPointerOverObject(3));
    Finger(InputEvent::Kind::FingerUp, 3, Screen({0, 0}));
    EXPECT_EQ(Only(Probe::Log(), kPress), (std::vector<std::string>{"Target:Down", "Target:Up", "Target:Click"}));
    // A lifted finger hovers nothing and leaves.
    EXPECT_FALSE(EventSystem::Current().IsPointerOverObject(3));
    // The exit is logged after Up and Click, as the last event of the touch.
    EXPECT_EQ(Probe::Log().back(), "Target:Exit");
}

TEST_F(PointerEvents, APressSelectsTheNearestSelectableAndAnythingElseClearsTheSelection) {
    GameObject* button = Target("Button", {-100, 0});
    button->AddComponent<engine::ui::Button>();
    // The label lies over the button's centre, so the clicks below hit the label and the selection
    // has to be found on its parent.
    MakeImage(button, "Label", {0, 0}, {20, 20});
    Target("Plain", {100, 0});
    EXPECT_EQ(EventSystem::Current().SelectedObject(), nullptr);
    Click(Screen({-100, 0}));
    EXPECT_EQ(EventSystem::Current().SelectedObject(), button);
    // Plain can be hit but has nothing selectable on or above it, which clears the selection just
    // as the click on empty space further down does.
    Click(Screen({100, 0}));
    EXPECT_EQ(EventSystem::Current().SelectedObject(), nullptr);
    Click(Screen({-100, 0}));
    Click(Screen({0, 400}));
    EXPECT_EQ(EventSystem::Current().SelectedObject(), nullptr);
    // A button that takes no input is not selected either.
    button->GetComponent<engine::ui::Button>()->SetInteractable(false);
    // The selection is already empty here, so a null result means that the press did not select
    // the button.
    Click(Screen({-100, 0}));
    EXPECT_EQ(EventSystem::Current().SelectedObject(), nullptr);
}

TEST_F(PointerEvents, OverAnInterfaceObjectMeansAPointerHoversARayCastTarget) {
    Target("Image", {0, 0});
    MakeImage(m_canvas, "Decoration", {0, 300}, {100, 100})->SetRaycastTarget(false);
    MouseMove(Screen({0, 0}));
    EXPECT_TRUE(EventSystem::Current().IsPointerOverObject());
    // Asking without an id covers all pointers, while an id asks about that one. The mouse's hover
    // counts for -1 and not for the other button's -2.
    EXPECT_TRUE(EventSystem::Current().IsPointerOverObject(-1));
    EXPECT_FALSE(EventSystem::Current().IsPointerOverObject(-2));
    // The decoration lies at this point, but it is not a ray-cast target, so the pointer hovers
    // nothing.
    MouseMove(Screen({0, 300}));
    EXPECT_FALSE(EventSystem::Current().IsPointerOverObject());
    // A finger over the image counts while it is down, for the no-id question too.
    Finger(InputEvent::Kind::FingerDown, 0, Screen({0, 0}));
    // The mouse still rests over the decoration, so the finger alone makes this true.
    EXPECT_TRUE(EventSystem::Current().IsPointerOverObject());
    Finger(InputEvent::Kind::FingerUp, 0, Screen({0, 0}));
    EXPECT_FALSE(EventSystem::Current().IsPointerOverObject());
}

TEST_F(PointerEvents, TheEventPassRunsBeforeUpdate) {
    Target("Image", {0, 0});
    auto* reader = GameObject::Create("Reader")->AddComponent<OverReader>();
    Step();
    MouseMove(Screen({0, 0}));
    MouseMove(Screen({0, 400}));
    // Frame 1 is the start frame; the frame the pointer arrives, Update already sees it over the image.
    ASSERT_GE(reader->seen.size(), 3u);
    // Counting from the back leaves the number of start frames out of it: the last three entries
    // belong to the Step and the two moves. Were Update run before the event pass, each reading
    // would come a frame late and give false, false, true.
    EXPECT_FALSE(reader->seen[reader->seen.size() - 3]);
    EXPECT_TRUE(reader->seen[reader->seen.size() - 2]);
    EXPECT_FALSE(reader->seen.back());
}

TEST_F(PointerEvents, TheWheelScrollsTheObjectUnderTheMouse) {
    Target("Target", {0, 0})->AddComponent<Probe>();
    // The wheel event carries no position of its own, so the mouse has to be over the target
    // first.
    MouseMove(Screen({0, 0}));
    // Queue only stores the event; the Step after it delivers it.
    engine::input::Input::Queue(InputEvent::Scroll({0, 1}));
    Step();
    EXPECT_EQ(Only(Probe::Log(), {"Scroll"}), (std::vector<std::string>{"Target:Scroll"}));
}

} // namespace pointerevents
