#include "engine/render/ImageCodec.h"

#include "engine/core/Log.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace engine::render {

namespace {

bool IsPng(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

bool IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// stb hands rows top first; textures want the bottom row first. Flipping here rather than through stb's
// flip switch keeps the codec independent of that process-wide setting.
void FlipRows(std::uint8_t* pixels, int width, int height) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> row(stride);
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = pixels + stride * static_cast<std::size_t>(top);
        std::uint8_t* b = pixels + stride * static_cast<std::size_t>(bottom);
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

// stb's reason for a failure, as " (reason)", or nothing when it gave none.
std::string Reason() {
    const char* reason = stbi_failure_reason();
    return reason != nullptr && *reason != '\0' ? std::string(" (") + reason + ")" : std::string();
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), begin, begin + size);
}

} // namespace

bool DecodeImage(std::span<const std::uint8_t> bytes, ImageData& out) {
    if (!IsPng(bytes) && !IsJpeg(bytes)) {
        Log::Warning("image: not a PNG or JPEG file");
        return false;
    }
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        Log::Warning("image: file too large");
        return false;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        Log::Warning("image: unreadable header" + Reason());
        return false;
    }
    if (width <= 0 || height <= 0 || width > MaxImageDimension || height > MaxImageDimension) {
        Log::Warning("image: refused " + std::to_string(width) + " x " + std::to_string(height) + ", over " +
                     std::to_string(MaxImageDimension) + " x " + std::to_string(MaxImageDimension));
        return false;
    }
    int decodedWidth = 0, decodedHeight = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &decodedWidth, &decodedHeight, &channels, 4);
    if (pixels == nullptr) {
        Log::Warning("image: decoding failed" + Reason());
        return false;
    }
    // The header answer and the decoder's must agree; anything else means a file crafted to slip past the check.
    if (decodedWidth != width || decodedHeight != height) {
        stbi_image_free(pixels);
        Log::Warning("image: decoded size differs from its header");
        return false;
    }
    FlipRows(pixels, width, height);
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    out.width = width;
    out.height = height;
    out.rgba.assign(pixels, pixels + count);
    stbi_image_free(pixels);
    return true;
}

std::vector<std::uint8_t> EncodePng(const ImageData& image) {
    if (image.width <= 0 || image.height <= 0 || image.width > INT_MAX / 4 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        Log::Warning("image: nothing to encode (empty image or pixel count off its size)");
        return {};
    }
    std::vector<std::uint8_t> topFirst = image.rgba;
    FlipRows(topFirst.data(), image.width, image.height);
    std::vector<std::uint8_t> file;
    if (!stbi_write_png_to_func(&AppendBytes, &file, image.width, image.height, 4, topFirst.data(), image.width * 4)) {
        Log::Warning("image: PNG encoding failed");
        return {};
    }
    return file;
}

} // namespace engine::render
