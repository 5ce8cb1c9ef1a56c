#include "engine/render/ImageCodec.h"

#include "engine/core/Log.h"

#include <stb_image.h>
#include <zlib.h>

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
    // Every row uses the "up" filter: screen pictures are mostly runs of equal rows, so this alone lets the
    // fastest deflate level shrink them well, at a fraction of the time a per-row filter search takes.
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    const auto height = static_cast<std::size_t>(image.height);
    std::vector<std::uint8_t> filtered((stride + 1) * height);
    for (std::size_t row = 0; row < height; ++row) {
        const std::uint8_t* current = image.rgba.data() + stride * (height - 1 - row);
        std::uint8_t* out = filtered.data() + (stride + 1) * row;
        if (row == 0) {
            out[0] = 0;
            std::memcpy(out + 1, current, stride);
            continue;
        }
        const std::uint8_t* above = current + stride;  // the previous picture row sits one texture row higher
        out[0] = 2;
        for (std::size_t i = 0; i < stride; ++i) out[1 + i] = static_cast<std::uint8_t>(current[i] - above[i]);
    }

    // Run-length deflate: after the "up" filter a screen picture is mostly runs of zero bytes, which this
    // strategy packs nearly as tightly as a full match search, many times faster.
    std::vector<std::uint8_t> packed(deflateBound(nullptr, static_cast<uLong>(filtered.size())) + 64);
    z_stream stream{};
    bool packedOk = deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) == Z_OK;
    if (packedOk) {
        stream.next_in = filtered.data();
        stream.avail_in = static_cast<uInt>(filtered.size());
        stream.next_out = packed.data();
        stream.avail_out = static_cast<uInt>(packed.size());
        packedOk = deflate(&stream, Z_FINISH) == Z_STREAM_END;
        packed.resize(stream.total_out);
        deflateEnd(&stream);
    }
    if (!packedOk) {
        Log::Warning("image: PNG encoding failed");
        return {};
    }

    // Big-endian 32-bit words, as every PNG length, size and checksum is written.
    auto put32 = [](std::vector<std::uint8_t>& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    auto chunk = [&](const char* type, const std::uint8_t* data, std::size_t size) {
        put32(file, static_cast<std::uint32_t>(size));
        const std::size_t start = file.size();
        file.insert(file.end(), type, type + 4);
        if (size > 0) file.insert(file.end(), data, data + size);
        put32(file, static_cast<std::uint32_t>(crc32(0, file.data() + start, static_cast<uInt>(file.size() - start))));
    };
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(image.width));
    put32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, adaptive filters, no interlace
    file.reserve(packed.size() + 64);
    chunk("IHDR", header.data(), header.size());
    chunk("IDAT", packed.data(), packed.size());
    chunk("IEND", nullptr, 0);
    return file;
}

} // namespace engine::render
