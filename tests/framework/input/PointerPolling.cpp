// The per-frame poll: on the desktop the mouse buttons are read into records 0-2 (the first finger drives the mouse),
// nothing is read while input is off, a release missed meanwhile is repaired at the next poll, and on a touch screen
// each touch phase maps to a press, move or release of its finger's record.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "framework/input/InputState.h"
#include "framework/input/ProcBehaviour.h"
#include "framework/input/TouchBehaviour.h"
#include "framework/input/TouchTable.h"
#include "framework/util/ScreenScale.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector2;
using engine::input::Input;
using engine::input::InputEvent;

// Records "down@x,y", "drag@x,y", "up@x,y" with the finger, taking every press.
class PollWitness : public TouchBehaviour {
public:
    std::vector<std::string> heard;
    bool ONTOUCHDOWN(const Vector2& p, tagTouch* t) override { return Hear("down", p, t); }
    bool ONDRAG(const Vector2& p, tagTouch* t) override { return Hear("drag", p, t); }
    bool ONTOUCHUP(const Vector2& p, tagTouch* t) override { return Hear("up", p, t); }

private:
    bool Hear(const char* what, const Vector2& p, tagTouch* t) {
        heard.push_back(std::string(what) + std::to_string(t->fingerId) + "@" + std::to_string(int(p.x)) + "," +
                        std::to_string(int(p.y)));
        return true;
    }
};
SCOPESHOT_COMPONENT(PollWitness, TouchBehaviour) {}

class PointerPolling : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        proc = engine::GameObject::Create("Touch")->AddComponent<ProcBehaviour>();
        witness = engine::GameObject::Create("Witness")->AddComponent<PollWitness>();
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(witness->heard);
        return out;
    }
    ProcBehaviour* proc = nullptr;
    PollWitness* witness = nullptr;
};

TEST_F(PointerPolling, TheMouseButtonsArePolledIntoTheirRecords) {
    Input::Queue(InputEvent::Button(1, true, {100, 200}));
    Step();
    // In the frame of the press the drag dispatch runs too, but stops at once: the point is the last one.
    EXPECT_EQ(Take(), (std::vector<std::string>{"down1@100,200"}));
    tagTouch* right = TouchTable::Get(1);
    EXPECT_TRUE(right->pressed);
    EXPECT_TRUE(right->IsOwner(witness));
    EXPECT_FALSE(TouchTable::Get(0)->pressed);

    Step();  // held, not moved: nothing
    EXPECT_TRUE(Take().empty());
    Input::Queue(InputEvent::MouseMove({110, 190}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"drag1@110,190"}));
    EXPECT_EQ(right->vPosition, Vector2(110, 190));

    Input::Queue(InputEvent::Button(1, false, {120, 180}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"up1@120,180"}));
    EXPECT_FALSE(right->pressed);
    EXPECT_FALSE(right->owner);
    EXPECT_NEAR(right->fDistance, 2 * std::sqrt(200.0f), 1e-3f);
}

TEST_F(PointerPolling, NothingIsReadWhileInputIsOffAndAMissedReleaseIsRepairedAfterwards) {
    Input::Queue(InputEvent::Button(0, true, {50, 60}));
    Step();
    ASSERT_EQ(Take(), (std::vector<std::string>{"down0@50,60"}));

    InputState::enabled = false;
    Input::Queue(InputEvent::MouseMove({70, 80}));
    Step();
    Input::Queue(InputEvent::Button(0, false, {90, 95}));
    Step(2);
    EXPECT_TRUE(Take().empty()) << "moves and the release are lost while input is off";
    tagTouch* left = TouchTable::Get(0);
    EXPECT_TRUE(left->pressed);

    InputState::enabled = true;
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"up0@90,95"})) << "the missed release, at the mouse position";
    EXPECT_FALSE(left->pressed);
    EXPECT_FALSE(left->owner);
    EXPECT_EQ(left->vPosition, Vector2(50, 60)) << "the repair leaves the polled position as it was";
    Step();
    EXPECT_TRUE(Take().empty()) << "repaired once";
}

TEST_F(PointerPolling, TheFirstFingerOfATouchScreenArrivesThroughTheMouse) {
    Input::Queue(InputEvent::Finger(InputEvent::Kind::FingerDown, 0, {30, 40}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"down0@30,40"})) << "once, not once per path";
    Input::Queue(InputEvent::Finger(InputEvent::Kind::FingerUp, 0, {30, 40}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"up0@30,40"}));
}

TEST_F(PointerPolling, TouchPhasesMapToPressMoveAndRelease) {
    // The desktop polls the mouse; the touch path is driven here by hand after each frame's input is in.
    InputState::enabled = false;  // keep the frame's own poll out of it
    auto poll = [&](InputEvent::Kind kind, int finger, Vector2 at) {
        Input::Queue(InputEvent::Finger(kind, finger, at));
        Step();
        proc->UpdateTouches();
    };
    poll(InputEvent::Kind::FingerDown, 3, {10, 10});
    poll(InputEvent::Kind::FingerMove, 3, {14, 13});
    poll(InputEvent::Kind::FingerUp, 3, {14, 13});
    EXPECT_EQ(Take(), (std::vector<std::string>{"down3@10,10", "drag3@14,13", "up3@14,13"}));
    EXPECT_FALSE(TouchTable::Get(3)->pressed);

    // A cancelled touch stays pressed and owned (deliberate) until the finger's next press.
    poll(InputEvent::Kind::FingerDown, 2, {5, 5});
    poll(InputEvent::Kind::FingerCancel, 2, {5, 5});
    EXPECT_TRUE(TouchTable::Get(2)->pressed);
    EXPECT_TRUE(TouchTable::Get(2)->IsOwner(witness));
    Take();

    // A release of a record that is not pressed only writes the record to the log.
    TouchTable::Get(3)->pressed = false;
    Input::Queue(InputEvent::Finger(InputEvent::Kind::FingerDown, 3, {20, 20}));
    Step();
    TouchTable::Get(3)->pressed = false;  // as if its press had been missed
    Input::Queue(InputEvent::Finger(InputEvent::Kind::FingerUp, 3, {21, 22}));
    Step();
    engine::Log::Capture log;
    proc->UpdateTouches();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(log.Contains("(tagTouch)")) << "the record's text";
}

TEST_F(PointerPolling, TheDragScaleFollowsTheNarrowerSideOfTheScreen) {
    struct Case {
        int width, height;
        float scale;
    };
    const std::vector<Case> cases = {{1080, 1920, 1024.0f / 1080.0f}, {2000, 1000, 1024.0f / 2000.0f}, {1024, 2048, 1.0f}};
    for (const Case& c : cases) {
        engine::platform::Screen::SetSize(c.width, c.height);
        EXPECT_FLOAT_EQ(ScreenScale::DragScale(), c.scale) << c.width << "x" << c.height;
    }
    engine::platform::Screen::ResetForTests();
}

} // namespace
