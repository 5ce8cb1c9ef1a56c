// A particle system inside a camera canvas is part of the interface: it shows over the canvas's images, while one
// out in the scene stays behind them.

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"

namespace {

using namespace uitest;
using namespace engine::render;

/// Reads the frame's centre pixel in the interface pass.
class CentrePixel : public engine::Component {
public:
    // The picture is read inside the interface pass, while the frame is still being drawn. The
    // one-pixel texture lives for this call alone, and the copied colour outlasts it.
    void OnInterfacePass() override {
        Texture2D* t = Texture2D::Create(1, 1);
        t->ReadPixels(engine::Rect(static_cast<float>(engine::platform::Screen::Width() / 2),
                                   static_cast<float>(engine::platform::Screen::Height() / 2), 1, 1),
                      0, 0);
        pixel = t->GetPixel(0, 0);
        engine::Destroy(t);
    }
    // Overwritten on each interface pass, so a test reads it after Step has run a frame.
    engine::Color32 pixel;
};

} // namespace
SCOPESHOT_COMPONENT(CentrePixel, engine::Component) {}

namespace {

class InterfaceParticles : public UiTest {
protected:
    // A camera looking along +z, a camera canvas 5 units ahead covered by a red image.
    GameObject* MakeRedCanvas() {
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color(0, 0, 1, 1));
        GameObject* canvasObject = GameObject::Create("Canvas", true);
        auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
        canvas->SetRenderMode(engine::ui::RenderMode::Camera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(5);
        // Far larger than the view needs, so the centre pixel is certain to lie on the red image.
        MakeImage(canvasObject, "Red", {0, 0}, {4000, 4000})->SetColor(engine::Color(1, 0, 0, 1));
        return canvasObject;
    }
    // Makes one motionless white particle at a fixed world position, so a single frame is enough
    // to judge what covers what.
    static ParticleSystem* MakeSparks(GameObject* parent, Vector3 position) {
        GameObject* g = GameObject::Create("Sparks");
        if (parent) g->Transform()->SetParent(parent->Transform(), false);
        // Written after parenting because this is a world position: under the canvas, {0, 0, 5}
        // still means 5 units ahead of the camera.
        g->Transform()->SetPosition(position);
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->SetPlayOnAwake(false);
        // With no emission over time and no play on awake, the single Emit below is the sole
        // source of particles. Zero speed and radius keep it at the centre.
        ps->SetEmissionRate(0);
        ps->SetStartSpeed(0);
        ps->SetShapeRadius(0);
        ps->SetStartSize(3);
        ps->SetStartLifetime(10);
        ps->SetStartColor(engine::Color(1, 1, 1, 1));
        ps->Emit(1);
        return ps;
    }
};

TEST_F(InterfaceParticles, InsideTheCanvasTheyShowOverItsImages) {
    std::string why;
    if (!RenderSystem::RequirePicture(&why)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context: " << why;
    GameObject* canvas = MakeRedCanvas();
    // The depth equals the canvas's plane distance of 5, so the particle is not simply nearer to
    // the camera than the image.
    MakeSparks(canvas, {0, 0, 5});
    auto* probe = GameObject::Create("Probe")->AddComponent<CentrePixel>();
    Step();
    // Green tells white from both alternatives: the red image and the blue background each have
    // none.
    EXPECT_GT(probe->pixel.g, 240) << "white particle, not the red image";
    EXPECT_GT(probe->pixel.b, 240);
}

TEST_F(InterfaceParticles, OutInTheSceneTheyStayBehindTheCanvas) {
    std::string why;
    if (!RenderSystem::RequirePicture(&why)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context: " << why;
    MakeRedCanvas();
    // At depth 8 the particle is 3 units beyond the canvas plane at 5.
    MakeSparks(nullptr, {0, 0, 8});
    auto* probe = GameObject::Create("Probe")->AddComponent<CentrePixel>();
    Step();
    // High red rules out the blue background but would also fit the white particle, so the green
    // check below decides.
    EXPECT_GT(probe->pixel.r, 240);
    EXPECT_LT(probe->pixel.g, 16) << "the canvas's red image covers the scene's particle";
}

} // namespace
