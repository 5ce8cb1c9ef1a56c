// Image decoding: PNG and JPEG files decode bottom row first; oversized headers, other formats and damaged files
// are refused without touching the output. Test files are made in code (our PNG encoder, libpng's and libjpeg's
// own writers).

#include "engine/render/ImageCodec.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <jpeglib.h>

#include <cstdlib>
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

// A JPEG of a white top half over a black bottom half (JPEG rows run top first), baseline or progressive.
std::vector<std::uint8_t> TwoToneJpeg(int width, int height, bool progressive = false) {
    std::vector<std::uint8_t> topFirst;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t value = y < height / 2 ? 255 : 0;
        for (int x = 0; x < width; ++x) topFirst.insert(topFirst.end(), {value, value, value});
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);  // the test's own well-formed input: the library's exit is fine here
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < height; ++y) {
        JSAMPROW row = topFirst.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

// A PNG written by libpng's own simple writer in `format` (grey, RGB, ...), from top-first pixels.
std::vector<std::uint8_t> LibpngFile(int width, int height, png_uint_32 format, const std::vector<std::uint8_t>& topFirst) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, topFirst.data(), 0, nullptr));
    std::vector<std::uint8_t> file(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, file.data(), &size, 0, topFirst.data(), 0, nullptr));
    file.resize(size);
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

TEST(ImageDecoding, ProgressiveJpegsAndOtherPngLayoutsDecodeToRgba) {
    ImageData decoded;
    ASSERT_TRUE(DecodeImage(TwoToneJpeg(16, 16, true), decoded));
    ASSERT_EQ(decoded.rgba.size(), 16u * 16u * 4u);
    EXPECT_LT(decoded.rgba[(1 * 16 + 8) * 4], 16);
    EXPECT_GT(decoded.rgba[(14 * 16 + 8) * 4], 240);

    // Grey: each value spreads to red, green and blue, opaque. Top row 10 20, bottom row 30 40.
    ASSERT_TRUE(DecodeImage(LibpngFile(2, 2, PNG_FORMAT_GRAY, {10, 20, 30, 40}), decoded));
    EXPECT_EQ(decoded.rgba, (std::vector<std::uint8_t>{30, 30, 30, 255, 40, 40, 40, 255, 10, 10, 10, 255, 20, 20, 20, 255}));
    // RGB without alpha reads opaque.
    ASSERT_TRUE(DecodeImage(LibpngFile(1, 1, PNG_FORMAT_RGB, {1, 2, 3}), decoded));
    EXPECT_EQ(decoded.rgba, (std::vector<std::uint8_t>{1, 2, 3, 255}));
}

TEST(ImageDecoding, AChunkWhoseChecksumDisagreesIsRefused) {
    // The pixel chunk keeps well-formed content; only its checksum is off, as after damage on disk or in transit.
    std::vector<std::uint8_t> png = EncodePng(Filled(8, 8, 200, 100, 50, 255));
    const std::size_t idatLength = std::size_t{png[33]} << 24 | std::size_t{png[34]} << 16 | std::size_t{png[35]} << 8 | png[36];
    ASSERT_EQ(std::memcmp(&png[37], "IDAT", 4), 0);
    png[41 + idatLength] ^= 0x01;
    Log::Capture capture;
    ImageData out = Sentinel();
    EXPECT_FALSE(DecodeImage(png, out));
    ExpectUnchanged(out, "damaged checksum");
    EXPECT_TRUE(capture.Contains("image: PNG decoding failed (IDAT: CRC error)")) << capture.Lines().size();

    // An empty pixel chunk before the real one is legal and changes nothing.
    std::vector<std::uint8_t> split = EncodePng(Filled(8, 8, 200, 100, 50, 255));
    const std::uint8_t empty[12] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    split.insert(split.begin() + 33, std::begin(empty), std::end(empty));
    ASSERT_TRUE(DecodeImage(split, out));
    EXPECT_EQ(out.rgba, Filled(8, 8, 200, 100, 50, 255).rgba);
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
        {"PNG without its end chunk", std::vector<std::uint8_t>(png.begin(), png.end() - 12)},
        {"JPEG start only", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 4)},
        {"JPEG cut in its pixels", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() * 3 / 4)},
        {"JPEG without its end marker", std::vector<std::uint8_t>(jpeg.begin(), jpeg.end() - 2)},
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
