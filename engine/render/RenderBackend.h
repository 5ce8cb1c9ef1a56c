#pragma once
/// What the renderer asks of a graphics backend. Two exist: the GL backend (a window, or an offscreen EGL context
/// for headless pictures) and the null backend, which draws nothing and answers pixel reads with the last clear
/// colour, so that every component behaves the same without a picture.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/DrawVertex.h"

namespace engine::render {

class Material;
class Mesh;
class RenderTexture;
class Texture;

/// A rectangle of whole pixels from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The light "Standard" materials see: a direction it travels, its colour times intensity, and the ambient term.
struct SceneLight {
    bool present = false;
    Vector3 direction{0, 0, 1};
    Color color{1, 1, 1, 1};
    Color ambient{0.25f, 0.25f, 0.25f, 1};
};

/// How dynamic triangles are drawn.
struct TriangleOptions {
    Matrix4x4 viewProjection;
    /// Particles test depth (without writing it); canvases ignore it and the camera's clip planes.
    bool depthTest = false;
    /// Screen pixels outside this rectangle are left alone.
    std::optional<PixelRect> clip;
    /// Calls in one frame with the same non-null key promise the same vertices, which are then sent once.
    const void* vertexKey = nullptr;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual bool IsNull() const = 0;
    /// Starts a frame: the engine frame buffer takes this size and is cleared to opaque black.
    virtual void BeginFrame(int width, int height) = 0;
    /// Following draws and clears go to `target` (nullptr: the engine frame buffer), inside `viewport`.
    virtual void SetTarget(RenderTexture* target, const PixelRect& viewport) = 0;
    /// Clears the viewport's colour (to `color`) and/or depth.
    virtual void Clear(bool clearColor, const Color& color, bool clearDepth) = 0;
    /// The camera and light for `DrawMesh`.
    virtual void SetView(const Matrix4x4& viewProjection, const SceneLight& light) = 0;
    virtual void DrawMesh(const Mesh& mesh, int subMesh, const Material& material, const Matrix4x4& model) = 0;
    /// Indexed triangles over `vertices`; `texture` nullptr takes the material's main texture.
    virtual void DrawTriangles(const DrawVertex* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                               std::size_t indexCount, const Material& material, const Texture* texture,
                               const TriangleOptions& options) = 0;
    /// RGBA bytes, bottom row first, of `source` (nullptr: the engine frame buffer). The rectangle lies inside it.
    virtual void ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::uint8_t* rgba) = 0;
    /// Shows the engine frame buffer in the window (GL with a visible window only).
    virtual void Present() = 0;
    /// Frees every GPU object it made (before the context goes).
    virtual void Shutdown() = 0;
};

} // namespace engine::render
