/*
 * Keeps a texture's pixels in one CPU byte array, row after row, four bytes per pixel or one, and
 * converts between that array, images, colours and frame buffer reads. Format, size and array
 * length must agree, because the accessors index the array without further checks. Reinitialize
 * and LoadImage set up that agreement. SetPixel, SetPixels32 and ReadPixels change only the array,
 * so a call to Apply must follow, while LoadImage, SetRawData and Reinitialize advance the version
 * themselves.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RuntimeAssets.h"

namespace engine::render {

namespace {
// Inclusive limit per side: a full 16384 x 16384 RGBA32 texture holds 1 GiB in m_pixels.
constexpr int kMaxTextureSize = 16384;

// Turns "ui/icons/star" into "star"; a path without a slash comes back whole.
std::string BaseName(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The flag exists for its initialiser, which registers the loader during static initialisation,
// before any explicit call into this code.
[[maybe_unused]] const bool g_kindRegistered = [] {
    Resources::RegisterKind<Texture2D>([](std::string_view path) -> std::shared_ptr<Object> {
        return Texture2D::LoadFile(path);
    });
    return true;
}();
} // namespace

Texture2D* Texture2D::Create(int width, int height, bool mipmaps, TextureFormat format) {
    if (width < 1 || height < 1 || width > kMaxTextureSize || height > kMaxTextureSize) {
        Log::Error("Texture2D::Create: refused size " + std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>();
    // The format has to be set before Reinitialize, which sizes the array from it: 4 x 4 pixels
    // take 64 bytes as RGBA32 but 16 as Alpha8.
    texture->m_format = format;
    texture->m_mipmaps = mipmaps;
    texture->Reinitialize(width, height);
    // The shared reference moves to RuntimeAssets, so the caller gets a plain pointer that owns
    // nothing.
    return RuntimeAssets::Adopt(std::move(texture));
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(std::string_view path) {
    const auto bytes = platform::Files::ReadAllBytes(Resources::ContentFolder() + "/" + std::string(path) + ".png");
    if (!bytes) return nullptr;
    auto texture = std::make_shared<Texture2D>();
    if (!texture->LoadImage(*bytes)) return nullptr;
    texture->SetName(BaseName(path));
    return texture;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    ImageData image;
    // Decoding goes into a local image, so a failure returns before any member has changed.
    if (!DecodeImage(bytes, image)) return false;
    // Decoded pixels have four channels, so a texture that was Alpha8 changes format here; the
    // mipmap setting stays.
    m_format = TextureFormat::RGBA32;
    m_width = image.width;
    m_height = image.height;
    m_pixels = std::move(image.rgba);
    Apply();
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPng() const {
    ImageData image;
    image.width = m_width;
    image.height = m_height;
    if (m_format == TextureFormat::RGBA32) {
        image.rgba = m_pixels;
    } else {
        // Coverage is widened to four channels: a byte of 128 becomes 255, 255, 255, 128, matching
        // what GetPixel returns.
        image.rgba.resize(m_pixels.size() * 4);
        for (std::size_t i = 0; i < m_pixels.size(); ++i) {
            image.rgba[i * 4 + 0] = image.rgba[i * 4 + 1] = image.rgba[i * 4 + 2] = 255;
            image.rgba[i * 4 + 3] = m_pixels[i];
        }
    }
    return EncodePng(image);
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (m_format == TextureFormat::Alpha8) out[i] = Color32(255, 255, 255, m_pixels[i]);
        else out[i] = Color32(m_pixels[i * 4], m_pixels[i * 4 + 1], m_pixels[i * 4 + 2], m_pixels[i * 4 + 3]);
    }
    return out;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    const std::size_t count = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    if (pixels.size() != count) {
        Log::Error("Texture2D::SetPixels32: " + std::to_string(pixels.size()) + " colours for " +
                   std::to_string(count) + " pixels (" + Name() + ")");
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (m_format == TextureFormat::Alpha8) {
            // Only alpha survives in this format; red, green and blue are dropped and later read
            // back as 255.
            m_pixels[i] = pixels[i].a;
        } else {
            m_pixels[i * 4] = pixels[i].r;
            m_pixels[i * 4 + 1] = pixels[i].g;
            m_pixels[i * 4 + 2] = pixels[i].b;
            m_pixels[i * 4 + 3] = pixels[i].a;
        }
    }
}

Color32 Texture2D::GetPixel(int x, int y) const {
    // An empty texture must leave here, since std::clamp with an upper bound of -1 below its lower
    // bound of 0 is undefined.
    if (m_width < 1 || m_height < 1) return Color32(0, 0, 0, 0);
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    // In a texture 4 wide, (1, 2) is pixel 2 * 4 + 1 = 9, which starts at byte 36 in RGBA32.
    const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    if (m_format == TextureFormat::Alpha8) return Color32(255, 255, 255, m_pixels[i]);
    return Color32(m_pixels[i * 4], m_pixels[i * 4 + 1], m_pixels[i * 4 + 2], m_pixels[i * 4 + 3]);
}

void Texture2D::SetPixel(int x, int y, const Color32& color) {
    // Unlike GetPixel, coordinates are not clamped, so a stray write cannot smear onto the edge
    // pixels.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    if (m_format == TextureFormat::Alpha8) {
        m_pixels[i] = color.a;
        return;
    }
    m_pixels[i * 4] = color.r;
    m_pixels[i * 4 + 1] = color.g;
    m_pixels[i * 4 + 2] = color.b;
    m_pixels[i * 4 + 3] = color.a;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    // The casts cut fractions toward zero: 2.9 becomes 2 and -0.5 becomes 0.
    int srcX = static_cast<int>(source.x), srcY = static_cast<int>(source.y);
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    int sourceW = 0, sourceH = 0;
    RenderSystem::ReadSourceSize(sourceW, sourceH);
    // Clip against the source and against this texture, moving the destination along with the source.
    if (srcX < 0) { destX -= srcX; w += srcX; srcX = 0; }
    if (srcY < 0) { destY -= srcY; h += srcY; srcY = 0; }
    // With destX -3 and w 10, the read starts 3 pixels further right and w drops to 7. This only
    // raises srcX, so the source clipping above still holds.
    if (destX < 0) { srcX -= destX; w += destX; destX = 0; }
    if (destY < 0) { srcY -= destY; h += destY; destY = 0; }
    // Trims the far edges; a start beyond either edge makes the result zero or negative, which the
    // next test catches.
    w = std::min({w, sourceW - srcX, m_width - destX});
    h = std::min({h, sourceH - srcY, m_height - destY});
    if (w <= 0 || h <= 0) {
        Log::Warning("Texture2D::ReadPixels: nothing of " + source.ToString() + " lies inside the source and " +
                     Name());
        return;
    }
    if (m_format == TextureFormat::RGBA32 && destX == 0 && w == m_width) {
        // Whole rows: the source's layout is this texture's, so it lands in place. A screen capture would otherwise
        // hold a second copy of the screen for as long as it is read.
        const std::size_t offset = static_cast<std::size_t>(destY) * static_cast<std::size_t>(m_width) * 4;
        RenderSystem::ReadPixels(srcX, srcY, w, h, m_pixels.data() + offset);
        return;
    }
    // A partial row or an Alpha8 target cannot take the data in place, so it goes through a
    // tightly packed block and SetPixel, which handles the format.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    RenderSystem::ReadPixels(srcX, srcY, w, h, rgba.data());
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const std::size_t s = (static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + static_cast<std::size_t>(col)) * 4;
            SetPixel(destX + col, destY + row, Color32(rgba[s], rgba[s + 1], rgba[s + 2], rgba[s + 3]));
        }
}

void Texture2D::Apply() { Touch(); }

bool Texture2D::Reinitialize(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxTextureSize || height > kMaxTextureSize) {
        Log::Error("Texture2D::Reinitialize: refused size " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    m_width = width;
    m_height = height;
    // Old contents are discarded even when the size stays the same; a refused size returned
    // earlier with them intact.
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                        static_cast<std::size_t>(BytesPerPixel()),
                    0);
    Touch();
    return true;
}

bool Texture2D::SetRawData(std::span<const std::uint8_t> bytes) {
    // The length is compared in bytes, not pixels: an 8 x 8 texture needs 256 for RGBA32 and 64
    // for Alpha8.
    if (bytes.size() != m_pixels.size()) {
        Log::Error("Texture2D::SetRawData: " + std::to_string(bytes.size()) + " bytes for a texture of " +
                   std::to_string(m_pixels.size()) + " (" + Name() + ")");
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), m_pixels.begin());
    Apply();
    return true;
}

} // namespace engine::render
