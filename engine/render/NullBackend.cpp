/*
 * Stands in for drawing by remembering only the last clear colour, one for the frame and one in
 * each render texture. SetTarget chooses which of them Clear writes, and ReadPixels returns that
 * single colour for every pixel.
 */
#include "engine/render/NullBackend.h"

#include "engine/render/RenderTexture.h"

namespace engine::render {

namespace {
// Red goes in the lowest byte: opaque red packs to 0xFF0000FF. ReadPixels unpacks in the same
// order.
std::uint32_t Pack(const Color32& c) {
    return static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
           static_cast<std::uint32_t>(c.b) << 16 | static_cast<std::uint32_t>(c.a) << 24;
}
} // namespace

void NullBackend::BeginFrame(int, int) {
    m_frameColor = Color32(0, 0, 0, 255);
    m_target = nullptr;
}

void NullBackend::SetTarget(RenderTexture* target, const PixelRect&) { m_target = target; }

void NullBackend::Clear(bool clearColor, const Color& color, bool) {
    if (!clearColor) return;
    const Color32 c(color);
    if (m_target) m_target->SetClearedColor(Pack(c));
    else m_frameColor = c;
}

// The position is ignored. `rgba` must have room for width * height * 4 bytes, and a null source
// means the frame.
void NullBackend::ReadPixels(RenderTexture* source, int, int, int width, int height, std::uint8_t* rgba) {
    std::uint32_t packed = Pack(m_frameColor);
    if (source) packed = source->ClearedColor();
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < count; ++i) {
        rgba[i * 4] = static_cast<std::uint8_t>(packed & 0xFF);
        rgba[i * 4 + 1] = static_cast<std::uint8_t>(packed >> 8 & 0xFF);
        rgba[i * 4 + 2] = static_cast<std::uint8_t>(packed >> 16 & 0xFF);
        rgba[i * 4 + 3] = static_cast<std::uint8_t>(packed >> 24 & 0xFF);
    }
}

void NullBackend::Reset() {
    m_frameColor = Color32(0, 0, 0, 255);
    m_target = nullptr;
}

} // namespace engine::render
