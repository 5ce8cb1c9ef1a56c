// Root canvases drive their own rectangle: an overlay canvas is the screen in pixels divided by the scale factor,
// so that world positions below it are screen pixels; the scaler picks the factor for the game's reference screen
// of 1024 x 2048; camera canvases sit in front of their camera, or around it when the camera is their own child.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using namespace uitest;
using engine::platform::Screen;
using engine::ui::Canvas;
using engine::ui::CanvasScaler;
using engine::ui::RenderMode;
using engine::ui::ScaleMode;
using engine::ui::ScreenMatchMode;

class CanvasScaling : public UiTest {};

TEST_F(CanvasScaling, ReferenceScreenScalesByWidthHeightOrBoth) {
    struct Case {
        int width, height;
        ScreenMatchMode mode;
        float match;
        float scale;
    };
    const std::vector<Case> cases = {
        {540, 1080, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 540.0f / 1024.0f},
        {540, 1080, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1080.0f / 2048.0f},
        {1080, 1920, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1080.0f / 1024.0f},
        {1080, 1920, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1920.0f / 2048.0f},
        // Half-way interpolates the logarithms: the geometric mean of the two ratios.
        {1080, 1920, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(1080.0f / 1024.0f * 1920.0f / 2048.0f)},
        {2048, 2048, ScreenMatchMode::Expand, 0.0f, 1.0f},
        {2048, 2048, ScreenMatchMode::Shrink, 0.0f, 2.0f},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        GameObject* g = GameObject::Create("Canvas", true);
        auto* canvas = g->AddComponent<Canvas>();
        auto* scaler = g->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1024, 2048});
        scaler->SetMatchMode(c.mode);
        scaler->SetMatch(c.match);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                                 std::to_string(c.match);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f) << what;
        const engine::Rect r = RectOf(g)->Rect();
        EXPECT_NEAR(r.width, c.width / c.scale, 1e-2f) << what;
        EXPECT_NEAR(r.height, c.height / c.scale, 1e-2f) << what;
        // Whatever the factor, the canvas covers the screen exactly, in pixels.
        const auto corners = RectOf(g)->WorldCorners();
        EXPECT_NEAR(corners[0].x, 0.0f, 1e-2f) << what;
        EXPECT_NEAR(corners[0].y, 0.0f, 1e-2f) << what;
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 1e-2f) << what;
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 1e-2f) << what;
        engine::Destroy(g);
        Step();
    }
}

TEST_F(CanvasScaling, ChildrenOfAnOverlayCanvasSitAtScreenPixels) {
    Screen::SetSize(540, 1080);
    GameObject* g = GameObject::Create("Canvas", true);
    g->AddComponent<Canvas>();
    auto* scaler = g->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1024, 2048});
    const float s = 540.0f / 1024.0f;

    GameObject* centre = MakeRect(g, "Centre", {0, 0}, {100, 100});
    GameObject* corner = MakeRect(g, "Corner", {-20, -20}, {100, 100}, {1, 1}, {1, 1});
    GameObject* offset = MakeRect(g, "Offset", {200, 0}, {10, 10});
    EXPECT_NEAR(RectOf(centre)->Position().x, 270.0f, 1e-3f);
    EXPECT_NEAR(RectOf(centre)->Position().y, 540.0f, 1e-3f);
    // The top-right child's corner is 20 reference units inside the screen's corner, scaled to pixels.
    const auto c = RectOf(corner)->WorldCorners();
    EXPECT_NEAR(c[2].x, 540.0f - 20.0f * s, 1e-3f);
    EXPECT_NEAR(c[2].y, 1080.0f - 20.0f * s, 1e-3f);
    EXPECT_NEAR(c[2].x - c[0].x, 100.0f * s, 1e-3f);
    EXPECT_NEAR(RectOf(offset)->Position().x, 270.0f + 200.0f * s, 1e-3f);

    // The screen changes at the next input poll; the canvas and its children follow.
    Screen::SetSize(1080, 2160);
    Step();
    EXPECT_NEAR(RectOf(centre)->Position().x, 540.0f, 1e-3f);
    EXPECT_NEAR(RectOf(corner)->WorldCorners()[2].x, 1080.0f - 20.0f * 1080.0f / 1024.0f, 1e-3f);
}

TEST_F(CanvasScaling, ConstantPixelSizeDividesTheScreen) {
    GameObject* g = GameObject::Create("Canvas", true);
    g->AddComponent<Canvas>();
    auto* scaler = g->AddComponent<CanvasScaler>();
    scaler->SetScaleFactor(2.0f);
    EXPECT_NEAR(RectOf(g)->Rect().width, 270.0f, 1e-4f);
    EXPECT_NEAR(RectOf(g)->Rect().height, 540.0f, 1e-4f);
    EXPECT_NEAR(RectOf(g)->LocalScale().x, 2.0f, 1e-6f);
}

TEST_F(CanvasScaling, CameraCanvasFillsTheViewInFrontOfItsCamera) {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->Transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::render::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);

    GameObject* g = GameObject::Create("Canvas", true);
    auto* canvas = g->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::Camera);
    canvas->SetPlaneDistance(4.0f);
    canvas->SetWorldCamera(camera);
    EXPECT_NEAR(RectOf(g)->Position().z, -6.0f, 1e-4f);
    // The canvas is 1080 units high and fills the 10 world units of the view.
    EXPECT_NEAR(RectOf(g)->LocalScale().y, 10.0f / 1080.0f, 1e-6f);
    const auto corners = RectOf(g)->WorldCorners();
    EXPECT_NEAR(corners[2].y - corners[0].y, 10.0f, 1e-4f);
    EXPECT_NEAR(corners[2].x - corners[0].x, 5.0f, 1e-4f);
}

TEST_F(CanvasScaling, ACameraBelowItsOwnCanvasOnlyGetsSizeAndScale) {
    GameObject* g = GameObject::Create("Canvas", true);
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->Transform()->SetParent(g->Transform(), false);
    auto* camera = cameraObject->AddComponent<engine::render::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    auto* canvas = g->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::Camera);
    canvas->SetWorldCamera(camera);
    RectOf(g)->SetPosition({3, 4, 5});
    for (int i = 0; i < 3; ++i) Step();
    // No drift: the canvas stays where it was, and so does the camera with it.
    EXPECT_NEAR(RectOf(g)->Position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(RectOf(g)->Position().z, 5.0f, 1e-5f);
    EXPECT_NEAR(cameraObject->Transform()->Position().z, 5.0f, 1e-5f);
    EXPECT_NEAR(RectOf(g)->LocalScale().y, 10.0f / 1080.0f, 1e-6f);
}

} // namespace
