// The order a frame is drawn in: cameras by depth (ties by creation), each followed by its canvases and hooks,
// overlay canvases last; world canvases only with cameras that see their layer; 2-D drawing only at those points.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "support/EngineTest.h"

using engine::GameObject;
using namespace engine::render;

namespace {

/// Hands the renderer a test's canvases each frame, after the interface toolkit's own submission.
class CanvasFeeder : public engine::EngineSystem {
public:
    // The list stays in place after submission, so each further Step submits the same canvases
    // until a test changes them.
    void Render() override {
        if (armed) Renderer2D::SubmitCanvases(canvases);
    }
    // The feeder is a global that outlives each test, so its state has to be cleared or one test's
    // canvases would show up in another's counts.
    void Reset() override {
        armed = false;
        canvases.clear();
    }
    // While false nothing is submitted; an armed feeder with an empty list still submits, which is
    // how a test asks for a frame without canvases.
    bool armed = false;
    std::vector<CanvasSubmission> canvases;
};
CanvasFeeder g_feeder;
// Declared after g_feeder because globals in one source file are constructed in order, so the
// feeder exists before it is registered.
const engine::Engine::SystemRegistration g_feederRegistration(&g_feeder, 59);

class RenderOrder : public testsupport::EngineTest {
protected:
    // The hooks capture locals of the test body by reference, and those are gone by now. They are
    // removed before the base class tears down, so that nothing can call them again.
    void TearDown() override {
        for (int t : tokens) RenderHooks::Remove(t);
        EngineTest::TearDown();
    }
    static Camera* Make(const char* name, float depth) {
        auto* c = GameObject::Create(name)->AddComponent<Camera>();
        c->SetDepth(depth);
        return c;
    }
    // Builds a 10 x 10 square of two triangles sharing the diagonal 0-2, with texture coordinates
    // from 0 to 1. It holds a single draw over all six indices, so the frame's draw count equals
    // the number of times such canvases were drawn.
    static CanvasSubmission Quad(CanvasSpace space, int sortingOrder) {
        CanvasSubmission c;
        c.space = space;
        c.sortingOrder = sortingOrder;
        auto corner = [](float x, float y) { return DrawVertex{{x, y, 0}, {255, 255, 255, 255}, {x / 10, y / 10}}; };
        c.vertices = {corner(0, 0), corner(0, 10), corner(10, 10), corner(10, 0)};
        c.indices = {0, 1, 2, 0, 2, 3};
        c.draws = {CanvasDraw{nullptr, nullptr, false, {}, 0, 6}};
        return c;
    }
    std::vector<int> tokens;
};

// The cameras are created out of depth order, so creation order alone would fail; only TieA and
// TieB, both at depth 0, depend on it.
TEST_F(RenderOrder, CamerasDrawByDepthWithTiesInCreationOrderAndOverlaysLast) {
    std::vector<std::string> order;
    Make("Late", 5);
    Make("Early", -1);
    Make("TieA", 0);
    Make("TieB", 0);
    tokens.push_back(RenderHooks::AddAfterCamera([&](Camera& c) { order.push_back(c.GameObject()->Name()); }));
    tokens.push_back(RenderHooks::AddOverlay([&] { order.push_back("overlay"); }));
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"Early", "TieA", "TieB", "Late", "overlay"}));
    EXPECT_EQ(RenderSystem::LastFrameStats().cameras, 4);
}

TEST_F(RenderOrder, CanvasesDrawWithTheCamerasThatShowThem) {
    Camera* seesUi = Make("UiCamera", 0);
    // Bit n of the mask stands for layer n, so this camera sees layer 5 alone and the other one
    // layer 0 alone.
    seesUi->SetCullingMask(1u << 5);
    Camera* seesWorld = Make("WorldCamera", 1);
    seesWorld->SetCullingMask(1u << 0);
    std::vector<CanvasSubmission> canvases;
    canvases.push_back(Quad(CanvasSpace::Overlay, 0));
    CanvasSubmission ownCanvas = Quad(CanvasSpace::Camera, 0);
    // A camera canvas is drawn with the camera it names, so the other camera adds no second draw.
    ownCanvas.camera = seesWorld;
    canvases.push_back(ownCanvas);
    CanvasSubmission tag = Quad(CanvasSpace::World, 0);
    tag.layer = 5;  // only the interface camera sees it
    canvases.push_back(tag);
    g_feeder.canvases = std::move(canvases);
    g_feeder.armed = true;
    Step();
    EXPECT_EQ(Renderer2D::LastFrameDrawCount(), 3) << "overlay once, the camera canvas once, the world canvas once";
    // The world canvas loses its only viewer, which takes the count from 3 to 2; the overlay
    // canvas needs no camera mask and stays.
    seesUi->SetCullingMask(0);
    Step();
    EXPECT_EQ(Renderer2D::LastFrameDrawCount(), 2) << "no camera sees the world canvas's layer";
    g_feeder.canvases.clear();
    Step();
    EXPECT_EQ(Renderer2D::LastFrameDrawCount(), 0);
}

TEST_F(RenderOrder, TwoDimensionalDrawingOutsideTheCanvasPointsIsRefused) {
    engine::Log::Capture log;
    // No frame is being drawn here, so the call is refused with a log line. The same call inside
    // the overlay hook below is accepted.
    Renderer2D::Draw(Quad(CanvasSpace::Overlay, 0), nullptr);
    EXPECT_TRUE(log.Contains("outside a canvas point"));
    int drawn = 0;
    tokens.push_back(RenderHooks::AddOverlay([&] {
        Renderer2D::Draw(Quad(CanvasSpace::Overlay, 0), nullptr);
        ++drawn;
    }));
    Step();
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(Renderer2D::LastFrameDrawCount(), 1);
}

TEST_F(RenderOrder, ACanvasWhoseIndicesLeaveItsVerticesIsNotDrawn) {
    CanvasSubmission bad = Quad(CanvasSpace::Overlay, 0);
    // The list becomes 0, 1, 7, 0, 2, 3 while only vertices 0 to 3 exist. One bad index is enough
    // to drop the whole draw, including its valid second triangle.
    bad.indices[2] = 7;
    g_feeder.canvases.push_back(std::move(bad));
    g_feeder.armed = true;
    // The capture has to exist before Step, because the refusal is logged while the frame is
    // processed.
    engine::Log::Capture log;
    Step();
    EXPECT_EQ(Renderer2D::LastFrameDrawCount(), 0);
    EXPECT_TRUE(log.Contains("outside its vertices"));
}

} // namespace
