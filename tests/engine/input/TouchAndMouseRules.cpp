// How raw events become a frame's touches, mouse and keys: finger 0 is also mouse button 0, a release in the same
// poll as its press shows a frame later, finger ids of 10 and more are dropped, and a replayed script lands on the
// frames its times name, pointing at objects by path.

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptTargets.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Vector2;
using namespace engine::input;

namespace {

/// What the game saw in each Update: the touch list and the mouse button 0 flags.
struct Seen {
    int frame = 0;
    std::vector<Touch> touches;
    // down and up show for one frame each; held is true from the press frame until the frame
    // before the release.
    bool down = false, held = false, up = false;
    Vector2 mouse;
};

class InputWitness : public engine::Component {
public:
    // Copies the values during Update because the next poll changes what Input reports; the tests
    // can then look back at earlier frames after the run.
    void Update() override {
        Seen s;
        s.frame = engine::Time::FrameCount();
        for (int i = 0; i < Input::TouchCount(); ++i) s.touches.push_back(Input::GetTouch(i));
        s.down = Input::GetMouseButtonDown(0);
        s.held = Input::GetMouseButton(0);
        s.up = Input::GetMouseButtonUp(0);
        s.mouse = Vector2(Input::MousePosition());
        seen.push_back(s);
    }
    // Gains one entry per Update. AtFrame hands out references into it, so such a reference must
    // not be kept across a further Step, which can reallocate the vector.
    std::vector<Seen> seen;
};
SCOPESHOT_COMPONENT(InputWitness, engine::Component) {}

class TouchAndMouseRules : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Created before the first Step, so that frame 1 is recorded too.
        witness = GameObject::Create("Witness")->AddComponent<InputWitness>();
    }
    // Installs the script before stepping, so lines at time 0 are due in frame 1. A failed
    // ASSERT_TRUE returns only from this helper: the calling test goes on, with no frames run.
    void Run(const char* script, int frames) {
        InputScript s;
        std::string error;
        ASSERT_TRUE(InputScript::Parse(script, "test.txt", s, error)) << error;
        InputScript::Install(std::move(s));
        Step(frames);
    }
    const Seen& AtFrame(int frame) const {
        for (const Seen& s : witness->seen)
            if (s.frame == frame) return s;
        // Static, so the returned reference stays valid when the frame is missing; it holds no
        // touches and no flags.
        static const Seen none;
        ADD_FAILURE() << "no Update at frame " << frame;
        return none;
    }
    InputWitness* witness = nullptr;
};

TEST_F(TouchAndMouseRules, AScriptedDragLandsOnTheFramesItsTimesName) {
    // Frame n polls the lines with time <= n / 60.
    Run("0.05 down 0 100 200\n"   // frame 3
        "0.1 move 0 110 200\n"    // frame 6
        "0.1 move 0 120 210\n"    // frame 6 as well: the moves add up
        "0.2 up 0 130 210\n",     // frame 12
        14);
    // 0.05 s is 3/60 s, so the press isn't due yet in frame 2.
    EXPECT_TRUE(AtFrame(2).touches.empty());
    const Seen& press = AtFrame(3);
    ASSERT_EQ(press.touches.size(), 1u);
    EXPECT_EQ(press.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(press.touches[0].position, Vector2(100, 200));
    EXPECT_TRUE(press.down && press.held) << "finger 0 drives mouse button 0";
    EXPECT_EQ(press.mouse, Vector2(100, 200));
    EXPECT_EQ(AtFrame(4).touches[0].phase, TouchPhase::Stationary);
    EXPECT_FALSE(AtFrame(4).down);
    EXPECT_TRUE(AtFrame(4).held);
    const Seen& moved = AtFrame(6);
    EXPECT_EQ(moved.touches[0].phase, TouchPhase::Moved);
    // Measured from the position of the frame before, not from the last event: (120, 210) - (100,
    // 200) = (20, 10).
    EXPECT_EQ(moved.touches[0].deltaPosition, Vector2(20, 10));
    EXPECT_EQ(moved.mouse, Vector2(120, 210));
    const Seen& release = AtFrame(12);
    ASSERT_EQ(release.touches.size(), 1u) << "an ended touch is listed once more";
    EXPECT_EQ(release.touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(release.up);
    EXPECT_FALSE(release.held);
    EXPECT_TRUE(AtFrame(13).touches.empty());
    EXPECT_FALSE(AtFrame(13).up);
}

TEST_F(TouchAndMouseRules, AReleaseInThePollOfItsPressShowsOneFrameLater) {
    // Both lines are due in the first poll. Applied together, the touch would begin and end before
    // an Update saw it held, so the release is kept back until frame 2.
    Run("0 down 0 10 10\n0 up 0 10 10\n", 3);
    const Seen& first = AtFrame(1);
    ASSERT_EQ(first.touches.size(), 1u);
    EXPECT_EQ(first.touches[0].phase, TouchPhase::Began);
    EXPECT_TRUE(first.down);
    EXPECT_FALSE(first.up);
    const Seen& second = AtFrame(2);
    ASSERT_EQ(second.touches.size(), 1u);
    EXPECT_EQ(second.touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(second.up);
    EXPECT_FALSE(second.down);
    EXPECT_TRUE(AtFrame(3).touches.empty());
}

TEST_F(TouchAndMouseRules, EventsBehindAHeldReleaseWaitWithIt) {
    // down, up, down in one poll: the second press may only follow the release.
    Input::Queue(InputEvent::Button(0, true, {1, 1}));
    Input::Queue(InputEvent::Button(0, false, {1, 1}));
    // This press can't overtake the held release, or button 0 would go down twice with no release
    // between; it shows in the third step.
    Input::Queue(InputEvent::Button(0, true, {2, 2}));
    // Queued last yet seen in the first step: events are held back per button or key, not for the
    // queue as a whole.
    Input::Queue(InputEvent::Key(KeyCode::Space, true));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space)) << "another key is not held back";
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Vector2(Input::MousePosition()), Vector2(2, 2));
}

// The refused finger 10 is queued between 9 and 3, so the list of two shows that dropping it
// neither blocks the next event nor leaves a gap.
TEST_F(TouchAndMouseRules, FingerIdsOfTenAndMoreAreDropped) {
    // Queued directly: the script reader already refuses such fingers, other event sources may not.
    for (const auto& [finger, at] : {std::pair{9, 1.0f}, std::pair{10, 2.0f}, std::pair{3, 3.0f}})
        Input::Queue(InputEvent::Finger(InputEvent::Kind::FingerDown, finger, Vector2(at, at)));
    Step();
    const Seen& s = AtFrame(1);
    ASSERT_EQ(s.touches.size(), 2u);
    EXPECT_EQ(s.touches[0].fingerId, 9) << "in order of press";
    EXPECT_EQ(s.touches[1].fingerId, 3);
    EXPECT_FALSE(s.down) << "only finger 0 is the mouse";
}

TEST_F(TouchAndMouseRules, KeysGoDownHeldAndUpAndFocusLossReleasesThem) {
    // 0.05 s falls in frame 3, so frame 1 shows the press and frame 2 shows Space merely held. In
    // frame 3 Space goes up and Escape goes down in the same poll, since different keys don't wait
    // for one another.
    Run("0 key Space down\n0.05 key Space up\n0.05 key Escape down\n", 1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::AnyKeyDown());
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Step();  // frame 3
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Step();
    // Escape is still down here with no release line in the script, so the key-up seen in the next
    // step can come only from this call.
    Input::ReleaseAll();  // focus loss
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(TouchAndMouseRules, ATapByPathPressesAtTheProjectedPointAndReleasesNextFrame) {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::render::Camera>();
    GameObject* rig = GameObject::Create("Rig");
    GameObject* target = GameObject::Create("Target");
    target->Transform()->SetParent(rig->Transform());
    // Set after the parent, which was left where it was created, so the target lies 10 units in
    // front of the camera.
    target->Transform()->SetPosition({0, 0, 10});  // straight ahead: the screen centre
    Run("0.05 tap Rig/Target\n", 5);
    const Seen& press = AtFrame(3);
    ASSERT_EQ(press.touches.size(), 1u);
    EXPECT_EQ(press.touches[0].phase, TouchPhase::Began);
    // The centre of a 540 x 1080 frame is (270, 540); the projection works in floats, hence the
    // tolerance.
    EXPECT_NEAR(press.touches[0].position.x, 270.0f, 1e-3f);
    EXPECT_NEAR(press.touches[0].position.y, 540.0f, 1e-3f);
    // One tap line yields both events: the press in frame 3 and the release in frame 4.
    EXPECT_TRUE(AtFrame(4).up);
    EXPECT_EQ(AtFrame(4).touches[0].phase, TouchPhase::Ended);
}

TEST_F(TouchAndMouseRules, InterfaceObjectsArePlacedByTheToolkitsResolver) {
    GameObject* button = GameObject::Create("Button");
    // The resolver is set through static functions and outlasts this test, so the current one is
    // kept to be put back.
    const ScriptTargets::InterfacePointFn toolkit = ScriptTargets::InterfacePointResolver();
    // Returning false leaves other objects unplaced by this resolver; returning true makes p the
    // touch position, with no camera in the scene.
    ScriptTargets::SetInterfacePointResolver([button](GameObject& g, Vector2& p) {
        if (&g != button) return false;
        p = Vector2(33, 44);
        return true;
    });
    Run("0 down 1 @Button\n", 1);
    // Put back before the ASSERT below, which leaves the test early when it fails and would
    // otherwise keep the lambda and its button pointer installed.
    ScriptTargets::SetInterfacePointResolver(toolkit);
    ASSERT_EQ(AtFrame(1).touches.size(), 1u);
    EXPECT_EQ(AtFrame(1).touches[0].position, Vector2(33, 44));
}

TEST_F(TouchAndMouseRules, APathThatNamesNoObjectStopsTheRunWithItsLine) {
    // Capturing has to start before the run, which is when the message is logged.
    engine::Log::Capture log;
    // Run asserts that parsing succeeds, so a path to a missing object is no syntax error. It is
    // found only afterwards and reported through the log and a quit request, with the script's
    // name and line.
    Run("0 down 0 1 1\n0.02 tap Nowhere/Button\n", 3);
    EXPECT_TRUE(log.Contains("test.txt:2: no object at \"Nowhere/Button\"")) << "the line is named";
    EXPECT_TRUE(engine::Engine::QuitRequested());
}

} // namespace
