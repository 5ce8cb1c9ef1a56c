#pragma once
/// The OpenGL 3.3 core backend. Everything draws into the engine frame buffer (colour and depth of the drawable
/// size) or into a render texture; `Present` copies the frame buffer to the window. One program serves every
/// built-in shader through its switches. Engine space is left-handed and clip space keeps that handedness, so front
/// faces are the clockwise ones.

#include <cstdint>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine::render {

struct GpuSlot;

class GlBackend : public RenderBackend {
public:
    GlBackend();
    ~GlBackend() override;

    /// Compiles the program and makes the shared buffers; needs a current 3.3 core context. False with `error`.
    bool Initialise(std::string& error);
    bool IsInitialised() const { return m_program != 0; }

    bool IsNull() const override { return false; }
    void BeginFrame(int width, int height) override;
    void SetTarget(RenderTexture* target, const PixelRect& viewport) override;
    void Clear(bool clearColor, const Color& color, bool clearDepth) override;
    void SetView(const Matrix4x4& viewProjection, const SceneLight& light) override;
    void DrawMesh(const Mesh& mesh, int subMesh, const Material& material, const Matrix4x4& model) override;
    void DrawTriangles(const DrawVertex* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                       std::size_t indexCount, const Material& material, const Texture* texture,
                       const TriangleOptions& options) override;
    void ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::uint8_t* rgba) override;
    void Present() override;
    /// Hands the queued commands to the driver without showing anything: frames that are never shown (offscreen
    /// runs) end here, or a software rasteriser would keep every frame's commands and buffers queued. Waits until
    /// the frame before has been drawn, so at most one frame is in flight while the next is built.
    void Submit();
    void Shutdown() override;

private:
    struct Uniforms {
        int model = -1, viewProjection = -1, normalMatrix = -1, color = -1, useTexture = -1, useVertexColor = -1,
            lit = -1, mode = -1, lightDirection = -1, lightColor = -1, ambient = -1, texture = -1;
    };

    void DeleteGarbage();
    void EnsureFrameBuffer(int width, int height);
    std::uint32_t EnsureTexture(const Texture* texture);
    void EnsureRenderTarget(RenderTexture& target);
    void EnsureMesh(const Mesh& mesh);
    void ApplyMaterial(const Material& material, const Texture* textureOverride, bool allowLight);
    void BindTarget(RenderTexture* target);
    /// Room for `count` more vertices (indices) in the dynamic buffer bound to `target`: the first free place, after
    /// fresh storage when the rest of the buffer is too small.
    std::size_t ReserveStream(unsigned target, std::size_t count, std::size_t unit, std::size_t& capacity,
                              std::size_t& used);

    std::uint32_t m_program = 0;
    Uniforms m_u;
    std::uint32_t m_frameBuffer = 0, m_frameColor = 0, m_frameDepth = 0;
    int m_frameWidth = 0, m_frameHeight = 0;
    std::uint32_t m_dynamicArray = 0, m_dynamicVertices = 0, m_dynamicIndices = 0;
    std::uint32_t m_white = 0;
    PixelRect m_viewport;
    Matrix4x4 m_viewProjection;
    SceneLight m_light;
    const void* m_lastVertexKey = nullptr;
    // The dynamic buffers are filled front to back through a frame, each draw in its own range, in the half of the
    // buffer that the frame before last used (capacities count one half), so a draw neither allocates nor waits for
    // earlier draws to finish. New storage only when a frame outgrows its half.
    std::size_t m_streamVertexCapacity = 0, m_streamVertexUsed = 0;  // in vertices
    std::size_t m_streamIndexCapacity = 0, m_streamIndexUsed = 0;    // in indices
    std::size_t m_lastBaseVertex = 0;
    int m_streamHalf = 0;
    // Per half: marks the end of the last frame that drew from it (GL sync objects).
    void* m_streamFence[2] = {nullptr, nullptr};
    // Marks the end of the last frame handed over by `Submit` (a GL sync object).
    void* m_frameFence = nullptr;
};

} // namespace engine::render
