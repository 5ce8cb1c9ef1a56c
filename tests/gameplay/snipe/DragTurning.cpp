// Dragging turns the sniper rig by 0.065 degrees per pixel times the drag scale; without the scope only the owner's
// drags during play turn it, and only where the boundary lets it look.

#include <gtest/gtest.h>

#include "engine/core/math/MathUtil.h"
#include "gameplay/snipe/BoundaryBehaviour.h"
#include "gameplay/GameplayFixture.h"

namespace {

using namespace gptest;

class DragTurning : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        MakeRoot();
        TouchTable::Create();
        stage = MakeStage();
        rig = MakeRig({0, 0, 0});
        scope = MakeScope();
        MakeButton();
        Step();
        touch = TouchTable::Get(0);
    }

    /// A press on the play area at `at`, taken by the controller as the touch poller would.
    void PressAt(const engine::Vector2& at) {
        touch->vLast = at;
        touch->vDown = at;
        ASSERT_TRUE(rig.controller->ONTOUCHDOWN(at, touch));
        touch->Capture(rig.controller, at);
    }

    /// The rig's pitch and yaw as signed angles.
    engine::Vector2 Angles() {
        const engine::Vector3 e = rig.controller->Transform()->LocalEulerAngles();
        return {engine::Math::DeltaAngle(0.0f, e.x), engine::Math::DeltaAngle(0.0f, e.y)};
    }

    GenericStageBehaviour* stage = nullptr;
    Rig rig;
    SniperScopeBehaviour* scope = nullptr;
    tagTouch* touch = nullptr;
};

TEST_F(DragTurning, PixelsTurnTheRigBy0065DegreesTimesTheDragScale) {
    struct Case {
        float scale;
        engine::Vector2 move;
        engine::Vector2 expected;  // pitch, yaw
    };
    const Case cases[] = {
        {1.0f, {100, 0}, {0.0f, 6.5f}},     // right: yaw up
        {1.0f, {0, 100}, {-6.5f, 0.0f}},    // up (screen y grows): pitch value lowers
        {1.0f, {-40, -20}, {1.3f, -2.6f}},
        {0.5f, {100, 0}, {0.0f, 3.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " move " << c.move.x << "," << c.move.y);
        rig.controller->Transform()->SetLocalRotation(engine::Quaternion::Identity());
        ScreenScale::fOverride = c.scale;
        PressAt({270, 540});
        ASSERT_TRUE(rig.controller->ONDRAG(engine::Vector2(270, 540) + c.move, touch));
        EXPECT_NEAR(Angles().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(Angles().y, c.expected.y, 1e-3f);
    }
}

TEST_F(DragTurning, TheScreensOwnDragScaleAppliesWithoutAnOverride) {
    const float s = ScreenScale::DragScale();
    ASSERT_GT(s, 0.0f);
    PressAt({100, 500});
    ASSERT_TRUE(rig.controller->ONDRAG({110, 500}, touch));
    EXPECT_NEAR(Angles().y, 10.0f * 0.065f * s, 1e-3f);
}

TEST_F(DragTurning, WithoutTheScopeOnlyTheOwnersDragsDuringPlayTurnTheRig) {
    // Not the owner.
    touch->vLast = {100, 100};
    EXPECT_FALSE(rig.controller->ONDRAG({150, 100}, touch));
    // The owner while the stage is not playing (it ended).
    PressAt({100, 100});
    ASSERT_TRUE(stage->IsPlay());
    stage->Clear(0.0f);
    EXPECT_FALSE(rig.controller->ONDRAG({150, 100}, touch));
    EXPECT_NEAR(Angles().y, 0.0f, 1e-4f);
    // With the scope open any finger's drag turns it (deliberate).
    scope->ON();
    touch->Release();
    EXPECT_TRUE(rig.controller->ONDRAG({150, 100}, touch));
}

TEST_F(DragTurning, TheBoundaryRefusesDragsThatLookPastItWhileTheScopeIsClosed) {
    // A wall 30 units ahead covering the middle of the view only.
    engine::GameObject* wall = engine::GameObject::Create("Boundary");
    wall->SetLayer(GameLayers::TransparentFX());
    wall->Transform()->SetPosition({0, 0, 30});
    auto* box = wall->AddComponent<engine::physics::BoxCollider>();
    box->SetSize({10, 10, 0.1f});
    box->SetIsTrigger(true);
    auto* boundary = wall->AddComponent<BoundaryBehaviour>();
    Step();
    ScreenScale::fOverride = 1.0f;

    const engine::Vector2 centre = Centre();
    ASSERT_TRUE(boundary->Is(centre));
    ASSERT_FALSE(boundary->Is({5, 5}));

    PressAt(centre);
    EXPECT_TRUE(rig.controller->ONDRAG(centre + engine::Vector2(4, 0), touch));
    touch->vLast = centre + engine::Vector2(4, 0);
    EXPECT_FALSE(rig.controller->ONDRAG({5, 5}, touch)) << "a point outside the boundary";
    EXPECT_NEAR(Angles().y, 4 * 0.065f, 1e-3f);

    scope->ON();
    EXPECT_TRUE(rig.controller->ONDRAG({5, 5}, touch)) << "the open scope ignores the boundary";
}

TEST_F(DragTurning, ADragWithoutATouchRecordOrAReleaseWithoutOneIsRefused) {
    EXPECT_FALSE(rig.controller->ONTOUCHDOWN({1, 1}, nullptr));
    EXPECT_FALSE(rig.controller->ONDRAG({1, 1}, nullptr));
    EXPECT_FALSE(rig.controller->ONTOUCHUP({1, 1}, nullptr));
}

} // namespace
