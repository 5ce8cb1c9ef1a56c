// Conversions between world, screen and interface-canvas points through the main camera rig and the play root's
// canvas; every form answers zero while a camera or canvas it needs is missing.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/platform/Screen.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/canvas/CanvasBehaviour.h"
#include "framework/shell/PlayBehaviour.h"
#include "framework/util/ScreenScale.h"
#include "framework/util/Utility.h"
#include "support/EngineTest.h"

namespace {

void ExpectNear(const engine::Vector3& a, const engine::Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class CanvasCoordinates : public testsupport::EngineTest {
protected:
    // A rig at the origin looking along +Z, with the tagged camera on its own object.
    CameraBehaviour* MainRig() {
        engine::GameObject* rig = engine::GameObject::Create("Rig");
        rig->SetTag("MainCamera");
        rig->AddComponent<engine::render::Camera>();
        return rig->AddComponent<CameraBehaviour>();
    }
    // A canvas rectangle facing the camera at depth 10, with its own rig below.
    CanvasBehaviour* Canvas() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas", true);
        canvas->Transform()->SetPosition({0, 0, 10});
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->Transform()->SetParent(canvas->Transform());
        cameraObject->Transform()->SetPosition({0, 0, 0});
        cameraObject->AddComponent<engine::render::Camera>();
        cameraObject->AddComponent<CameraBehaviour>();
        return canvas->AddComponent<CanvasBehaviour>();
    }
    engine::Vector2 Centre() const {
        return {engine::platform::Screen::Width() / 2.0f, engine::platform::Screen::Height() / 2.0f};
    }
};

TEST_F(CanvasCoordinates, EveryFormIsZeroWithoutItsCameraOrCanvas) {
    const engine::Vector3 p(1, 2, 3);
    EXPECT_EQ(Utility::WorldToScreen(p).x, 0.0f);
    EXPECT_EQ(Utility::WorldToScreen(static_cast<const engine::render::Camera*>(nullptr), p).y, 0.0f);
    ExpectNear(Utility::ScreenToWorld(p), {});
    ExpectNear(Utility::WorldToViewport(nullptr, p), {});
    ExpectNear(Utility::ViewportToWorld(nullptr, p), {});
    ExpectNear(Utility::ScreenToCanvas({5, 5}), {});
    ExpectNear(Utility::WorldToCanvas(p), {});
    EXPECT_EQ(Utility::CanvasWorldToScreen(p).x, 0.0f);

    // A play root with a main camera but no canvas still gives zero on the canvas forms.
    engine::GameObject::Create("Play")->AddComponent<PlayBehaviour>();
    MainRig();
    ExpectNear(Utility::WorldToCanvas(p), {});
    EXPECT_EQ(ScreenScale::CanvasWidth(), 0.0f);
}

TEST_F(CanvasCoordinates, WorldAndScreenPointsThroughTheMainCamera) {
    engine::GameObject::Create("Play")->AddComponent<PlayBehaviour>();
    CameraBehaviour* rig = MainRig();
    const engine::Vector2 centre = Centre();
    const engine::Vector2 screen = Utility::WorldToScreen(engine::Vector3(0, 0, 5));
    EXPECT_NEAR(screen.x, centre.x, 1e-3f);
    EXPECT_NEAR(screen.y, centre.y, 1e-3f);
    ExpectNear(Utility::ScreenToWorld(engine::Vector3(centre.x, centre.y, 5)), {0, 0, 5});
    ExpectNear(Utility::ScreenToWorld(rig, engine::Vector3(centre.x, centre.y, 2)), {0, 0, 2});
    ExpectNear(Utility::WorldToViewport(rig->Camera(), {0, 0, 5}), {0.5f, 0.5f, 5});
}

TEST_F(CanvasCoordinates, ScreenPointsLandInTheCanvasPlane) {
    auto* play = engine::GameObject::Create("Play")->AddComponent<PlayBehaviour>();
    MainRig();
    CanvasBehaviour* canvas = Canvas();
    ASSERT_NE(canvas->Camera(), nullptr);
    play->uiCanvas = canvas;
    ExpectNear(Utility::ScreenToCanvas(Centre()), {0, 0, 10});
    // A world point straight ahead of the main camera maps to the canvas point straight ahead too.
    ExpectNear(Utility::WorldToCanvas(engine::Vector3(0, 0, 3)), {0, 0, 10});
    const engine::Vector2 back = Utility::CanvasWorldToScreen(engine::Vector3(0, 0, 10));
    EXPECT_NEAR(back.x, Centre().x, 1e-3f);
}

TEST_F(CanvasCoordinates, TheDragScaleComparesTheScreenWithTheReferenceScreen) {
    const float width = static_cast<float>(engine::platform::Screen::Width());
    const float height = static_cast<float>(engine::platform::Screen::Height());
    EXPECT_FLOAT_EQ(ScreenScale::DragScale(), std::min(1024.0f / width, 2048.0f / height));
    ScreenScale::fOverride = 0.75f;
    EXPECT_FLOAT_EQ(ScreenScale::DragScale(), 0.75f);
    ScreenScale::fOverride = 0.0f;
}

} // namespace
