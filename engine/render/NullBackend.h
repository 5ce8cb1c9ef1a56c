#pragma once
/// The backend of headless runs that ask for no picture: draws nothing; a pixel read answers the colour of the
/// last clear of that target (opaque black before any), so captures have the screen's size and a plain colour.

#include <unordered_map>

#include "engine/render/RenderBackend.h"

namespace engine::render {

class NullBackend : public RenderBackend {
public:
    bool IsNull() const override { return true; }
    void BeginFrame(int width, int height) override;
    void SetTarget(RenderTexture* target, const PixelRect& viewport) override;
    void Clear(bool clearColor, const Color& color, bool clearDepth) override;
    void SetView(const Matrix4x4&, const SceneLight&) override {}
    void DrawMesh(const Mesh&, int, const Material&, const Matrix4x4&) override {}
    void DrawTriangles(const DrawVertex*, std::size_t, const std::uint32_t*, std::size_t, const Material&,
                       const Texture*, const TriangleOptions&) override {}
    void ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::uint8_t* rgba) override;
    void Present() override {}
    void Shutdown() override {}
    /// Back to opaque black (tests).
    void Reset();

private:
    RenderTexture* m_target = nullptr;
    Color32 m_frameColor{0, 0, 0, 255};
};

} // namespace engine::render
