// Reading the frame back: without a picture the null backend answers a texture of the screen's size in the clear
// colour; with the offscreen GL context a lit box in front of the camera shows its colour at the centre and the
// clear colour at the corners, during the interface pass of the same frame and in the screenshot file.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "support/EngineTest.h"

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector3;
using namespace engine::render;

namespace {

/// Captures the whole screen in its interface pass, as the scene transition does.
class CaptureInPass : public engine::Component {
public:
    void OnInterfacePass() override {
        if (captured) return;
        const int w = engine::platform::Screen::Width(), h = engine::platform::Screen::Height();
        captured = Texture2D::Create(w, h);
        captured->ReadPixels(engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0);
        captured->Apply();
    }
    Texture2D* captured = nullptr;
};
SCOPESHOT_COMPONENT(CaptureInPass, engine::Component) {}

class ScreenCapture : public testsupport::EngineTest {
protected:
    static Camera* MakeCamera(const Color& clear) {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag("MainCamera");
        go->Transform()->SetPosition({0, 0, -3});
        auto* cam = go->AddComponent<Camera>();
        cam->SetClearFlags(CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(clear);
        return cam;
    }
};

void ExpectPixel(const Texture2D& t, int x, int y, const Color32& expected, int tolerance, const char* where) {
    const Color32 p = t.GetPixel(x, y);
    EXPECT_NEAR(p.r, expected.r, tolerance) << where;
    EXPECT_NEAR(p.g, expected.g, tolerance) << where;
    EXPECT_NEAR(p.b, expected.b, tolerance) << where;
    EXPECT_NEAR(p.a, expected.a, tolerance) << where;
}

TEST_F(ScreenCapture, WithoutAPictureACaptureIsTheScreenInTheClearColour) {
    ASSERT_FALSE(RenderSystem::HasPicture());
    MakeCamera(Color(0.2f, 0.4f, 0.6f, 1));
    auto* capture = GameObject::Create("Capture")->AddComponent<CaptureInPass>();
    Step();
    ASSERT_NE(capture->captured, nullptr);
    EXPECT_EQ(capture->captured->Width(), 540);
    EXPECT_EQ(capture->captured->Height(), 1080);
    ExpectPixel(*capture->captured, 270, 540, Color32(Color(0.2f, 0.4f, 0.6f, 1)), 0, "centre");
}

TEST_F(ScreenCapture, ALitBoxShowsItsColourAtTheCentreAndTheClearColourAtTheCorners) {
    std::string why;
    if (!RenderSystem::RequirePicture(&why)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context: " << why;

    const Color clear(0.1f, 0.2f, 0.3f, 1);
    MakeCamera(clear);
    // Light straight along the view and no ambient: the face towards the camera shows the material colour.
    RenderSettings::SetAmbientLight(Color(0, 0, 0, 1));
    GameObject::Create("Sun")->AddComponent<Light>();
    GameObject* box = CreatePrimitive(PrimitiveType::Cube);
    Material* paint = Material::Create(engine::render::Shader::Find("Standard"), "Paint");
    paint->SetColor(Color(0.8f, 0.5f, 0.25f, 1));
    box->GetComponent<MeshRenderer>()->SetSharedMaterial(paint);
    auto* capture = GameObject::Create("Capture")->AddComponent<CaptureInPass>();

    Step();
    ASSERT_NE(capture->captured, nullptr);
    const Color32 boxColour(Color(0.8f, 0.5f, 0.25f, 1));
    ExpectPixel(*capture->captured, 270, 540, boxColour, 2, "centre, in the frame's own interface pass");
    ExpectPixel(*capture->captured, 2, 2, Color32(clear), 1, "bottom-left corner");
    ExpectPixel(*capture->captured, 537, 1077, Color32(clear), 1, "top-right corner");
    EXPECT_EQ(RenderSystem::LastFrameStats().meshDraws, 1);

    // The screenshot is the same frame, written as a PNG.
    testsupport::TempDir dir;
    const std::string file = dir.Str() + "/shot.png";
    std::string error;
    ASSERT_TRUE(RenderSystem::WriteScreenshot(file, error)) << error;
    const auto bytes = engine::platform::Files::ReadAllBytes(file);
    ASSERT_TRUE(bytes);
    ImageData image;
    ASSERT_TRUE(DecodeImage(*bytes, image));
    ASSERT_EQ(image.width, 540);
    const std::size_t centre = (540u * 540u + 270u) * 4u;
    EXPECT_NEAR(image.rgba[centre], boxColour.r, 2);
    EXPECT_NEAR(image.rgba[centre + 1], boxColour.g, 2);
    EXPECT_NEAR(image.rgba[centre + 2], boxColour.b, 2);
}

} // namespace
