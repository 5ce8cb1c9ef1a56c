#include "engine/render/ImageCodec.h"

#include "engine/core/Log.h"

// libpng and libjpeg report errors by longjmp. Each function below that calls setjmp keeps no C++ object with a
// destructor in its own frame, and its callbacks hold none while they may jump: everything that outlives a jump
// lives in a job struct owned by the caller, so a jump skips nothing that needed destroying.
#include <png.h>
#include <zlib.h>
// jpeglib.h needs size_t and FILE declared before it.
#include <cstdio>
#include <jpeglib.h>

#include <climits>
#include <csetjmp>
#include <cstring>
#include <new>
#include <string>

namespace engine::render {

namespace {

// Chunks other than the picture (text, colour profiles) are read at most this large; a picture never needs them.
constexpr png_alloc_size_t kMaxPngChunkBytes = 1u << 20;
// A progressive JPEG's scans each run over the whole picture; the files we meet have about ten. Thousands of tiny
// scans are a known way to make a small file take minutes.
constexpr int kMaxJpegScans = 100;

bool IsPng(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

bool IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

bool WithinLimit(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= static_cast<std::uint32_t>(MaxImageDimension) &&
           height <= static_cast<std::uint32_t>(MaxImageDimension);
}

// What a decoder leaves for the caller; filled in place so that it survives a jump out of the decoder.
struct DecodeJob {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t offset = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool oversized = false;  // the header was read and declares a size over the limit
    std::vector<std::uint8_t> rgba;
    char message[JMSG_LENGTH_MAX > 200 ? JMSG_LENGTH_MAX : 200] = {};
};

void SetMessage(DecodeJob& job, const char* text) {
    std::snprintf(job.message, sizeof job.message, "%s", text != nullptr ? text : "unknown error");
}

// Room for the decoded pixels. A failed allocation is a refusal like any other: it is caught here, between library
// calls, so that no exception crosses the decoder's frames and the decoder is still destroyed.
bool MakeRoom(DecodeJob& job) {
    try {
        job.rgba.resize(static_cast<std::size_t>(job.width) * job.height * 4);
        return true;
    } catch (const std::bad_alloc&) {
        SetMessage(job, "out of memory");
        return false;
    }
}

// Rows arrive top first; textures keep the bottom row first, so row r of the file is texture row height-1-r.
std::uint8_t* TextureRow(DecodeJob& job, std::uint32_t fileRow) {
    return job.rgba.data() + static_cast<std::size_t>(job.height - 1 - fileRow) * job.width * 4;
}

// ---------------------------------------------------------------------------------------------------------------
// PNG reading

void PngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* job = static_cast<DecodeJob*>(png_get_io_ptr(png));
    if (length > job->size - job->offset) png_error(png, "the file ends early");
    std::memcpy(out, job->data + job->offset, length);
    job->offset += length;
}

void PngFail(png_structp png, png_const_charp message) {
    SetMessage(*static_cast<DecodeJob*>(png_get_error_ptr(png)), message);
    png_longjmp(png, 1);
}

void PngWarn(png_structp, png_const_charp) {}  // damaged ancillary chunks are skipped; the picture still decides

bool DecodePngInto(DecodeJob* job) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, job, &PngFail, &PngWarn);
    if (png == nullptr) {
        SetMessage(*job, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        SetMessage(*job, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, job, &PngRead);
    // Each chunk's CRC already catches a damaged file; the pixel stream's second checksum would only add a third
    // to the decoding time of the textures read at start-up.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    // The limits libpng checks as it reads the header; our own check below gives the clearer line first.
    png_set_user_limits(png, MaxImageDimension, MaxImageDimension);
    png_set_chunk_cache_max(png, 64);
    png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
    png_read_info(png, info);
    job->width = png_get_image_width(png, info);
    job->height = png_get_image_height(png, info);
    if (!WithinLimit(job->width, job->height)) {
        job->oversized = true;
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Whatever the file holds (palette, grey, 16 bits, with or without alpha, interlaced), 8-bit RGBA comes out.
    // No gamma or colour-profile conversion: the pixels are taken as stored, as textures expect.
    const png_byte colorType = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(job->width) * 4)
        png_error(png, "unexpected pixel layout");
    if (!MakeRoom(*job)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Rows are read one at a time (each pass of an interlaced file fills in the same rows), so no array of row
    // pointers needs a home that survives a jump.
    for (int pass = 0; pass < passes; ++pass)
        for (std::uint32_t row = 0; row < job->height; ++row) png_read_row(png, TextureRow(*job, row), nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// JPEG reading

struct JpegErrors {
    jpeg_error_mgr manager;  // first, so the library's pointer to it is a pointer to the whole
    std::jmp_buf jump;
    DecodeJob* job;
};

[[noreturn]] void JpegFail(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->job->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (level -1) are how libjpeg reports damaged or missing data it papers over with grey: a damaged file is
// refused, not shown half grey. Trace messages (0 and up) are ignored.
void JpegMessage(j_common_ptr info, int level) {
    if (level < 0) JpegFail(info);
}

void JpegProgress(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxJpegScans) {
        auto* errors = reinterpret_cast<JpegErrors*>(info->err);
        SetMessage(*errors->job, "too many scans");
        std::longjmp(errors->jump, 1);
    }
}

bool DecodeJpegInto(DecodeJob* job) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    jpeg_progress_mgr progress{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = &JpegFail;
    errors.manager.emit_message = &JpegMessage;
    errors.job = job;
    progress.progress_monitor = &JpegProgress;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    jpeg_mem_src(&info, job->data, static_cast<unsigned long>(job->size));
    jpeg_read_header(&info, TRUE);
    job->width = info.image_width;
    job->height = info.image_height;
    if (!WithinLimit(job->width, job->height)) {
        job->oversized = true;
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;  // opaque RGBA straight from the decoder, grey pictures included
    jpeg_start_decompress(&info);
    if (info.output_width != job->width || info.output_height != job->height || info.output_components != 4) {
        SetMessage(*job, "unexpected output layout");
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (!MakeRoom(*job)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = TextureRow(*job, info.output_scanline);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// PNG writing

struct EncodeJob {
    const ImageData* image = nullptr;
    std::vector<std::uint8_t> file;
};

void PngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* job = static_cast<EncodeJob*>(png_get_io_ptr(png));
    bool grown = true;
    try {
        job->file.insert(job->file.end(), data, data + length);
    } catch (...) {
        grown = false;
    }
    if (!grown) png_error(png, "out of memory");
}

void PngFlush(png_structp) {}

void PngEncodeFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

bool EncodePngInto(EncodeJob* job) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, job, &PngEncodeFail, &PngWarn);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    const ImageData& image = *job->image;
    png_set_write_fn(png, job, &PngWrite, &PngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Every row uses the "up" filter and deflate packs runs only: screen pictures are mostly runs of equal rows,
    // which this pair shrinks nearly as well as a full search, many times faster (a screenshot is written at the
    // end of any run that asks for one).
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_compression_strategy(png, Z_RLE);
    png_set_compression_buffer_size(png, 1u << 16);
    png_write_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    // The file holds the top row first; ours is the last texture row.
    for (int row = image.height - 1; row >= 0; --row)
        png_write_row(png, image.rgba.data() + stride * static_cast<std::size_t>(row));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool DecodeImage(std::span<const std::uint8_t> bytes, ImageData& out) {
    const bool png = IsPng(bytes);
    if (!png && !IsJpeg(bytes)) {
        Log::Warning("image: not a PNG or JPEG file");
        return false;
    }
    DecodeJob job;
    job.data = bytes.data();
    job.size = bytes.size();
    // A PNG's size stands at a fixed place in its first chunk: an oversized one is refused before libpng starts
    // (which would refuse it too, by the limits it is given, in less plain words).
    static constexpr std::uint8_t kHeaderChunk[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (png && bytes.size() >= 24 && std::memcmp(bytes.data() + 8, kHeaderChunk, 8) == 0) {
        const auto word = [&](std::size_t at) {
            return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
                   std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
        };
        job.width = word(16);
        job.height = word(20);
        job.oversized = !WithinLimit(job.width, job.height);
    }
    const bool decoded = !job.oversized && (png ? DecodePngInto(&job) : DecodeJpegInto(&job));
    if (job.oversized) {
        const std::string limit = std::to_string(MaxImageDimension);
        const bool empty = job.width == 0 || job.height == 0;
        Log::Warning("image: refused " + std::to_string(job.width) + " x " + std::to_string(job.height) +
                     (empty ? ", an empty picture" : ", over " + limit + " x " + limit));
        return false;
    }
    if (!decoded) {
        Log::Warning(std::string("image: ") + (png ? "PNG" : "JPEG") + " decoding failed (" + job.message + ")");
        return false;
    }
    out.width = static_cast<int>(job.width);
    out.height = static_cast<int>(job.height);
    out.rgba = std::move(job.rgba);
    return true;
}

std::vector<std::uint8_t> EncodePng(const ImageData& image) {
    if (image.width <= 0 || image.height <= 0 || image.width > INT_MAX / 4 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        Log::Warning("image: nothing to encode (empty image or pixel count off its size)");
        return {};
    }
    EncodeJob job;
    job.image = &image;
    // About what the packed picture of a screen takes, so the file rarely grows more than once or twice.
    job.file.reserve(image.rgba.size() / 16 + 1024);
    if (!EncodePngInto(&job)) {
        Log::Warning("image: PNG encoding failed");
        return {};
    }
    return std::move(job.file);
}

} // namespace engine::render
