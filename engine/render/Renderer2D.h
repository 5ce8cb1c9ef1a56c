#pragma once
/// The 2-D drawing interface of the interface toolkit: canvases as lists of textured, vertex-coloured triangles
/// with a material, a texture and an optional clip rectangle per draw, drawn in order, with no depth test and
/// ignoring the camera's near and far planes.
///
/// Two ways in:
/// - retained: `SubmitCanvases` each frame before rendering (for example from a system's `Render` below order 60).
///   The renderer then draws world canvases after each camera whose culling mask holds their layer, camera canvases
///   after their camera (a missing camera: as overlay), and overlay canvases after every camera; within each group
///   by `sortingOrder` (lower first, equal ones in submission order). A submission stays until replaced.
/// - immediate: `Draw` from a `RenderHooks` hook, which runs at the same points.
///
/// Vertex positions are world space; on an overlay canvas world space is screen pixels (bottom left origin).

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Rect.h"
#include "engine/render/DrawVertex.h"

namespace engine {
class GameObject;
}

namespace engine::render {

class Camera;
class Material;
class Texture;

/// One draw of a canvas: `indexCount` indices from `firstIndex` of the canvas's index list.
struct CanvasDraw {
    /// nullptr: `Material::DefaultUi()`.
    Material* material = nullptr;
    /// nullptr: the material's main texture (white when it has none).
    Texture* texture = nullptr;
    /// When set, screen pixels outside `clipRect` (bottom left origin) are left alone.
    bool clip = false;
    Rect clipRect;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

enum class CanvasSpace { Overlay, Camera, World };

struct CanvasSubmission {
    CanvasSpace space = CanvasSpace::Overlay;
    /// The camera of a camera canvas.
    Ref<render::Camera> camera;
    /// The layer cameras cull a world canvas by.
    int layer = 5;
    int sortingOrder = 0;
    /// The canvas's own object: particle systems below it draw over it, as part of the interface.
    Ref<engine::GameObject> root;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<CanvasDraw> draws;
};

class Renderer2D {
public:
    /// Replaces the canvases the renderer draws from the next render on.
    static void SubmitCanvases(std::vector<CanvasSubmission> canvases);
    /// The canvases of the last `SubmitCanvases`.
    static const std::vector<CanvasSubmission>& SubmittedCanvases();
    /// Draws `canvas` now, through `camera` (nullptr: as overlay, in screen pixels). Only while the renderer is at
    /// a canvas point (inside a hook); elsewhere refused with a warning.
    static void Draw(const CanvasSubmission& canvas, Camera* camera);
    /// Screen pixels to clip space for the whole screen.
    static Matrix4x4 OverlayMatrix(int width, int height);
    /// Draw calls made by canvases in the last frame (tests).
    static int LastFrameDrawCount();

    // --- engine use only ---
    static void SetDrawingAllowed(bool allowed);
    static void BeginFrame();
    static void EndFrame();
    /// Forgets the submissions (tests).
    static void Reset();
};

} // namespace engine::render
