// PNG encoding: a picture survives encoding and decoding exactly, the file holds the top row first as PNG
// requires, and images whose pixels do not match their size give no file. Taller pictures are packed in strips of
// rows on several threads: sizes around the strip cuts check that the pieces join into one valid stream.

#include "engine/render/ImageCodec.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <string>

namespace engine::render {
namespace {

ImageData Pattern(int width, int height) {
    ImageData image{width, height, {}};
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            image.rgba.insert(image.rgba.end(),
                              {static_cast<std::uint8_t>(x * 37 + row), static_cast<std::uint8_t>(row * 53),
                               static_cast<std::uint8_t>((x ^ row) * 11), static_cast<std::uint8_t>((x + row) % 3 * 127)});
        }
    }
    return image;
}

TEST(PngEncoding, RoundTripKeepsEveryByte) {
    for (auto [width, height] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{17, 5}, std::pair{64, 64}}) {
        const ImageData image = Pattern(width, height);
        const std::vector<std::uint8_t> file = EncodePng(image);
        ASSERT_FALSE(file.empty());
        ImageData decoded;
        ASSERT_TRUE(DecodeImage(file, decoded)) << width << " x " << height;
        EXPECT_EQ(decoded.width, width);
        EXPECT_EQ(decoded.height, height);
        EXPECT_EQ(decoded.rgba, image.rgba) << width << " x " << height << ", alpha 0 included";
    }
}

ImageData Noise(int width, int height, unsigned seed) {
    ImageData image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    std::mt19937 random(seed);
    for (std::uint8_t& byte : image.rgba) byte = static_cast<std::uint8_t>(random());
    // Some runs of equal rows and pixels too, so deflate has runs to pack across the cuts as well.
    for (int row = 1; row < height; row += 7)
        std::memcpy(&image.rgba[static_cast<std::size_t>(row) * width * 4],
                    &image.rgba[static_cast<std::size_t>(row - 1) * width * 4], static_cast<std::size_t>(width) * 4);
    return image;
}

std::uint32_t Word(const std::vector<std::uint8_t>& file, std::size_t at) {
    return std::uint32_t{file[at]} << 24 | std::uint32_t{file[at + 1]} << 16 | std::uint32_t{file[at + 2]} << 8 |
           std::uint32_t{file[at + 3]};
}

// The file's IDAT data inflated by zlib itself, which checks the stream's Adler-32 and that it ends exactly there;
// empty (with a failure) when the stream is damaged.
std::vector<std::uint8_t> InflatedPixelData(const std::vector<std::uint8_t>& file) {
    std::vector<std::uint8_t> stream;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::size_t length = Word(file, at);
        if (std::memcmp(&file[at + 4], "IDAT", 4) == 0)
            stream.insert(stream.end(), file.begin() + static_cast<std::ptrdiff_t>(at + 8),
                          file.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        at += 12 + length;
    }
    std::vector<std::uint8_t> out(1 << 16);
    z_stream z{};
    EXPECT_EQ(inflateInit(&z), Z_OK);
    z.next_in = stream.data();
    z.avail_in = static_cast<uInt>(stream.size());
    int status = Z_OK;
    while (status == Z_OK) {
        if (z.total_out == out.size()) out.resize(out.size() * 2);
        z.next_out = out.data() + z.total_out;
        z.avail_out = static_cast<uInt>(out.size() - z.total_out);
        status = inflate(&z, Z_NO_FLUSH);
    }
    out.resize(z.total_out);
    const bool whole = status == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    EXPECT_TRUE(whole) << "zlib: " << status << ", " << z.avail_in << " bytes left over";
    return whole ? out : std::vector<std::uint8_t>{};
}

TEST(PngEncoding, StripsJoinIntoOneValidStream) {
    // One strip, the cuts' neighbourhood (32 rows a strip at least), a single column over many strips, the
    // headless frame, and a tall picture that takes every strip there is.
    const std::pair<int, int> sizes[] = {{1, 1},  {1, 300},  {7, 31},   {7, 32},     {7, 33},    {5, 63},
                                         {5, 64}, {5, 65},   {3, 95},   {3, 96},     {3, 97},    {9, 511},
                                         {9, 512}, {9, 513}, {540, 1080}, {13, 4096}};
    unsigned seed = 1;
    for (auto [width, height] : sizes) {
        const std::string what = std::to_string(width) + " x " + std::to_string(height);
        const ImageData image = Noise(width, height, seed++);
        const std::vector<std::uint8_t> file = EncodePng(image);
        ASSERT_FALSE(file.empty()) << what;
        EXPECT_EQ(EncodePng(image), file) << what << ": the same picture must give the same bytes";

        ImageData decoded;
        ASSERT_TRUE(DecodeImage(file, decoded)) << what;
        EXPECT_EQ(decoded.rgba, image.rgba) << what;

        // libpng's simple reader checks every checksum, the pixel stream's Adler-32 included (ours skips that).
        png_image read{};
        read.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_memory(&read, file.data(), file.size())) << what << read.message;
        EXPECT_EQ(read.width, static_cast<png_uint_32>(width));
        EXPECT_EQ(read.height, static_cast<png_uint_32>(height));
        read.format = PNG_FORMAT_RGBA;
        std::vector<std::uint8_t> topFirst(PNG_IMAGE_SIZE(read));
        ASSERT_TRUE(png_image_finish_read(&read, nullptr, topFirst.data(), 0, nullptr)) << what << read.message;
        const std::size_t stride = static_cast<std::size_t>(width) * 4;
        for (int row = 0; row < height; ++row) {
            ASSERT_EQ(std::memcmp(&topFirst[stride * row], &image.rgba[stride * (height - 1 - row)], stride), 0)
                << what << ", file row " << row;
        }

        // 8-bit RGBA, not interlaced, and every row "up"-filtered.
        EXPECT_EQ(file[24], 8) << what;
        EXPECT_EQ(file[25], 6) << what;
        EXPECT_EQ(file[28], 0) << what;
        const std::vector<std::uint8_t> filtered = InflatedPixelData(file);
        ASSERT_EQ(filtered.size(), (stride + 1) * height) << what;
        for (int row = 0; row < height; ++row) ASSERT_EQ(filtered[(stride + 1) * row], 2) << what << ", row " << row;
    }
}

TEST(PngEncoding, TheFileHoldsTheTopRowFirst) {
    // Row 0 (the bottom) red, row 1 (the top) blue: an outside decoder must see blue first.
    ImageData image{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}};
    const std::vector<std::uint8_t> file = EncodePng(image);
    // libpng's simple reader stands for an outside decoder: it shares no code with ours.
    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&read, file.data(), file.size()));
    read.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(read));
    ASSERT_TRUE(png_image_finish_read(&read, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(pixels[0], 0);
    EXPECT_EQ(pixels[2], 255) << "the first row of the file is the top (blue) row";
    EXPECT_EQ(pixels[4], 255) << "the last row of the file is the bottom (red) row";
}

TEST(PngEncoding, InconsistentImagesGiveNoFile) {
    const ImageData cases[] = {
        {0, 0, {}},
        {0, 4, {}},
        {2, 2, std::vector<std::uint8_t>(15, 0)},
        {2, 2, std::vector<std::uint8_t>(17, 0)},
        {-1, -1, std::vector<std::uint8_t>(4, 0)},
    };
    for (const ImageData& image : cases)
        EXPECT_TRUE(EncodePng(image).empty()) << image.width << " x " << image.height << ", " << image.rgba.size();
}

} // namespace
} // namespace engine::render
