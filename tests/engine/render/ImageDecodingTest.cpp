// Image decoding: PNG and JPEG files decode bottom row first; oversized headers, other formats and damaged files
// are refused without touching the output. Test files are made in code (our PNG encoder, stb's JPEG writer).

#include "engine/render/ImageCodec.h"

#include "engine/core/Log.h"

#include <stb_image_write.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace engine::render {
namespace {

ImageData Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    ImageData image{width, height, {}};
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, a});
    return image;
}

// An output that a failed decode must leave exactly as it was.
ImageData Sentinel() { return Filled(2, 1, 1, 2, 3, 4); }

void ExpectUnchanged(const ImageData& image, const std::string& what) {
    const ImageData sentinel = Sentinel();
    EXPECT_EQ(image.width, sentinel.width) << what;
    EXPECT_EQ(image.height, sentinel.height) << what;
    EXPECT_EQ(image.rgba, sentinel.rgba) << what;
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian32(std::uint8_t* p, std::uint32_t value) {
    p[0] = static_cast<std::uint8_t>(value >> 24), p[1] = static_cast<std::uint8_t>(value >> 16);
    p[2] = static_cast<std::uint8_t>(value >> 8), p[3] = static_cast<std::uint8_t>(value);
}

// A real small PNG whose header then claims another size, with a valid checksum, so only the size is wrong.
std::vector<std::uint8_t> PngClaiming(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> file = EncodePng(Filled(2, 2, 9, 9, 9, 255));
    // Signature (8), IHDR length (4), "IHDR" (4), width at 16, height at 20, checksum over type and data at 29.
    PutBigEndian32(&file[16], width);
    PutBigEndian32(&file[20], height);
    PutBigEndian32(&file[29], Crc32(&file[12], 17));
    return file;
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

// A JPEG of a white top half over a black bottom half (stb writes rows top first).
std::vector<std::uint8_t> TwoToneJpeg(int width, int height) {
    std::vector<std::uint8_t> topFirst;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t value = y < height / 2 ? 255 : 0;
        for (int x = 0; x < width; ++x) topFirst.insert(topFirst.end(), {value, value, value});
    }
    std::vector<std::uint8_t> file;
    EXPECT_TRUE(stbi_write_jpg_to_func(&AppendBytes, &file, width, height, 3, topFirst.data(), 95));
    return file;
}

TEST(ImageDecoding, PngDecodesBottomRowFirst) {
    ImageData image{2, 3, {}};
    for (int row = 0; row < 3; ++row) {
        for (int x = 0; x < 2; ++x) {
            image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(row * 100), static_cast<std::uint8_t>(x),
                                                 7, static_cast<std::uint8_t>(255 - row)});
        }
    }
    ImageData decoded;
    ASSERT_TRUE(DecodeImage(EncodePng(image), decoded));
    EXPECT_EQ(decoded.width, 2);
    EXPECT_EQ(decoded.height, 3);
    EXPECT_EQ(decoded.rgba, image.rgba);
}

TEST(ImageDecoding, JpegDecodesBottomRowFirst) {
    ImageData decoded;
    ASSERT_TRUE(DecodeImage(TwoToneJpeg(16, 16), decoded));
    ASSERT_EQ(decoded.width, 16);
    ASSERT_EQ(decoded.height, 16);
    const auto pixel = [&](int x, int row) { return &decoded.rgba[(static_cast<std::size_t>(row) * 16 + x) * 4]; };
    EXPECT_LT(pixel(8, 1)[0], 16) << "row 0 is the bottom of the picture, which is black";
    EXPECT_GT(pixel(8, 14)[0], 240) << "the top of the picture is white";
    EXPECT_EQ(pixel(8, 14)[3], 255) << "JPEG pixels are opaque";
}

TEST(ImageDecoding, HeadersOverTheLimitAreRefusedBeforeDecoding) {
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
    };
    for (const Case& c : {Case{4097, 1}, Case{1, 4097}, Case{5000, 5000}, Case{0x7FFFFFFF, 2}}) {
        const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
        Log::Capture capture;
        ImageData out = Sentinel();
        EXPECT_FALSE(DecodeImage(PngClaiming(c.width, c.height), out)) << what;
        ExpectUnchanged(out, what);
        EXPECT_TRUE(capture.Contains("refused") || capture.Contains("header")) << what;
    }

    // The same for a JPEG: patch the frame header's height and width.
    std::vector<std::uint8_t> jpeg = TwoToneJpeg(8, 8);
    std::size_t frame = 2;
    while (frame + 9 < jpeg.size() && !(jpeg[frame] == 0xFF && jpeg[frame + 1] == 0xC0)) ++frame;
    ASSERT_LT(frame + 9, jpeg.size());
    jpeg[frame + 5] = 5000 >> 8, jpeg[frame + 6] = 5000 & 0xFF; // height
    jpeg[frame + 7] = 8 >> 8, jpeg[frame + 8] = 8;               // width
    Log::Capture capture;
    ImageData out = Sentinel();
    EXPECT_FALSE(DecodeImage(jpeg, out));
    ExpectUnchanged(out, "tall JPEG");
    EXPECT_TRUE(capture.Contains("5000"));
}

TEST(ImageDecoding, TheLimitItselfIsAccepted) {
    ImageData wide = Filled(4096, 1, 10, 20, 30, 40);
    wide.rgba[0] = 99;
    ImageData decoded;
    ASSERT_TRUE(DecodeImage(EncodePng(wide), decoded));
    EXPECT_EQ(decoded.width, 4096);
    EXPECT_EQ(decoded.rgba, wide.rgba);
}

TEST(ImageDecoding, GarbageAndOtherFormatsLeaveTheOutputUnchanged) {
    const std::vector<std::uint8_t> png = EncodePng(Filled(8, 8, 200, 100, 50, 255));
    std::vector<std::uint8_t> wrongChecksumFree = png; // damage the pixel stream, keep the header
    for (std::size_t i = 41; i < wrongChecksumFree.size() - 12; ++i) wrongChecksumFree[i] ^= 0x5A;
    const std::vector<std::uint8_t> jpeg = TwoToneJpeg(8, 8);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"text", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}},
        {"PNG signature only", std::vector<std::uint8_t>(png.begin(), png.begin() + 8)},
        {"PNG cut after its header", std::vector<std::uint8_t>(png.begin(), png.begin() + 33)},
        {"PNG cut in its pixels", std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2)},
        {"PNG with scrambled pixels", wrongChecksumFree},
        {"JPEG start only", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 4)},
        {"GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ';'}},
        {"BMP", {'B', 'M', 0x3A, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 0x28, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ImageData out = Sentinel();
        EXPECT_FALSE(DecodeImage(c.bytes, out)) << c.name;
        ExpectUnchanged(out, c.name);
    }
}

} // namespace
} // namespace engine::render
