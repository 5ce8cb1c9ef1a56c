// Edge insets, anchors, full-screen setting and subtree layers.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "studio/extensions/GameObjectExtensions.h"
#include "studio/extensions/RectTransformExtensions.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::GameObjectExtensions;
using Ardentix::Standard::HorizontalAnchor;
using Ardentix::Standard::RectTransformExtensions;
using Ardentix::Standard::VerticalAnchor;
using engine::Vector2;

// Each test takes a child rectangle stretched over a 400 x 200 parent, changes it through the
// static helpers and reads the outcome back from the engine's own getters. Because the child
// starts with zero offsets on all sides, any offset seen later comes from the helper under test.
// The last test works on plain game objects instead and follows a layer down a small hierarchy.
class RectangleHelpers : public testsupport::EngineTest {
protected:
    engine::ui::RectTransform* MakeRect() {
        engine::GameObject* parent = engine::GameObject::Create("Parent", true);
        auto* parentRect = parent->GetComponent<engine::ui::RectTransform>();
        parentRect->SetSizeDelta(Vector2(400, 200));
        engine::GameObject* child = engine::GameObject::Create("Child", true);
        child->Transform()->SetParent(parent->Transform(), false);
        auto* rect = child->GetComponent<engine::ui::RectTransform>();
        rect->SetAnchorMin(Vector2(0, 0));
        rect->SetAnchorMax(Vector2(1, 1));
        // With stretched anchors the size delta is the difference from the parent's size, so zero
        // means exactly 400 x 200 and not an empty rectangle.
        rect->SetSizeDelta(Vector2(0, 0));
        return rect;
    }
};

TEST_F(RectangleHelpers, InsetsArePositiveInwardsAndChain) {
    engine::ui::RectTransform* rect = MakeRect();
    // The inner call runs first, so Top is set before Right. Getting the same pointer back is what
    // makes the nesting possible.
    EXPECT_EQ(RectTransformExtensions::Right(RectTransformExtensions::Top(rect, 10), 10), rect);
    // The upper corner is measured from the parent's upper right, so an inset of 10 inwards is
    // stored as -10. Left and bottom insets keep their sign.
    EXPECT_EQ(rect->OffsetMax(), Vector2(-10, -10));
    RectTransformExtensions::Bottom(RectTransformExtensions::Left(rect, 5), 7);
    EXPECT_EQ(rect->OffsetMin(), Vector2(5, 7));
    // The insets of both sides come off the parent: 5 and 10 leave a width of 385, 7 and 10 leave
    // a height of 183.
    EXPECT_FLOAT_EQ(rect->Rect().width, 400 - 15);
    EXPECT_FLOAT_EQ(rect->Rect().height, 200 - 17);
}

TEST_F(RectangleHelpers, SingleAxisSettersKeepTheOtherAxis) {
    engine::ui::RectTransform* rect = MakeRect();
    rect->SetAnchoredPosition(Vector2(3, 4));
    rect->SetSizeDelta(Vector2(30, 40));
    RectTransformExtensions::SetAnchoredPositionX(rect, 9);
    RectTransformExtensions::SetAnchoredPositionY(rect, 8);
    // SetWidth writes the size delta and not the final width. On this stretched rectangle, 50
    // makes the rectangle 450 wide.
    RectTransformExtensions::SetWidth(rect, 50);
    RectTransformExtensions::SetHeight(rect, 60);
    RectTransformExtensions::SetPosZ(rect, 2);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(9, 8));
    EXPECT_EQ(rect->SizeDelta(), Vector2(50, 60));
    EXPECT_FLOAT_EQ(rect->LocalPosition().z, 2);
}

TEST_F(RectangleHelpers, StretchedMiddleWithPivot) {
    engine::ui::RectTransform* rect = MakeRect();
    // These insets exist to be cleared: the anchor call must bring both horizontal offsets back to
    // 0, or the old 12 and 14 would show up below.
    RectTransformExtensions::Left(rect, 12);
    RectTransformExtensions::Right(rect, 14);
    // Stretch spreads x from 0 to 1, while Middle puts both y anchors at 0.5. The last argument
    // asks for the pivot to be set too, here to the centre.
    RectTransformExtensions::SetAnchor(rect, HorizontalAnchor::Stretch, VerticalAnchor::Middle, true);
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0.5f));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 0.5f));
    EXPECT_EQ(rect->Pivot(), Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(rect->OffsetMin().x, 0);
    EXPECT_FLOAT_EQ(rect->OffsetMax().x, 0);
}

TEST_F(RectangleHelpers, AnchorValuesPerKind) {
    struct Case {
        HorizontalAnchor h;
        VerticalAnchor v;
        float minValue, maxValue;
    };
    // A point anchor gives the same value for minimum and maximum; only Stretch gives 0 and 1. All
    // of these values are exact in a float, so plain equality is enough.
    const Case cases[] = {{HorizontalAnchor::Left, VerticalAnchor::Bottom, 0, 0},
                          {HorizontalAnchor::Middle, VerticalAnchor::Middle, 0.5f, 0.5f},
                          {HorizontalAnchor::Right, VerticalAnchor::Top, 1, 1},
                          {HorizontalAnchor::Stretch, VerticalAnchor::Stretch, 0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(RectTransformExtensions::GetAnchorX(c.h, true), c.minValue);
        EXPECT_EQ(RectTransformExtensions::GetAnchorX(c.h, false), c.maxValue);
        EXPECT_EQ(RectTransformExtensions::GetAnchorY(c.v, true), c.minValue);
        EXPECT_EQ(RectTransformExtensions::GetAnchorY(c.v, false), c.maxValue);
    }
}

TEST_F(RectangleHelpers, FullScreenCoversTheParentAndResetsThePose) {
    engine::ui::RectTransform* rect = MakeRect();
    // Everything that full screen has to overwrite starts out wrong. These anchors span 0.2 of the
    // width and 0.1 of the height, so the rectangle is 80 x 20 before the call.
    rect->SetAnchorMin(Vector2(0.2f, 0.2f));
    rect->SetAnchorMax(Vector2(0.4f, 0.3f));
    rect->SetAnchoredPosition(Vector2(7, 7));
    rect->SetLocalScale(engine::Vector3(2, 2, 2));
    rect->SetLocalRotation(engine::Quaternion::Euler(0, 0, 30));
    RectTransformExtensions::SetFullScreen(rect);
    EXPECT_FLOAT_EQ(rect->Rect().width, 400);
    EXPECT_FLOAT_EQ(rect->Rect().height, 200);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, 0));
    // The rectangle's width and height are local and don't show scale or rotation, so the pose
    // needs checks of its own.
    EXPECT_EQ(rect->LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(rect->LocalRotation(), engine::Quaternion::Identity());
}

TEST_F(RectangleHelpers, AMissingRectangleIsLeftAlone) {
    // Left hands the null back, so a nested chain of insets passes through harmlessly. The two
    // calls after it have no result to compare; returning at all is the check.
    EXPECT_EQ(RectTransformExtensions::Left(nullptr, 3), nullptr);
    RectTransformExtensions::SetFullScreen(nullptr);
    RectTransformExtensions::SetAnchor(nullptr, HorizontalAnchor::Left, VerticalAnchor::Top);
}

TEST_F(RectangleHelpers, LayersReachInactiveDescendantsOnlyWhenAsked) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* child = engine::GameObject::Create("Child");
    engine::GameObject* grandchild = engine::GameObject::Create("Grandchild");
    child->Transform()->SetParent(parent->Transform(), false);
    grandchild->Transform()->SetParent(child->Transform(), false);
    // The grandchild's own flag stays on, but it is inactive in the hierarchy because its parent
    // is off. It must be skipped at first and reached once inactive objects are asked for.
    child->SetActive(false);
    GameObjectExtensions::SetLayer(parent, 5, false);
    EXPECT_EQ(parent->Layer(), 5);
    EXPECT_EQ(grandchild->Layer(), 0);
    // A new number is used so that the parent's layer also proves this second call took effect.
    GameObjectExtensions::SetLayer(parent, 7, true);
    EXPECT_EQ(parent->Layer(), 7);
    EXPECT_EQ(child->Layer(), 7);
    EXPECT_EQ(grandchild->Layer(), 7);
    GameObjectExtensions::SetLayer(nullptr, 3, true);
}

} // namespace
