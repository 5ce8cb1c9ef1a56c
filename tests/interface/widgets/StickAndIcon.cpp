// A stuck element follows its world object on the interface canvas and switches itself off once the object is gone;
// an icon's button bounces the bounce below it.

#include <gtest/gtest.h>

#include "framework/util/Utility.h"
#include "framework/visual/ChubbyBehaviour.h"
#include "interface/InterfaceFixture.h"
#include "interface/widgets/IconBehaviour.h"
#include "interface/widgets/StickBehaviour.h"

namespace {

// Ties world objects to interface elements: one test parents a StickBehaviour marker to the canvas
// and compares its place with the projected place of a tower, the other clicks through an
// IconBehaviour to the ChubbyBehaviour on its child. SetUp builds the application, the canvas and
// then the main camera before either test runs, and the marker needs the canvas as its parent. The
// components do their work during Step, so effects are mostly read after at least one frame.
class StickAndIcon : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        uitest::MakeApplication();
        canvas = uitest::MakeInterfaceCanvas();
        uitest::MakeMainCamera();
    }
    CanvasBehaviour* canvas = nullptr;
};

TEST_F(StickAndIcon, AStuckElementFollowsItsObjectUntilItIsGone) {
    engine::GameObject* tower = engine::GameObject::Create("Tower");
    tower->Transform()->SetPosition({2, 1, 10});
    engine::GameObject* marker = engine::GameObject::Create("Marker", true);
    marker->Transform()->SetParent(canvas->Transform(), false);
    auto* stick = marker->AddComponent<StickBehaviour>();
    stick->Set(tower->Transform());
    Step();
    // The expected place goes through the same WorldToCanvas conversion, so the check holds for
    // whatever camera and canvas the fixture made.
    const engine::Vector3 expected = Utility::WorldToCanvas(tower->Transform()->Position());
    EXPECT_NEAR((marker->Transform()->Position() - expected).Magnitude(), 0.0f, 1e-4f);
    EXPECT_TRUE(stick->IsActive());

    engine::Destroy(tower);
    Step(2);
    EXPECT_FALSE(stick->Enabled());
    engine::GameObject* other = engine::GameObject::Create("Other");
    // Set on a new target switches the disabled component on again at once, with no frame in
    // between.
    stick->Set(other->Transform());
    EXPECT_TRUE(stick->Enabled());
}

TEST_F(StickAndIcon, AnIconBouncesThroughItsChild) {
    engine::GameObject* icon = engine::GameObject::Create("Icon", true);
    engine::GameObject* art = engine::GameObject::Create("Art", true);
    art->Transform()->SetParent(icon->Transform(), false);
    auto* chubby = art->AddComponent<ChubbyBehaviour>();
    // Without this the bounce could already be enabled after the first frame, and the check after
    // Chubby would prove nothing.
    chubby->AutoStart = false;
    auto* button = icon->AddComponent<IconBehaviour>();
    // The child is found while the component is being added, so the art must be parented and carry
    // its ChubbyBehaviour before this point.
    EXPECT_EQ(button->m_chubby.Get(), chubby);
    Step();
    EXPECT_FALSE(chubby->Enabled());
    button->Chubby();
    EXPECT_TRUE(chubby->Enabled());

    auto* bare = engine::GameObject::Create("Bare", true)->AddComponent<IconBehaviour>();
    bare->Chubby();  // nothing to bounce
}

} // namespace
