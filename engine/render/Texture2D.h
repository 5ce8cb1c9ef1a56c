#pragma once
/// A texture whose pixels live on the CPU: 8-bit RGBA, or single-channel coverage (`Alpha8`, sampled as white with
/// that alpha, for glyph pages). Row 0 is the bottom row. Writes reach the GPU at `Apply()` (`LoadImage` applies by
/// itself). Loaded from `content/<path>.png`; made in code with `Create`, which lives until `Destroy`.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine::render {

enum class TextureFormat { RGBA32, Alpha8 };

class Texture2D : public Texture {
public:
    Texture2D() = default;
    std::string TypeName() const override { return "Texture2D"; }

    /// A new runtime texture cleared to transparent black; none (logged) for a size below 1 or above 16384.
    static Texture2D* Create(int width, int height, bool mipmaps = false, TextureFormat format = TextureFormat::RGBA32);
    /// The texture of `content/<path>.png`, or nullptr.
    static std::shared_ptr<Texture2D> LoadFile(std::string_view path);

    /// RGBA32 or Alpha8.
    TextureFormat Format() const { return m_format; }
    /// Smaller copies are made at upload for minified sampling.
    bool HasMipmaps() const { return m_mipmaps; }

    /// Replaces size and pixels with a decoded PNG or JPEG (RGBA32) and applies; false (logged) leaves it unchanged.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    /// The pixels as a PNG file; empty for an empty texture.
    std::vector<std::uint8_t> EncodeToPng() const;

    /// Width x height colours, row 0 at the bottom (an `Alpha8` texture reads white with its alpha).
    std::vector<Color32> GetPixels32() const;
    /// Needs exactly width x height colours, else refused (logged).
    void SetPixels32(std::span<const Color32> pixels);
    /// The pixel at (x, y); coordinates are clamped to the texture.
    Color32 GetPixel(int x, int y) const;
    /// Sets the pixel at (x, y); outside the texture nothing happens.
    void SetPixel(int x, int y, const Color32& color);
    /// Copies `source` (pixels of the active render texture, else the engine frame buffer) to (destX, destY).
    /// Parts outside the source or this texture are skipped. Call `Apply` to show the result.
    void ReadPixels(const Rect& source, int destX, int destY);
    /// Sends the CPU pixels to the GPU at the next draw.
    void Apply();
    /// New size, pixels cleared; sizes below 1 are refused (logged).
    bool Reinitialize(int width, int height);

    /// The raw bytes: 4 per pixel for RGBA32, 1 for Alpha8, bottom row first.
    std::span<const std::uint8_t> RawData() const { return m_pixels; }
    /// Replaces the raw bytes; the size must match exactly, else refused (logged). Applies.
    bool SetRawData(std::span<const std::uint8_t> bytes);

private:
    int BytesPerPixel() const { return m_format == TextureFormat::Alpha8 ? 1 : 4; }

    TextureFormat m_format = TextureFormat::RGBA32;
    bool m_mipmaps = false;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace engine::render
