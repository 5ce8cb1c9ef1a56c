// The joypad: the stick vector from the knob's offset over the pad's half size, the knob held within the radius,
// its easing home, and one release report per tracked touch.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/input/Input.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/InputState.h"
#include "framework/input/TouchTable.h"
#include "framework/util/Utility.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/joypad/JoypadBehaviour.h"
#include "gameplay/joypad/JoystickBehaviour.h"

// A pad that writes down its hooks.
class TestPad : public JoypadBehaviourBase {
public:
    // Hook names in the order they came, so a test can count how often the pad reported something
    // and not just whether it did.
    std::vector<std::string> calls;
    engine::Vector2 lastStick;
    void OnPress() override { calls.push_back("press"); }
    void OnStick(const engine::Vector2& stick, bool held) override {
        // The vector is kept on every call, but "stick" is logged only while held, so calls with
        // held false, such as those of an idle knob, do not add to the count.
        lastStick = stick;
        if (held) calls.push_back("stick");
    }
    void OnRelease(const engine::Vector2& /*stick*/) override { calls.push_back("release"); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};
SCOPESHOT_COMPONENT(TestPad, JoypadBehaviourBase) {}

namespace {

using namespace gptest;
using engine::input::Input;
using engine::input::InputEvent;

class JoypadTracking : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        engine::platform::Screen::SetSize(540, 960);
        MakeRoot();
        TouchTable::Create();
        canvas = MakeCanvas();
        engine::GameObject* padObject = Child(canvas->GameObject(), "Pad", true);
        // The pad stays inactive until its size, its knob and isFreeTouch are set, so the first
        // time it is active it already has the full setup.
        padObject->SetActive(false);
        auto* rect = static_cast<engine::ui::RectTransform*>(padObject->Transform());
        // The half size is 100, so a knob offset of 100 is a stick of 1. The expected numbers in
        // the press test rest on this size.
        rect->SetSizeDelta({200, 200});
        engine::GameObject* knobObject = Child(padObject, "Knob", true);
        knob = knobObject->AddComponent<JoystickBehaviour>();
        pad = padObject->AddComponent<TestPad>();
        pad->isFreeTouch = false;
        padObject->SetActive(true);
        Step();
    }
    void TearDown() override {
        // Input is reached through static calls and outlives the fixture, so a button still held
        // or queued must be cleared here or it would reach the next test.
        Input::Reset();
        GameplayTest::TearDown();
    }
    engine::ui::RectTransform* Knob() { return knob->Transform(); }
    /// The screen point where the knob would sit at anchored offset `offset`.
    engine::Vector2 ScreenAt(const engine::Vector2& offset) {
        // The knob itself serves as the probe: it is moved to the offset, read in screen units and
        // put back. No frame passes in between, so the pad never acts on the move.
        const engine::Vector2 keep = Knob()->AnchoredPosition();
        Knob()->SetAnchoredPosition(offset);
        const engine::Vector2 screen = Utility::CanvasWorldToScreen(canvas, Knob()->Position());
        Knob()->SetAnchoredPosition(keep);
        return screen;
    }
    CanvasBehaviour* canvas = nullptr;
    TestPad* pad = nullptr;
    JoystickBehaviour* knob = nullptr;
};

TEST_F(JoypadTracking, TheStickIsTheKnobOffsetOverTheHalfSize) {
    // In the second case 50 / 100 gives 0.5 and -50 / 100 gives -0.5. In the third the half height
    // is 0, so 30 / 0 must yield 0 and not infinity.
    const struct { engine::Vector2 size; engine::Vector2 knob; engine::Vector2 stick; } cases[] = {
        {{200, 200}, {100, 0}, {1, 0}},
        {{200, 200}, {50, -50}, {0.5f, -0.5f}},
        {{200, 0}, {50, 30}, {0.5f, 0}},  // a pad 0 high gives no vertical component
    };
    for (const auto& c : cases) {
        pad->Transform()->SetSizeDelta(c.size);
        // The stick is read without a Step, since a frame would let the idle knob ease towards the
        // centre and change the result.
        Knob()->SetAnchoredPosition(c.knob);
        const engine::Vector2 stick = pad->GetStickVector();
        EXPECT_NEAR(stick.x, c.stick.x, 1e-5f);
        EXPECT_NEAR(stick.y, c.stick.y, 1e-5f);
    }
}

TEST_F(JoypadTracking, APressOnThePadTracksTheKnobWithinTheRadiusAndReleasesOnce) {
    // Both screen points are taken before the press, because ScreenAt moves the knob and would
    // disturb a touch that is being tracked.
    const engine::Vector2 centre = ScreenAt({0, 0});
    // An offset of 150 lies beyond the radius of 100, so the knob must stop at 100 and the stick
    // at 100 / 100 = 1.
    const engine::Vector2 far = ScreenAt({150, 0});
    Input::Queue(InputEvent::Button(0, true, centre));
    // The frame takes in the queued press first, so the button already counts as down when
    // OnPointerDown is called by hand.
    Step();
    auto data = Pointer(centre);
    pad->OnPointerDown(data);
    EXPECT_EQ(pad->Count("press"), 1);
    EXPECT_TRUE(pad->IsTouch());
    Input::Queue(InputEvent::MouseMove(far));
    Step();
    EXPECT_NEAR(Knob()->AnchoredPosition().x, 100.0f, 0.5f) << "held within the radius";
    EXPECT_NEAR(Knob()->AnchoredPosition().y, 0.0f, 0.5f);
    EXPECT_NEAR(pad->lastStick.x, 1.0f, 0.01f);
    EXPECT_GT(pad->Count("stick"), 0);

    Input::Queue(InputEvent::Button(0, false, far));
    // The release can be noticed twice, by this frame's step and by the OnPointerUp call below.
    // Whichever comes first must end the touch, so the other adds no second report.
    Step();
    auto up = Pointer(far);
    pad->OnPointerUp(up);
    Step();
    EXPECT_EQ(pad->Count("release"), 1) << "one report for one touch";
    EXPECT_FALSE(pad->IsTouch());
}

TEST_F(JoypadTracking, WithoutFreeTouchAPressOffThePadTracksNothing) {
    // No OnPointerDown is called here, so a press could only come from the pad's own frame step,
    // which must ignore it while isFreeTouch is false.
    Input::Queue(InputEvent::Button(0, true, {20, 20}));
    Step(3);
    Input::Queue(InputEvent::Button(0, false, {20, 20}));
    Step();
    EXPECT_EQ(pad->Count("press"), 0);
    EXPECT_EQ(pad->Count("release"), 0) << "a tap that tracked nothing reports nothing";
}

TEST_F(JoypadTracking, AFreePressOffTheInterfaceTracksAndReleasesOnce) {
    pad->isFreeTouch = true;
    Input::Queue(InputEvent::Button(0, true, {20, 20}));
    Step(3);
    // The pad got no pointer event, so this press was picked up by its frame step.
    EXPECT_EQ(pad->Count("press"), 1);
    Input::Queue(InputEvent::Button(0, false, {20, 20}));
    Step(2);
    auto up = Pointer({20, 20});
    pad->OnPointerUp(up);  // the pad's own release event may follow the frame step's
    EXPECT_EQ(pad->Count("release"), 1);
}

TEST_F(JoypadTracking, AFreePressThatStartsOverTheInterfaceNeverTracks) {
    pad->isFreeTouch = true;
    canvas->GameObject()->AddComponent<engine::ui::GraphicRaycaster>();
    engine::GameObject* button = Child(canvas->GameObject(), "Button", true);
    auto* rect = static_cast<engine::ui::RectTransform*>(button->Transform());
    // Anchors from 0 to 1 with a zero size delta stretch the button over the whole canvas, so the
    // press at {20, 20} lands on it.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    button->AddComponent<engine::ui::Image>();
    Step();
    Input::Queue(InputEvent::Button(0, true, {20, 20}));
    Step();
    // An assertion that stops the test: if the press had not begun over the interface, the zero
    // counts below would prove nothing.
    ASSERT_TRUE(InputState::IsPointerOverUI());
    button->SetActive(false);
    Step(3);  // still held, now over nothing: tracking is decided at the press
    EXPECT_EQ(pad->Count("press"), 0);
    Input::Queue(InputEvent::Button(0, false, {20, 20}));
    Step();
    EXPECT_EQ(pad->Count("release"), 0);
}

TEST_F(JoypadTracking, TheIdleKnobEasesHomeByFiveTimesTheFrameTime) {
    Knob()->SetAnchoredPosition({60, 0});
    Step();
    // One frame of 1/60 s closes 5/60 of the gap: 60 * (1 - 0.0833) = 55.
    EXPECT_NEAR(Knob()->AnchoredPosition().x, 60.0f * (1.0f - 5.0f / 60.0f), 1e-3f);
}

TEST_F(JoypadTracking, ResetAndTheLivePad) {
    // TestPad derives from JoypadBehaviourBase and not from JoypadBehaviour, so Get must return
    // this pad although the other one is active too.
    auto* live = Child(canvas->GameObject(), "Live", true)->AddComponent<JoypadBehaviour>();
    EXPECT_EQ(JoypadBehaviour::Get(), live);
    Knob()->SetAnchoredPosition({30, 40});
    pad->Reset();
    // Reset puts the knob at the centre at once. No Step runs before the check, so easing cannot
    // account for it.
    EXPECT_EQ(Knob()->AnchoredPosition(), engine::Vector2(0, 0));
    EXPECT_FALSE(pad->IsTouch());
    engine::Destroy(live->GameObject());
    // Destruction is checked after a frame, and Get must then return null and not a pointer to the
    // destroyed pad.
    Step();
    EXPECT_EQ(JoypadBehaviour::Get(), nullptr);
}

} // namespace
