/*
 * Stores the submitted canvases and turns a single canvas into backend triangle draws, with all
 * state in one process-wide object. SetDrawingAllowed opens and closes the points at which Draw
 * works. BeginFrame zeroes the counter that Draw raises, and EndFrame copies it to the value
 * LastFrameDrawCount reports, so that value holds steady while the next frame is counted.
 * Submitting draws nothing by itself.
 */
#include "engine/render/Renderer2D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

namespace {
struct State {
    std::vector<CanvasSubmission> canvases;
    bool allowed = false;
    bool warned = false;
    int drawsThisFrame = 0;
    int drawsLastFrame = 0;
};
State& S() {
    static State state;
    return state;
}

bool IsWellFormed(const CanvasSubmission& c) {
    for (std::uint32_t i : c.indices)
        if (i >= c.vertices.size()) return false;
    // The sum is widened before adding: in 32 bits, firstIndex 4294967295 plus indexCount 2 would
    // wrap to 1 and pass the test. Draw relies on this check because it hands the backend raw
    // pointers into both lists.
    for (const CanvasDraw& d : c.draws)
        if (static_cast<std::size_t>(d.firstIndex) + d.indexCount > c.indices.size()) return false;
    return true;
}
} // namespace

void Renderer2D::SubmitCanvases(std::vector<CanvasSubmission> canvases) { S().canvases = std::move(canvases); }

const std::vector<CanvasSubmission>& Renderer2D::SubmittedCanvases() { return S().canvases; }

Matrix4x4 Renderer2D::OverlayMatrix(int width, int height) {
    Matrix4x4 m = Matrix4x4::Identity();
    // Scale by 2 / size, then shift by -1: at width 1920, x = 0 gives -1, 960 gives 0 and 1920
    // gives 1. A size below 1 counts as 1, which avoids a division by zero.
    m(0, 0) = 2.0f / static_cast<float>(width > 0 ? width : 1);
    m(1, 1) = 2.0f / static_cast<float>(height > 0 ? height : 1);
    m(2, 2) = 0.0f;  // overlay depth does not matter: no depth test
    m(0, 3) = -1.0f;
    m(1, 3) = -1.0f;
    return m;
}

void Renderer2D::Draw(const CanvasSubmission& canvas, Camera* camera) {
    State& s = S();
    if (!s.allowed) {
        if (!s.warned) Log::Warning("Renderer2D::Draw outside a canvas point of the frame: nothing drawn");
        // Stays set until Reset, so a caller that draws at the wrong point every frame logs only
        // once.
        s.warned = true;
        return;
    }
    if (canvas.draws.empty() || canvas.vertices.empty()) return;
    if (!IsWellFormed(canvas)) {
        Log::Warning("Renderer2D::Draw: a canvas's indices lie outside its vertices; nothing drawn");
        return;
    }
    TriangleOptions options;
    options.viewProjection = camera ? camera->ProjectionMatrix() * camera->WorldToCameraMatrix()
                                    : OverlayMatrix(platform::Screen::Width(), platform::Screen::Height());
    options.depthTest = false;
    options.vertexKey = &canvas;
    RenderBackend& backend = RenderSystem::Backend();
    for (const CanvasDraw& d : canvas.draws) {
        if (d.indexCount == 0) continue;
        // The options are reused across the loop, so without this a draw with no clip would
        // inherit the rectangle of the one before.
        options.clip.reset();
        if (d.clip) {
            // Rounds outward so partly covered pixels stay visible: edges at 10.4 and 30.6 become
            // 10 and 31, a width of 21.
            const int x0 = static_cast<int>(std::floor(d.clipRect.x)), y0 = static_cast<int>(std::floor(d.clipRect.y));
            const int x1 = static_cast<int>(std::ceil(d.clipRect.XMax())), y1 = static_cast<int>(std::ceil(d.clipRect.YMax()));
            options.clip = PixelRect{x0, y0, x1 - x0, y1 - y0};
        }
        const Material& material = d.material ? *d.material : *Material::DefaultUi();
        backend.DrawTriangles(canvas.vertices.data(), canvas.vertices.size(), canvas.indices.data() + d.firstIndex,
                              d.indexCount, material, d.texture, options);
        ++s.drawsThisFrame;
    }
}

int Renderer2D::LastFrameDrawCount() { return S().drawsLastFrame; }

void Renderer2D::SetDrawingAllowed(bool allowed) { S().allowed = allowed; }

void Renderer2D::BeginFrame() { S().drawsThisFrame = 0; }
void Renderer2D::EndFrame() { S().drawsLastFrame = S().drawsThisFrame; }

void Renderer2D::Reset() {
    State& s = S();
    s.canvases.clear();
    s.allowed = false;
    s.warned = false;
    s.drawsThisFrame = s.drawsLastFrame = 0;
}

} // namespace engine::render
