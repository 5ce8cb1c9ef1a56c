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

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <csetjmp>
#include <cstring>
#include <new>
#include <string>
#include <thread>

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
//
// The picture's rows are filtered and deflated in strips of whole rows, the strips shared out among a few threads,
// and the pieces are joined into one zlib stream: every strip but the last ends on a byte boundary (a sync flush) and leaves
// the stream open, the last one closes it. A strip starts with an empty window, which costs run-length deflate next
// to nothing. Strips are cut by the picture's size alone, so the file's bytes depend neither on the machine nor on
// which thread finishes first (runs that must repeat compare screenshots byte for byte).

// Below this many rows a strip would not pay for its start (a fresh window and a flush of a few bytes).
constexpr int kMinRowsPerStrip = 32;
constexpr int kMaxStrips = 16;
constexpr std::size_t kMaxThreads = 8;
// Rows are filtered and handed to deflate about this many bytes at a time, which stay in the core's cache.
constexpr std::size_t kFilterStepBytes = std::size_t{1} << 16;
// The pixel stream is cut into IDAT chunks of at most this size; readers take any cut.
constexpr std::size_t kMaxIdatBytes = std::size_t{1} << 20;

// File rows [first, last) of the picture, filtered and deflated as one piece of the stream.
struct PngStrip {
    int first = 0;
    int last = 0;
    bool closesStream = false;
    std::vector<std::uint8_t> deflated;
    uLong adler = 1;         // Adler-32 of the strip's filtered bytes alone
    std::size_t length = 0;  // how many filtered bytes that is
    bool ok = false;
};

void SubtractRow(std::uint8_t* __restrict out, const std::uint8_t* __restrict current,
                 const std::uint8_t* __restrict above, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>(current[i] - above[i]);
}

// The file holds the top row first, our last texture row. Each byte is stored less the byte above it ("up"); the
// top row's above is all zero, and a strip's first row looks at the last row of the strip before it.
void FilterRows(const ImageData& image, int first, int last, std::uint8_t* out) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    const auto textureRow = [&](int fileRow) {
        return image.rgba.data() + stride * static_cast<std::size_t>(image.height - 1 - fileRow);
    };
    for (int row = first; row < last; ++row, out += stride + 1) {
        out[0] = 2;
        if (row == 0)
            std::memcpy(out + 1, textureRow(row), stride);
        else
            SubtractRow(out + 1, textureRow(row), textureRow(row - 1), stride);
    }
}

// Runs on any thread and throws nothing: a failure (out of memory) leaves `ok` false. The strip's raw deflate ends
// with a sync flush, or for the stream's last piece with its final block.
void DeflateStrip(const ImageData& image, PngStrip& strip) noexcept {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) return;
    try {
        const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4 + 1;  // under 2^31: fits zlib's count
        const int step = static_cast<int>(std::clamp<std::size_t>(kFilterStepBytes / rowBytes, 1, 1024));
        const int rowsAtOnce = std::min(step, strip.last - strip.first);
        std::vector<std::uint8_t> filtered(rowBytes * static_cast<std::size_t>(rowsAtOnce));
        std::uint8_t out[1 << 15];
        strip.adler = adler32_z(0, nullptr, 0);
        bool failed = false;
        for (int row = strip.first; row < strip.last && !failed; row += step) {
            const int rows = std::min(step, strip.last - row);
            const std::size_t size = rowBytes * static_cast<std::size_t>(rows);
            FilterRows(image, row, row + rows, filtered.data());
            strip.adler = adler32_z(strip.adler, filtered.data(), size);
            strip.length += size;
            const bool lastRows = row + rows == strip.last;
            const int flush = !lastRows ? Z_NO_FLUSH : strip.closesStream ? Z_FINISH : Z_SYNC_FLUSH;
            z.next_in = filtered.data();
            z.avail_in = static_cast<uInt>(size);
            // Until deflate leaves room in the output it has more to give: all the input taken, the flush or the
            // stream's end written.
            do {
                z.next_out = out;
                z.avail_out = sizeof out;
                if (deflate(&z, flush) == Z_STREAM_ERROR) failed = true;
                strip.deflated.insert(strip.deflated.end(), out, out + (sizeof out - z.avail_out));
            } while (z.avail_out == 0 && !failed);
        }
        strip.ok = !failed && z.avail_in == 0;
    } catch (...) {
        strip.ok = false;
    }
    deflateEnd(&z);
}

void PutWord(std::vector<std::uint8_t>& file, std::uint32_t value) {
    file.insert(file.end(), {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                             static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}

// Length, type, data and the CRC-32 of type and data.
void PutChunk(std::vector<std::uint8_t>& file, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
    PutWord(file, static_cast<std::uint32_t>(size));
    const std::size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    if (size > 0) file.insert(file.end(), data, data + size);
    PutWord(file, static_cast<std::uint32_t>(crc32_z(crc32_z(0, nullptr, 0), file.data() + start, size + 4)));
}

// Strips differ in cost (a flat sky packs faster than text), so there are more of them than threads and each thread
// takes the next strip left until none is, the calling thread included; a thread that cannot be started leaves its
// part to the others. Every thread is joined before this returns.
void DeflateStrips(const ImageData& image, std::vector<PngStrip>& strips) {
    std::atomic<std::size_t> next{0};
    const auto work = [&image, &strips, &next]() noexcept {
        for (std::size_t i = next++; i < strips.size(); i = next++) DeflateStrip(image, strips[i]);
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::min({strips.size(), cores, kMaxThreads});
    std::array<std::thread, kMaxThreads> helpers;
    for (std::size_t t = 1; t < threads; ++t) {
        try {
            helpers[t] = std::thread(work);
        } catch (...) {  // no thread to be had (or no memory for one)
        }
    }
    work();
    for (std::thread& helper : helpers)
        if (helper.joinable()) helper.join();
}

// The whole file; empty when memory ran out.
std::vector<std::uint8_t> WritePng(const ImageData& image) {
    const int count = std::clamp(image.height / kMinRowsPerStrip, 1, kMaxStrips);
    std::vector<PngStrip> strips(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        strips[i].first = static_cast<int>(static_cast<long long>(image.height) * i / count);
        strips[i].last = static_cast<int>(static_cast<long long>(image.height) * (i + 1) / count);
    }
    strips.back().closesStream = true;
    DeflateStrips(image, strips);

    std::size_t deflatedSize = 0;
    uLong adler = adler32_z(0, nullptr, 0);
    for (const PngStrip& strip : strips) {
        if (!strip.ok) return {};
        deflatedSize += strip.deflated.size();
        adler = adler32_combine(adler, strip.adler, static_cast<z_off_t>(strip.length));
    }
    std::vector<std::uint8_t> stream;
    stream.reserve(2 + deflatedSize + 4);
    stream.insert(stream.end(), {0x78, 0x01});  // deflate, 32 KiB window, packed for speed
    for (const PngStrip& strip : strips) stream.insert(stream.end(), strip.deflated.begin(), strip.deflated.end());
    PutWord(stream, static_cast<std::uint32_t>(adler));

    std::vector<std::uint8_t> file;
    const std::size_t chunks = stream.size() / kMaxIdatBytes + 1;
    file.reserve(8 + 25 + stream.size() + 12 * chunks + 12);
    file.insert(file.end(), {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
    std::vector<std::uint8_t> header;
    PutWord(header, static_cast<std::uint32_t>(image.width));
    PutWord(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, the standard filters, not interlaced
    PutChunk(file, "IHDR", header.data(), header.size());
    for (std::size_t at = 0; at < stream.size(); at += kMaxIdatBytes)
        PutChunk(file, "IDAT", stream.data() + at, std::min(kMaxIdatBytes, stream.size() - at));
    PutChunk(file, "IEND", nullptr, 0);
    return file;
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
    std::vector<std::uint8_t> file;
    try {
        file = WritePng(image);
    } catch (const std::bad_alloc&) {
        file.clear();
    }
    if (file.empty()) Log::Warning("image: PNG encoding failed");
    return file;
}

} // namespace engine::render
