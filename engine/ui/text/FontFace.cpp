/*
 * Parses font files, holds up to four faces indexed by style, and turns code points into metrics,
 * advances and coverage bitmaps. Loading checks the bytes before it replaces a slot, so a failed
 * load keeps the face that was there. Metric and glyph queries go through Resolve, which picks the
 * face and says whether to shear or embolden it. Advance and RasterizeGlyph must apply the same
 * emboldening, or the pen would not match the bitmap.
 */
#include "engine/ui/text/FontFace.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine::ui {

// info holds pointers into bytes, so the buffer must neither change nor be freed while the face is
// in use.
struct FontFace::Face {
    std::vector<std::uint8_t> bytes;
    stbtt_fontinfo info{};

    // Pixels per font unit, by em size: at 16 pixels a 2048-unit em gives 1/128, so 1300 units are
    // 10.16 pixels.
    float Scale(int size) const { return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(size)); }
};

namespace {

std::uint32_t ReadBigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// stb_truetype trusts the table directory and reads past the buffer when it lies, so the directory is checked
// before stb sees the bytes. Collections are not accepted: the engine ships single-face files.
bool HasSaneTableDirectory(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 12) return false;
    const std::uint32_t tag = ReadBigEndian32(bytes.data());
    if (tag != 0x00010000u && tag != 0x74727565u /* true */ && tag != 0x4F54544Fu /* OTTO */) return false;
    const std::size_t tables = (std::size_t{bytes[4]} << 8) | bytes[5];
    if (tables == 0 || 12 + tables * 16 > bytes.size()) return false;
    for (std::size_t t = 0; t < tables; ++t) {
        const std::uint8_t* entry = bytes.data() + 12 + t * 16;
        // Sixty-four bits keep the sum below from wrapping: in 32 bits, offset 0xFFFFFFFF plus
        // length 2 would come out as 1.
        const std::uint64_t offset = ReadBigEndian32(entry + 8);
        const std::uint64_t length = ReadBigEndian32(entry + 12);
        if (offset + length > bytes.size()) return false;
    }
    return true;
}

bool InRange(int size) { return size >= 1 && size <= FontFace::MaxPixelSize; }

short ShearCoordinate(short x, short y) {
    // The baseline stays fixed: a point at (100, 1000) moves to x 300, and one at y -200 moves 40
    // units left. The clamp is needed because outline coordinates are shorts.
    const long value = std::lround(static_cast<float>(x) + FontFace::ItalicShear * static_cast<float>(y));
    return static_cast<short>(std::clamp<long>(value, std::numeric_limits<short>::min(),
                                               std::numeric_limits<short>::max()));
}

} // namespace

FontFace::FontFace() = default;
FontFace::~FontFace() = default;

bool FontFace::LoadDefault() {
    if (!LoadFile(FontStyle::Normal, DefaultRegularPath)) return false;
    // The result is ignored: without a bold file, Resolve thickens the regular face instead.
    LoadFile(FontStyle::Bold, DefaultBoldPath);
    return true;
}

bool FontFace::LoadFile(FontStyle style, const std::string& path) {
    // One read of the whole file: a byte-at-a-time stream copy of a system font costs milliseconds at start-up.
    std::optional<std::vector<std::uint8_t>> bytes = platform::Files::ReadAllBytes(path);
    if (!bytes) {
        Log::Warning("font: cannot read " + path);
        return false;
    }
    return LoadMemory(style, std::move(*bytes));
}

bool FontFace::LoadMemory(FontStyle style, std::vector<std::uint8_t> bytes) {
    auto face = std::make_unique<Face>();
    face->bytes = std::move(bytes);
    if (!HasSaneTableDirectory(face->bytes) || !stbtt_InitFont(&face->info, face->bytes.data(), 0)) {
        Log::Warning("font: not a usable TrueType font");
        return false;
    }
    // The style's number is the slot, so FontStyle must keep to values 0 to 3 for the four-entry
    // array. A face already in the slot is destroyed here.
    m_faces[static_cast<std::size_t>(style)] = std::move(face);
    return true;
}

bool FontFace::IsLoaded() const { return m_faces[static_cast<std::size_t>(FontStyle::Normal)] != nullptr; }

bool FontFace::HasFace(FontStyle style) const { return m_faces[static_cast<std::size_t>(style)] != nullptr; }

// A style's own face is used even if it lacks a given glyph; there is no fallback per glyph. With
// only regular and bold loaded, bold italic becomes the bold face sheared, and italic the regular
// face sheared.
FontFace::Resolved FontFace::Resolve(FontStyle style) const {
    const auto slot = [&](FontStyle s) { return m_faces[static_cast<std::size_t>(s)].get(); };
    Resolved r;
    if (slot(style) != nullptr) {
        r.face = slot(style);
        return r;
    }
    switch (style) {
    case FontStyle::Normal:
        break;
    case FontStyle::Bold:
        r.face = slot(FontStyle::Normal), r.embolden = true;
        break;
    case FontStyle::Italic:
        r.face = slot(FontStyle::Normal), r.shear = true;
        break;
    case FontStyle::BoldItalic:
        // A real bold sheared reads better than a real italic thickened, so the bold face wins.
        if (slot(FontStyle::Bold) != nullptr) r.face = slot(FontStyle::Bold), r.shear = true;
        else if (slot(FontStyle::Italic) != nullptr) r.face = slot(FontStyle::Italic), r.embolden = true;
        else r.face = slot(FontStyle::Normal), r.embolden = true, r.shear = true;
        break;
    }
    if (r.face == nullptr) r = {};
    return r;
}

// Size 10 rounds to 0 and is raised to 1; size 36 gives 1.5 and rounds to 2.
int FontFace::EmboldenPixels(int size) { return std::max(1, static_cast<int>(std::lround(size / 24.0f))); }

FontMetrics FontFace::Metrics(int size, FontStyle style) const {
    const Resolved r = Resolve(style);
    if (r.face == nullptr || !InRange(size)) return {};
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&r.face->info, &ascent, &descent, &lineGap);
    const float scale = r.face->Scale(size);
    FontMetrics m;
    m.ascent = static_cast<float>(ascent) * scale;
    m.descent = static_cast<float>(descent) * scale;
    m.lineGap = static_cast<float>(lineGap) * scale;
    // Descent is negative, so subtracting it adds: 15 - (-4) + 1 = 20. These values stay
    // fractional, unlike advances.
    m.lineHeight = m.ascent - m.descent + m.lineGap;
    return m;
}

bool FontFace::HasGlyph(char32_t codePoint, FontStyle style) const {
    const Resolved r = Resolve(style);
    // Glyph index 0 is the font's missing-glyph box. The range test comes before the cast to int,
    // which cannot hold every char32_t value.
    return r.face != nullptr && codePoint <= 0x10FFFF &&
           stbtt_FindGlyphIndex(&r.face->info, static_cast<int>(codePoint)) != 0;
}

float FontFace::Advance(char32_t codePoint, int size, FontStyle style) const {
    if (!InRange(size) || !HasGlyph(codePoint, style)) return 0.0f;
    const Resolved r = Resolve(style);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&r.face->info, static_cast<int>(codePoint), &advance, &bearing);
    // Whole-pixel advances keep every pen position on the pixel grid the bitmaps were rasterised for.
    float pixels = std::round(static_cast<float>(advance) * r.face->Scale(size));
    // The same amount by which RasterizeGlyph widens the bitmap.
    if (r.embolden) pixels += static_cast<float>(EmboldenPixels(size));
    return pixels;
}

float FontFace::Kerning(char32_t left, char32_t right, int size, FontStyle style) const {
    const Resolved r = Resolve(style);
    if (r.face == nullptr || !InRange(size) || left > 0x10FFFF || right > 0x10FFFF) return 0.0f;
    const int units = stbtt_GetCodepointKernAdvance(&r.face->info, static_cast<int>(left), static_cast<int>(right));
    // Small adjustments vanish in rounding: -40 units in a 2048-unit em are -0.31 pixels at size
    // 16 and give 0, but -1.25 at size 64 and give -1.
    return std::round(static_cast<float>(units) * r.face->Scale(size));
}

bool FontFace::RasterizeGlyph(char32_t codePoint, int size, FontStyle style, GlyphBitmap& out) const {
    if (!InRange(size) || !HasGlyph(codePoint, style)) return false;
    const Resolved r = Resolve(style);
    const stbtt_fontinfo& info = r.face->info;
    const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(codePoint));
    const float scale = r.face->Scale(size);

    GlyphBitmap bitmap;
    bitmap.advance = Advance(codePoint, size, style);

    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&info, glyph, &vertices);
    // A glyph without an outline, such as a space, is a success: out gets zero width and height
    // but keeps the advance set above, so the pen still moves.
    if (count <= 0 || vertices == nullptr) {
        if (vertices != nullptr) stbtt_FreeShape(&info, vertices);
        out = std::move(bitmap);
        return true;
    }
    if (r.shear) {
        for (int i = 0; i < count; ++i) {
            stbtt_vertex& v = vertices[i];
            v.x = ShearCoordinate(v.x, v.y);
            v.cx = ShearCoordinate(v.cx, v.cy);
            v.cx1 = ShearCoordinate(v.cx1, v.cy1);
        }
    }
    // The box comes from the (possibly sheared) outline itself; control points bound the curves, so nothing clips.
    int minX = std::numeric_limits<int>::max(), minY = minX;
    int maxX = std::numeric_limits<int>::min(), maxY = maxX;
    for (int i = 0; i < count; ++i) {
        const stbtt_vertex& v = vertices[i];
        minX = std::min<int>(minX, v.x), maxX = std::max<int>(maxX, v.x);
        minY = std::min<int>(minY, v.y), maxY = std::max<int>(maxY, v.y);
        if (v.type == STBTT_vcurve || v.type == STBTT_vcubic) {
            minX = std::min<int>(minX, v.cx), maxX = std::max<int>(maxX, v.cx);
            minY = std::min<int>(minY, v.cy), maxY = std::max<int>(maxY, v.cy);
        }
        if (v.type == STBTT_vcubic) {
            minX = std::min<int>(minX, v.cx1), maxX = std::max<int>(maxX, v.cx1);
            minY = std::min<int>(minY, v.cy1), maxY = std::max<int>(maxY, v.cy1);
        }
    }
    const int x0 = static_cast<int>(std::floor(static_cast<float>(minX) * scale));
    // Bitmap rows count downwards, so y is negated and maxY gives the first row. At scale 1/128, x
    // from 100 to 1200 and y from -30 to 1500 give x0 0, x1 10, y0 -12 and y1 1: a box 10 wide and
    // 13 high. Rounding outwards keeps partly covered edge pixels.
    const int y0 = static_cast<int>(std::floor(static_cast<float>(-maxY) * scale));
    const int x1 = static_cast<int>(std::ceil(static_cast<float>(maxX) * scale));
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(-minY) * scale));
    const int width = x1 - x0, height = y1 - y0;
    if (width <= 0 || height <= 0) {
        stbtt_FreeShape(&info, vertices);
        out = std::move(bitmap);
        return true;
    }

    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    stbtt__bitmap target{width, height, width, coverage.data()};
    // The offsets x0 and y0 put the box's corner at pixel (0, 0), and the 1 flips y to match the
    // negated rows. Working from the vertex list lets the sheared points take effect.
    stbtt_Rasterize(&target, 0.35f, vertices, count, scale, scale, 0.0f, 0.0f, x0, y0, 1, info.userdata);
    stbtt_FreeShape(&info, vertices);

    int outWidth = width;
    if (r.embolden) {
        // Thicken by smearing each row rightwards; the extra advance keeps the next glyph clear of it.
        const int extra = EmboldenPixels(size);
        outWidth = width + extra;
        std::vector<std::uint8_t> bold(static_cast<std::size_t>(outWidth) * static_cast<std::size_t>(height), 0);
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* src = coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            std::uint8_t* dst = bold.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(outWidth);
            for (int x = 0; x < outWidth; ++x) {
                std::uint8_t value = 0;
                // Takes the strongest of this pixel and the extra ones to its left: with extra 1,
                // a row 0, 200, 50 becomes 0, 200, 200, 50. A maximum cannot overflow 8 bits as a
                // sum could, and the left edge does not move, so x0 still holds.
                for (int k = 0; k <= extra; ++k) {
                    const int sx = x - k;
                    if (sx >= 0 && sx < width) value = std::max(value, src[sx]);
                }
                dst[x] = value;
            }
        }
        coverage = std::move(bold);
    }

    bitmap.width = outWidth;
    bitmap.height = height;
    bitmap.left = x0;
    // y0 counts downwards, so a y0 of -12 becomes a top 12 pixels above the baseline.
    bitmap.top = -y0;
    bitmap.coverage = std::move(coverage);
    out = std::move(bitmap);
    return true;
}

} // namespace engine::ui
