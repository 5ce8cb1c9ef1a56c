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

/// Decodes a PNG (libpng) or JPEG (libjpeg-turbo) file. The header is read first: other formats, empty sizes and
/// sizes over 4096 x 4096 are refused, as is a damaged or truncated file (a bad chunk checksum, corrupt or missing
/// data), rather than shown in part; on false `out` is left unchanged and one warning is logged. Pixels are taken as
/// stored: no gamma or colour-profile conversion.
bool DecodeImage(std::span<const std::uint8_t> bytes, ImageData& out);

/// Encodes `image` as an 8-bit RGBA PNG file, tuned for speed ("up" filter, run-length deflate); taller pictures are
/// packed in strips of rows on several threads, joined into one stream, and the bytes depend on the pixels alone.
/// Callable from any thread. Empty when the image is empty or its pixel count does not match its size.
std::vector<std::uint8_t> EncodePng(const ImageData& image);

} // namespace engine::render
