#pragma once
/// A texture cameras can draw into (colour and depth on the GPU). While one is active, `Texture2D::ReadPixels` reads
/// it instead of the engine frame buffer. Made with `Create`; lives until `Destroy`.

#include "engine/render/Texture.h"

namespace engine::render {

class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    ~RenderTexture() override;
    std::string TypeName() const override { return "RenderTexture"; }

    /// A new runtime render texture; none (logged) for a size below 1 or above 16384.
    static RenderTexture* Create(int width, int height);
    /// The render texture pixel reads come from, or nullptr (the engine frame buffer).
    static RenderTexture* Active();
    /// Makes `target` the read source; nullptr returns to the engine frame buffer.
    static void SetActive(RenderTexture* target);

    // --- engine use only ---
    /// The null backend keeps the last clear of the texture, so reads answer what was cleared.
    /// RGBA bytes of the last clear of this texture (null backend).
    std::uint32_t ClearedColor() const { return m_clearedColor; }
    /// Set by the null backend at each clear.
    void SetClearedColor(std::uint32_t rgba) { m_clearedColor = rgba; }
    /// Forgets the active texture (tests).
    static void ResetActive();

private:
    std::uint32_t m_clearedColor = 0;
};

} // namespace engine::render
