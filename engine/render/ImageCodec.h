#pragma once
/// CPU-side image files: PNG and JPEG decoding into 8-bit RGBA, PNG encoding. Textures wrap these; nothing here
/// touches the GPU. Pixels are stored the way textures address them: row 0 is the bottom row of the picture.

#include <cstdint>
#include <span>
#include <vector>

namespace engine::render {

/// An 8-bit RGBA picture, width x height x 4 bytes, bottom row first.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Largest width and height a decoded file may declare; larger headers are refused before any pixel is decoded.
inline constexpr int MaxImageDimension = 4096;

/// Decodes a PNG or JPEG file. The header is read first: other formats, empty or non-positive sizes and sizes over
/// 4096 x 4096 are refused, as is any decoding failure; on false `out` is left unchanged and a warning is logged.
bool DecodeImage(std::span<const std::uint8_t> bytes, ImageData& out);

/// Encodes `image` as an RGBA PNG file; empty when the image is empty or its pixel count does not match its size.
std::vector<std::uint8_t> EncodePng(const ImageData& image);

} // namespace engine::render
