// Dragging a figure by a handle: the grab takes the figure off gravity, each pull step draws it toward the handle
// with a strength that fades with the sideways stretch, and a stretch of 3 units or a faded pull lets go.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "engine/input/Input.h"
#include "framework/graphic/GraphicBehaviour.h"
#include "framework/input/TouchTable.h"
#include "framework/util/Utility.h"
#include "gameplay/helpers/DragCircleBehaviour.h"
#include "gameplay/helpers/PushFigure.h"
#include "gameplay/ragdoll/RagdollJointBehaviour.h"

namespace {

using namespace gptest;
using engine::input::Input;
using engine::input::InputEvent;

// Checks handle dragging at two levels on the same two-part figure, where index 0 is the hips and
// index 1 the head. The first fixture uses the plain handle kind and calls grab, move and release
// directly, so each pull step has a chosen length and no input is involved. The second uses the
// playable kind and queues pointer events, so a frame step has to carry the input through the
// touch table to the handle, the figure and the drag circle. Both run one frame after building,
// before a test body starts.
class JointPull : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        MakeRoot();
        camera = MakeMainCamera();
        f = MakePushFigure<HumanoidBehaviour, JointHelperBehaviour>();
        Step();
    }
    CameraBehaviour* camera = nullptr;
    PushFigure f;
};

// The builder parents the handles to the figure's root and sets just their target. The missing
// parent, the link back from the part and the matching position therefore all come from the
// components during the first frame.
TEST_F(JointPull, TheHandleStartsOnItsPartAndIsDetached) {
    for (std::size_t i = 0; i < f.handles.size(); ++i) {
        EXPECT_EQ(f.handles[i]->Transform()->Parent(), nullptr);
        EXPECT_EQ(f.parts[i]->m_helper.Get(), f.handles[i]);
        EXPECT_NEAR(engine::Vector3::Distance(f.handles[i]->GetPosition(), f.parts[i]->GetPosition()), 0.0f, 1e-4f);
    }
}

TEST_F(JointPull, GrabAndReleaseSwitchGravityAndStrength) {
    JointHelperBehaviour* hips = f.handles[0];
    hips->OnPush(nullptr);
    EXPECT_FLOAT_EQ(hips->fPush, 1.0f);
    EXPECT_TRUE(hips->IsPush());
    // Holding one handle takes both bodies off gravity, not just the body of the held part.
    for (auto* body : f.bodies) EXPECT_FALSE(body->UseGravity());
    EXPECT_NE(f.handles[1]->GetComponent<RagdollJointBehaviour>(), nullptr) << "the other handle trails";
    hips->OnRelease();
    EXPECT_FLOAT_EQ(hips->fPush, 0.0f);
    EXPECT_FALSE(hips->IsPush());
    for (auto* body : f.bodies) EXPECT_TRUE(body->UseGravity());
    EXPECT_TRUE(f.handles[1]->Enabled()) << "back to rest";
}

TEST_F(JointPull, EachStepPullsTheFigureByTheWeightedFractionAndFadesWithTheStretch) {
    struct Case {
        const char* what;
        engine::Vector3 handle;  // relative to the figure's root
        float tilt;              // about z, degrees
        float step;
        float weight;
        float fraction;          // of the way the root moves
        bool released;
    };
    // The expected fraction is step times weight, with the step raised to at least 0.035 and the
    // result capped at 1: 0.01 * 1 gives 0.035, and 0.5 * 4 = 2 gives 1. Turned upside down, the
    // pull is multiplied by 0.15, so 0.1 becomes 0.015. A sideways offset of exactly 3 already
    // counts as letting go, and then the root does not move at all.
    const Case cases[] = {
        {"straight above: pulled, no fade", {0, 2, 0}, 0, 0.1f, 1, 0.1f, false},
        {"a short step counts as 0.035", {0, 2, 0}, 0, 0.01f, 1, 0.035f, false},
        {"step 0 uses the fixed step, floored", {0, 2, 0}, 0, 0.0f, 1, 0.035f, false},
        {"upside down pulls with the floor factor", {0, 2, 0}, 180, 0.1f, 1, 0.015f, false},
        {"weight scales, clamped to the whole way", {0, 2, 0}, 0, 0.5f, 4, 1.0f, false},
        {"sideways but within 3", {2.9f, 0, 0}, 0, 0.1f, 1, 0.1f, false},
        {"3 to the side lets go", {3, 0, 0}, 0, 0.1f, 1, 0.0f, true},
        {"3 to the other side too", {-3.5f, 0, 0}, 0, 0.1f, 1, 0.0f, true},
    };
    JointHelperBehaviour* hips = f.handles[0];
    engine::Transform* root = f.figure->Transform();
    for (const auto& c : cases) {
        // The cases share one figure, so the root goes back to the origin each time. This also
        // makes the handle's world position equal to its offset from the root.
        root->SetPosition({0, 0, 0});
        root->SetRotation(engine::Quaternion::AngleAxis(c.tilt, engine::Vector3::Forward()));
        hips->fWeight = c.weight;
        // A new grab sets the strength back to 1, so the fade from the previous case does not
        // weaken this one.
        hips->OnPush(nullptr);
        hips->Transform()->SetPosition(c.handle);
        hips->OnMove(c.step);
        const engine::Vector3 moved = root->Position();
        EXPECT_NEAR(moved.x, c.handle.x * c.fraction, 1e-4f) << c.what;
        EXPECT_NEAR(moved.y, c.handle.y * c.fraction, 1e-4f) << c.what;
        EXPECT_EQ(hips->IsPush(), !c.released) << c.what;
        if (!c.released) {
            // The fade uses the sideways distance left after the move, and the frame's delta time
            // instead of the step passed in. For the handle at 2.9 the root moves 0.29, which
            // leaves 2.61 and a loss of 2.61 * 0.35 = 0.9135 times the delta time. Straight above,
            // the stretch is 0 and the strength stays 1.
            const float stretch = std::fabs(c.handle.x - moved.x);
            EXPECT_NEAR(hips->fPush, 1.0f - engine::Time::DeltaTime() * stretch * 0.35f, 1e-5f) << c.what;
        }
        // Cases that already let go are released a second time here, so a repeated release has to
        // be harmless.
        hips->OnRelease();
    }
}

TEST_F(JointPull, AFadedPullLetsGoAtTheNextStep) {
    JointHelperBehaviour* hips = f.handles[0];
    hips->OnPush(nullptr);
    // Almost no strength is left, so a single step's fade uses it up. The sideways offset of 2.9
    // stays under the limit of 3, which leaves the faded strength as the reason for letting go.
    hips->fPush = 0.0001f;
    hips->Transform()->SetPosition({2.9f, 1, 0});
    hips->OnMove(0.1f);
    EXPECT_LE(hips->fPush, 0.0f);
    // Taken after the first step, since that one still had some strength and may have moved the
    // root. The second step must leave it exactly here.
    const engine::Vector3 before = f.figure->Transform()->Position();
    hips->OnMove(0.1f);
    EXPECT_EQ(f.figure->Transform()->Position(), before) << "released, not pulled";
    // The fade may take the strength below zero, while letting go sets it to exactly 0.
    EXPECT_FLOAT_EQ(hips->fPush, 0.0f);
}

// The handle is not held here. One frame lifts it from y = -0.5 to the floor or higher and keeps
// its x, so the correction touches the height without snapping the handle back to its part.
TEST_F(JointPull, AHandleIsNeverBelowTheFloor) {
    f.handles[1]->Transform()->SetPosition({1, -0.5f, 2});
    Step();
    EXPECT_GE(f.handles[1]->GetPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(f.handles[1]->GetPosition().x, 1.0f);
}

class PlayableHandle : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        engine::platform::Screen::SetSize(540, 960);
        // With a scale of 1, canvas units equal screen pixels, so the tests can compare the line's
        // width directly with pointer distances.
        ScreenScale::fOverride = 1.0f;
        MakeRoot();
        MakeCanvas();
        TouchTable::Create();
        camera = MakeMainCamera();
        f = MakePushFigure();
        engine::GameObject* circleObject = engine::GameObject::Create("DragCircle", true);
        engine::GameObject* line = Child(circleObject, "Line", true);
        line->AddComponent<engine::ui::Image>();
        lineGraphic = line->AddComponent<GraphicBehaviour>();
        circle = circleObject->AddComponent<DragCircleBehaviour>();
        circle->m_line = lineGraphic;
        Step();
    }
    void TearDown() override {
        // Input state is static and would outlive the test, so a button still held or a moved
        // pointer could reach the next one.
        Input::Reset();
        GameplayTest::TearDown();
    }
    engine::Vector2 ScreenOf(const engine::Vector3& world) { return Utility::WorldToScreen(world); }
    CameraBehaviour* camera = nullptr;
    PushFigure f;
    DragCircleBehaviour* circle = nullptr;
    GraphicBehaviour* lineGraphic = nullptr;
};

// The circle stays registered while its object is inactive, so it can still be found and shown
// when a pull starts.
TEST_F(PlayableHandle, TheCircleHidesItselfAtCreation) {
    EXPECT_EQ(DragCircleBehaviour::Get(), circle);
    EXPECT_FALSE(circle->GameObject()->ActiveSelf());
}

TEST_F(PlayableHandle, HeldItFollowsThePointerAndPullsThenLetsGoWhenTheButtonLifts) {
    // The cast is valid because the builder creates playable handles by default and merely stores
    // them as base pointers.
    auto* head = static_cast<PlayableJointHelperBehaviour*>(f.handles[1]);
    const engine::Vector2 start = ScreenOf(head->GetPosition());
    Input::Queue(InputEvent::Button(0, true, start));
    // The press has to be processed before the grab, because the record for touch 0 is looked up
    // on the next line.
    Step();
    head->OnPush(TouchTable::Get(0));
    EXPECT_TRUE(head->IsPush());
    const engine::Vector2 target = start + engine::Vector2(60, 40);
    Input::Queue(InputEvent::MouseMove(target));
    // No move call is made: for a held handle, the frame step itself follows the pointer and pulls
    // the figure.
    Step();
    const engine::Vector2 seen = ScreenOf(head->GetPosition());
    EXPECT_NEAR(seen.x, target.x, 1.0f);
    EXPECT_NEAR(seen.y, target.y, 1.0f);
    EXPECT_NEAR(head->GetPosition().z, 0.0f, 1e-4f) << "the depth keeps the handle's z";
    EXPECT_GT(f.figure->Transform()->Position().x, 0.0f) << "the figure is pulled toward the handle";
    EXPECT_TRUE(circle->GameObject()->ActiveSelf()) << "the circle shows while pulling";
    const float stretch = (target - circle->vAnchor).Magnitude();
    EXPECT_NEAR(lineGraphic->Transform()->SizeDelta().x, stretch, 1.0f) << "the line is the stretch";

    // The test does not call release either. The handle notices the lifted button during the
    // frame, drops its touch record and hides the circle.
    Input::Queue(InputEvent::Button(0, false, target));
    Step();
    EXPECT_FALSE(head->IsPush());
    EXPECT_EQ(head->m_touch, nullptr);
    EXPECT_FLOAT_EQ(head->fPush, 0.0f);
    EXPECT_FALSE(circle->GameObject()->ActiveSelf());
}

// Unlike the plain kind, which the tests above grab with a null record, the playable handle
// refuses one and stays at rest.
TEST_F(PlayableHandle, APushWithoutARecordDoesNothing) {
    auto* head = static_cast<PlayableJointHelperBehaviour*>(f.handles[1]);
    head->OnPush(nullptr);
    EXPECT_FLOAT_EQ(head->fPush, 0.0f);
    EXPECT_FALSE(head->IsPush());
}

TEST_F(PlayableHandle, TheCircleTurnsItsLineTowardTheAnchor) {
    // The offset runs from the anchor to the pointer, and the angle points back the other way. A
    // pointer 100 to the right looks left to the anchor, which is 180 degrees; one 100 above looks
    // down, which is 270.
    const struct { engine::Vector2 offset; float angle; } cases[] = {
        {{100, 0}, 180}, {{-100, 0}, 0}, {{0, 100}, 270}, {{0, -100}, 90},
    };
    const engine::Vector2 anchor(270, 480);
    for (const auto& c : cases) {
        Input::Queue(InputEvent::MouseMove(anchor + c.offset));
        Step();
        circle->ON(anchor);
        // Adding 360 before the remainder brings negative angles into the expected range, so -90
        // compares as 270.
        EXPECT_NEAR(std::fmod(circle->Transform()->LocalEulerAngles().z + 360.0f, 360.0f), c.angle, 0.01f)
            << c.offset.x << "," << c.offset.y;
        // The offsets differ in direction but are all 100 long, so one width fits every case.
        EXPECT_NEAR(lineGraphic->Transform()->SizeDelta().x, 100.0f, 1e-3f);
    }
}

} // namespace
