// The push control: a press picks the handle whose part shows nearest within 50 pixels times the drag scale; the
// runner moves forward on its own and sideways with the pointer, within its breadth; the swipe base ramps its speed.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/AnimationController.h"
#include "framework/input/TouchTable.h"
#include "framework/queue/MessageDispatcher.h"
#include "framework/settings/AnimatorBehaviour.h"
#include "framework/util/Utility.h"
#include "gameplay/controllers/PlayerController.h"
#include "gameplay/controllers/RunPlayerControllerBase.h"
#include "gameplay/controllers/SwipePlayerControllerBase.h"
#include "gameplay/helpers/PushFigure.h"

// The swipe base has no subclass in the game; the tests give it one.
class TestSwipeController : public SwipePlayerControllerBase {};
// Feeds queued mouse and key events to three controllers and checks handles, positions and
// animation speed. An event takes effect with the next Step, so each test queues, steps and then
// looks. The fixture fixes the screen size and the drag scale, on which the pixel distances
// depend, and supplies the stage, touch table and main camera. The swipe base is tested through
// the empty subclass registered here.
SCOPESHOT_COMPONENT(TestSwipeController, SwipePlayerControllerBase) {}

namespace {

using Swipe = TestSwipeController;
using namespace gptest;
using engine::input::Input;
using engine::input::InputEvent;

class Controllers : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        engine::platform::Screen::SetSize(540, 960);
        // With a scale of 1 the grab radius is 50 pixels whatever the screen size. Tests that need
        // another radius change it themselves.
        ScreenScale::fOverride = 1.0f;
        MakeRoot();
        TouchTable::Create();
        stage = MakeStage();
        MakeMainCamera();
    }
    void TearDown() override {
        // Input state is static, so a button or key still held at the end of a test would
        // otherwise carry over to the next.
        Input::Reset();
        GameplayTest::TearDown();
    }
    /// The controller on an object above the figure; `ownBody`: a kinematic body and an animation controller on
    /// the controller's own object.
    template <class C>
    C* MakeController(PushFigure& figure, bool ownBody = false) {
        engine::GameObject* object = engine::GameObject::Create("Controller");
        // The object stays inactive until body, figure and controller are all in place, so the
        // controller does not start on a half-built figure.
        object->SetActive(false);
        if (ownBody) {
            object->AddComponent<engine::physics::RigidBody>()->SetIsKinematic(true);
            object->AddComponent<engine::render::AnimationController>();
        }
        // Filled for the caller, who reads the parts and handles from it afterwards.
        figure = MakePushFigure(object);
        auto* controller = object->AddComponent<C>();
        object->SetActive(true);
        Step();
        return controller;
    }
    GenericStageBehaviour* stage = nullptr;
};

TEST_F(Controllers, TheNearestHandleWithinTheDragRadiusIsChosen) {
    PushFigure f;
    auto* controller = MakeController<PlayerController>(f);
    ASSERT_EQ(PlayerController::Get(), controller);
    ASSERT_EQ(controller->m_jointHelpers.size(), 2u);
    const engine::Vector2 hips = Utility::WorldToScreen(f.parts[0]->GetPosition());
    // The radius itself is outside: 50 x 0.5 gives 25, where 24.9 finds the handle and 25 does
    // not.
    const struct { float scale; float dx; bool found; } cases[] = {
        {1.0f, 49.9f, true}, {1.0f, 50.0f, false}, {0.5f, 24.9f, true}, {0.5f, 25.0f, false},
    };
    for (const auto& c : cases) {
        ScreenScale::fOverride = c.scale;
        // Sideways, so the head (above the hips) is farther away.
        JointHelperBehaviour* found = controller->GetNearestJoint(hips + engine::Vector2(-c.dx, 0));
        EXPECT_EQ(found, c.found ? f.handles[0] : nullptr) << c.scale << " " << c.dx;
    }
}

TEST_F(Controllers, OnATieTheEarlierHandleWinsAndTheNearerOtherwise) {
    PushFigure f;
    auto* controller = MakeController<PlayerController>(f);
    // A scale of 10 widens the radius to 500 pixels, so both handles are in range and only
    // distance and order decide.
    ScreenScale::fOverride = 10.0f;
    const engine::Vector2 hips = Utility::WorldToScreen(f.parts[0]->GetPosition());
    const engine::Vector2 head = Utility::WorldToScreen(f.parts[1]->GetPosition());
    EXPECT_EQ(controller->GetNearestJoint((hips + head) * 0.5f), f.handles[0]);
    EXPECT_EQ(controller->GetNearestJoint(head + engine::Vector2(0, 5)), f.handles[1]);
}

TEST_F(Controllers, APressGrabsAHandleOnlyWhilePlaying) {
    PushFigure f;
    MakeController<PlayerController>(f);
    const engine::Vector2 head = Utility::WorldToScreen(f.parts[1]->GetPosition());
    Input::Queue(InputEvent::Button(0, true, head));
    Step();
    EXPECT_FALSE(f.handles[1]->IsPush()) << "the stage is not playing";
    // The first press is released before play starts, because a grab needs a new press and not a
    // button that is already down.
    Input::Queue(InputEvent::Button(0, false, head));
    Step();
    stage->OnStart();
    Input::Queue(InputEvent::Button(0, true, head));
    Step();
    EXPECT_TRUE(f.handles[1]->IsPush());
    EXPECT_FALSE(f.handles[0]->IsPush());
}

TEST_F(Controllers, TheAnimatorIsAddedWhenTheFigureHasNone) {
    PushFigure f;
    auto* controller = MakeController<PlayerController>(f);
    AnimatorBehaviour* animator = controller->Animator();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GameObject(), controller->GameObject());
    // The first call adds the component and later calls return the same one, so asking again adds
    // no second animator.
    EXPECT_EQ(controller->Animator(), animator) << "kept";
}

TEST_F(Controllers, TheRunnerMovesForwardWhilePlayingAndSidewaysWithinItsBreadth) {
    PushFigure f;
    auto* runner = MakeController<RunPlayerControllerBase>(f);
    runner->fSpeed = 4.0f;
    engine::Transform* own = runner->Transform();
    Step(5);
    EXPECT_FLOAT_EQ(own->Position().z, 0.0f) << "waits for play";
    stage->OnStart();
    const double before = engine::Time::GameTime();
    const float z0 = own->Position().z;
    Step(30);
    // The runner advances in fixed steps, not in frames. Their number comes from the game time
    // that passed, as 30 frames need not hold 30 fixed steps.
    const float steps = std::round(static_cast<float>(engine::Time::GameTime() - before) / engine::Time::FixedDeltaTime());
    EXPECT_NEAR(own->Position().z - z0, 4.0f * engine::Time::FixedDeltaTime() * steps, 0.05f);

    own->SetPosition({2.2f, 0, own->Position().z});
    // The press sets the position from which the pointer's movement is measured, so the runner
    // does not jump to the pointer.
    Input::Queue(InputEvent::Button(0, true, {100, 100}));
    Step();
    Input::Queue(InputEvent::MouseMove({100, 400}));
    Step();
    EXPECT_FLOAT_EQ(own->Position().x, 2.2f) << "only x movement counts";
    Input::Queue(InputEvent::MouseMove({130, 400}));
    Step();
    // 30 pixels x 1/60 s x 0.065 x speed 4 gives 0.13. From 2.2 that would reach 2.33, so the
    // result is held at 2.25.
    const float b = 30.0f * engine::Time::DeltaTime() * 0.065f * 4.0f;
    EXPECT_NEAR(own->Position().x, std::min(2.2f + b, 2.25f), 1e-5f);
    Input::Queue(InputEvent::MouseMove({2000, 400}));
    Step();
    EXPECT_FLOAT_EQ(own->Position().x, 2.25f);
    // One move can ask for far more than the lane's width, and the position still ends on the
    // opposite edge.
    Input::Queue(InputEvent::MouseMove({-4000, 400}));
    Step();
    EXPECT_FLOAT_EQ(own->Position().x, -2.25f);
}

TEST_F(Controllers, TheRunnersEditorCheatRunsFiveTimesAsFarOnlyInTheEditor) {
    PushFigure f;
    auto* runner = MakeController<RunPlayerControllerBase>(f);
    stage->OnStart();
    Input::Queue(InputEvent::Key(engine::input::KeyCode::LeftControl, true));
    Step();
    ASSERT_TRUE(Input::GetKey(engine::input::KeyCode::LeftControl));
    const struct { bool editor; float factor; } cases[] = {{false, 1.0f}, {true, 5.0f}};
    for (const auto& c : cases) {
        engine::platform::Application::SetEditorForTests(c.editor);
        const float z0 = runner->Transform()->Position().z;
        // Called directly to get exactly one fixed step. With the speed left at its default, that
        // step is one fixed time step long, or five with the key held in the editor.
        runner->FixedUpdate();
        EXPECT_NEAR(runner->Transform()->Position().z - z0, c.factor * engine::Time::FixedDeltaTime(), 1e-5f);
        Step();
    }
    // The editor flag is static too, and left on it would change later tests.
    engine::platform::Application::SetEditorForTests(false);
}

TEST_F(Controllers, TheSwipeRampAndAnimationSpeedFollowTheHold) {
    PushFigure f;
    auto* swipe = MakeController<Swipe>(f, true);
    AnimatorBehaviour* animator = swipe->Animator();
    Input::Queue(InputEvent::Button(0, true, {200, 200}));
    Step(60);
    // The ramp rises by 0.5 a second, so 60 frames bring it to 0.5, where the animation runs at
    // speed 1. At a full ramp the speed is 2 to the power 1.15, about 2.22.
    EXPECT_NEAR(swipe->fRamp, 0.5f, 0.01f);
    EXPECT_NEAR(animator->Speed(), 1.0f, 0.02f);
    Step(61);
    EXPECT_FLOAT_EQ(swipe->fRamp, 1.0f) << "full after 2 s, not beyond";
    EXPECT_NEAR(animator->Speed(), std::pow(2.0f, 1.15f), 1e-4f);
    EXPECT_EQ(swipe->Transform()->Position(), engine::Vector3()) << "no offset from the press, no walk";

    // The delay of 10 s keeps the message waiting throughout the next 30 frames. Its presence in
    // the queue is what pauses the control, not its delivery.
    MessageDispatcher::Post(engine::Callback::Bind<&PlayerControllerBase::funcPause>(swipe), 10.0f, 0);
    Step(30);
    // From 1 down to 0.5 in half a second: the ramp falls twice as fast as it rises.
    EXPECT_NEAR(swipe->fRamp, 0.5f, 1e-4f) << "a queued pause counts as not held";
    EXPECT_NEAR(animator->Speed(), std::pow(2.0f, 1.15f), 1e-4f) << "held but paused keeps the speed";
    Input::Queue(InputEvent::Button(0, false, {200, 200}));
    Step();
    // Release puts the animation back to 1 at once, although the ramp is still near 0.5.
    EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
}

TEST_F(Controllers, TheSwipeWalksAlongTheOffsetAndKeepsWalkingWhileTheRampDecays) {
    PushFigure f;
    auto* swipe = MakeController<Swipe>(f, true);
    Input::Queue(InputEvent::Button(0, true, {200, 200}));
    Step();
    // The walk follows the offset from the point of the press, here 100 pixels straight up, which
    // gives a direction along z alone.
    Input::Queue(InputEvent::MouseMove({200, 300}));
    Step(30);
    const engine::Vector3 walked = swipe->Transform()->Position();
    EXPECT_GT(walked.z, 0.0f) << "screen up is world forward";
    EXPECT_NEAR(walked.x, 0.0f, 1e-4f);
    EXPECT_GT(swipe->Transform()->Forward().z, 0.99f) << "it faces the walk";
    Input::Queue(InputEvent::Button(0, false, {200, 300}));
    // After 31 held frames the ramp is near 0.26, and falling by 1 a second it lasts about 15
    // frames. Ten frames are still inside that time, and the 90 after them well past it.
    Step(10);
    EXPECT_GT(swipe->Transform()->Position().z, walked.z) << "still walking while the ramp decays";
    Step(90);
    const float stopped = swipe->Transform()->Position().z;
    Step(10);
    EXPECT_FLOAT_EQ(swipe->Transform()->Position().z, stopped);
}

} // namespace
