// PNG encoding: a picture survives encoding and decoding exactly, the file holds the top row first as PNG
// requires, and images whose pixels do not match their size give no file.

#include "engine/render/ImageCodec.h"

#include <gtest/gtest.h>
#include <png.h>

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
