// The virtual joystick over the primary pointer: force scaled by a fifth of the screen width, the fixed-centre
// actions every frame (zeros while up), the base and knob on the common canvas, and the movable centre's jumps.

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "studio/joystick/JoystickInputManager.h"
#include "support/EngineTest.h"

using Ardentix::Standard::JoystickInputManager;
using engine::Vector2;
using engine::Vector3;
using engine::input::Input;
using engine::input::InputEvent;

namespace {

// Feeds pointer events to the joystick and reads back force, direction and centre. Events are
// queued and take effect in the next frame, so the helpers queue one event and step one frame. The
// three actions record into vectors, which makes the number of calls as checkable as their values.
// Distances come in two units: pointer positions are screen pixels, while the radius and the knob
// use canvas units. At the width set here 1.08 pixels make one unit.
class VirtualJoystick : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The expected numbers rest on this width: a radius of 200 units becomes 216 pixels.
        engine::platform::Screen::SetSize(1080, 1920);
    }
    JoystickInputManager* Make(bool fixed = true, float radius = 200.0f) {
        engine::GameObject* go = engine::GameObject::Create("Joystick");
        // Kept inactive while the component is added, so that it first becomes active with
        // `fixedCenter` and `radius` already set.
        go->SetActive(false);
        auto* stick = go->AddComponent<JoystickInputManager>();
        stick->fixedCenter = fixed;
        stick->radius = radius;
        go->SetActive(true);
        stick->ChangeDirectionAction = [this](Vector3 d) { directions.push_back(d); };
        stick->ChangeForceAction = [this](float f) { forces.push_back(f); };
        stick->ChangeValueAction = [this](Vector3 v) { values.push_back(v); };
        return stick;
    }
    static void Press(Vector2 at) {
        Input::Queue(InputEvent::Button(0, true, at));
        Step();
    }
    static void MoveTo(Vector2 at) {
        Input::Queue(InputEvent::MouseMove(at));
        Step();
    }
    static void Release(Vector2 at) {
        Input::Queue(InputEvent::Button(0, false, at));
        Step();
    }
    std::vector<Vector3> directions;
    std::vector<float> forces;
    std::vector<Vector3> values;
};

TEST_F(VirtualJoystick, ForceGrowsWithTheDragUpToAFifthOfTheScreenWidth) {
    JoystickInputManager* stick = Make();
    EXPECT_FLOAT_EQ(stick->FixedRadius(), 216.0f);
    struct Case {
        Vector2 to;
        float force;
        Vector3 direction;
    };
    // The press is at (500, 500), so the drags are 0, 108, 216 and 400 pixels. Divided by 216 they
    // give 0, 0.5 and 1, and the last is held at 1. Without movement the direction is zero, not a
    // division by a zero length.
    const Case cases[] = {
        {{500, 500}, 0.0f, {0, 0, 0}},  // a press without movement
        {{608, 500}, 0.5f, {1, 0, 0}},
        {{500, 716}, 1.0f, {0, 1, 0}},
        {{500, 900}, 1.0f, {0, 1, 0}},
    };
    Press({500, 500});
    for (const Case& c : cases) {
        MoveTo(c.to);
        EXPECT_NEAR(stick->Force(), c.force, 1e-5f) << c.to.ToString();
        EXPECT_EQ(stick->Direction(), c.direction) << c.to.ToString();
        EXPECT_EQ(values.back(), c.direction * c.force);
    }
    // The centre stays at the press however far the pointer is dragged.
    EXPECT_EQ(stick->TouchCenter(), Vector3(500, 500, 0));
}

TEST_F(VirtualJoystick, FixedCentreActionsFireEveryFrameWithZerosWhileUp) {
    Make();
    Step(3);
    // No touch has happened yet, and the actions still came once per frame.
    ASSERT_EQ(forces.size(), 3u);
    Press({100, 100});
    MoveTo({200, 100});
    Release({200, 100});
    Step();
    // Three idle frames, then press, move, release and one more make seven. Index 4 is therefore
    // the move, 5 the release and 6 the idle frame after it.
    ASSERT_EQ(forces.size(), 7u);
    EXPECT_EQ(directions.size(), 7u);
    EXPECT_EQ(values.size(), 7u);
    EXPECT_GT(forces[4], 0.0f);
    EXPECT_FLOAT_EQ(forces[5], 0.0f);
    EXPECT_EQ(directions[6], Vector3::Zero());
}

TEST_F(VirtualJoystick, ZeroFullForceDistanceGivesNoForceInsteadOfInfinity) {
    // Radius 0 makes the full-force distance 0, and the drag of 40 pixels would be divided by it.
    // The direction does not depend on that distance and stays valid.
    JoystickInputManager* stick = Make(true, 0.0f);
    Press({10, 10});
    MoveTo({50, 10});
    EXPECT_FLOAT_EQ(stick->Force(), 0.0f);
    EXPECT_EQ(stick->Direction(), Vector3(1, 0, 0));
}

TEST_F(VirtualJoystick, BaseShowsWhilePressedAndTheKnobTravelsTheRadius) {
    JoystickInputManager* stick = Make();
    engine::GameObject* base = engine::GameObject::Create("Base", true);
    engine::GameObject* knob = engine::GameObject::Create("Knob", true);
    knob->Transform()->SetParent(base->Transform(), false);
    stick->showUI = true;
    // The cast holds because the objects were created with the `true` argument, which gives them a
    // `RectTransform`.
    stick->baseUI = static_cast<engine::ui::RectTransform*>(base->Transform());
    stick->joystickUI = static_cast<engine::ui::RectTransform*>(knob->Transform());
    // One frame with nothing pressed is needed to hide the base, which was created active.
    Step();
    EXPECT_FALSE(base->ActiveSelf());
    Press({300, 300});
    EXPECT_TRUE(base->ActiveSelf());
    MoveTo({300, 408});
    // 108 pixels are 100 canvas units, half of the radius of 200, in line with a force of 0.5.
    EXPECT_EQ(stick->joystickUI->AnchoredPosition(), Vector2(0, 100));
    Release({300, 408});
    EXPECT_FALSE(base->ActiveSelf());
}

TEST_F(VirtualJoystick, MovableCentreJumpsToThePointerAndStartsOverWhenComingBack) {
    JoystickInputManager* stick = Make(false);
    Press({500, 500});
    MoveTo({580, 500});  // 80 of 216: the centre stays
    EXPECT_NEAR(stick->Force(), 80.0f / 216.0f, 1e-5f);
    EXPECT_EQ(stick->TouchCenter(), Vector3(500, 500, 0));
    MoveTo({700, 500});  // beyond half the radius: this frame keeps its values, the centre jumps
    // Still measured from the old centre at 500; the jump affects the frames after this one.
    EXPECT_NEAR(stick->Force(), 200.0f / 216.0f, 1e-5f);
    EXPECT_EQ(stick->Direction(), Vector3(1, 0, 0));
    EXPECT_EQ(stick->TouchCenter(), Vector3(700, 500, 0));
    MoveTo({720, 500});  // nearer than the remembered 200: starts over at the pointer
    // The new distance is 20 against the remembered 200, which counts as the pointer turning back,
    // so force and centre begin again.
    EXPECT_FLOAT_EQ(stick->Force(), 0.0f);
    EXPECT_EQ(stick->TouchCenter(), Vector3(720, 500, 0));
    EXPECT_TRUE(forces.empty());  // no action in this mode
    Release({720, 500});
    EXPECT_EQ(stick->Direction(), Vector3::Zero());
}

} // namespace
