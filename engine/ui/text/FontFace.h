#pragma once
/// A font family read with stb_truetype: a regular face and optional bold, italic and bold-italic faces. It answers
/// metrics, advances and kerning at a pixel size (the em size in pixels) and rasterises single glyphs. A style with
/// no face of its own is made from the nearest face: italic by shearing the outline, bold by thickening the coverage.
/// All answers are in pixels with y up from the baseline, except bitmaps, whose rows run top first as rasterised.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

/// Vertical metrics at one pixel size; descent is negative (below the baseline).
struct FontMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineGap = 0.0f;
    /// ascent - descent + lineGap: the distance between baselines at line spacing 1.
    float lineHeight = 0.0f;
};

/// One rasterised glyph: 8-bit coverage, rows top first. left/top place its top-left corner relative to the pen on
/// the baseline (top counts up); an empty glyph (a blank) has width and height 0.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    float advance = 0.0f;
    std::vector<std::uint8_t> coverage;
};

class FontFace {
public:
    /// Sizes above this are refused: a glyph must fit an atlas page and stay cheap to rasterise.
    static constexpr int MaxPixelSize = 1024;
    /// Shear applied to synthesised italics (x moves by this much per unit of height, about 11 degrees).
    static constexpr float ItalicShear = 0.2f;

    static constexpr const char* DefaultRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* DefaultBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    FontFace();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// Loads DejaVu Sans regular and bold (italics are sheared); false when the regular file cannot be read.
    bool LoadDefault();
    /// Reads a TTF file into the slot of `style`; false (slot unchanged, one warning) when unreadable or not a font.
    bool LoadFile(FontStyle style, const std::string& path);
    /// As LoadFile, from bytes already in memory.
    bool LoadMemory(FontStyle style, std::vector<std::uint8_t> bytes);

    /// True once a regular face is loaded; every query on an unloaded face answers zero / false.
    bool IsLoaded() const;
    /// True when `style` has a face file of its own (not synthesised).
    bool HasFace(FontStyle style) const;

    /// Vertical metrics at `size` pixels for the face that serves `style`; zeros when unloaded or size out of range.
    FontMetrics Metrics(int size, FontStyle style = FontStyle::Normal) const;
    /// True when the face serving `style` maps `codePoint` to a real glyph (not the missing-glyph box).
    bool HasGlyph(char32_t codePoint, FontStyle style = FontStyle::Normal) const;
    /// Pen advance in whole pixels (synthesised bold included); 0 for a missing glyph.
    float Advance(char32_t codePoint, int size, FontStyle style = FontStyle::Normal) const;
    /// Kerning adjustment between two code points in whole pixels (usually negative or 0).
    float Kerning(char32_t left, char32_t right, int size, FontStyle style = FontStyle::Normal) const;
    /// Rasterises `codePoint`; false (out unchanged) for a missing glyph, an unloaded face or a size out of 1..1024.
    bool RasterizeGlyph(char32_t codePoint, int size, FontStyle style, GlyphBitmap& out) const;

private:
    struct Face;
    struct Resolved {
        const Face* face = nullptr;
        bool embolden = false;
        bool shear = false;
    };
    Resolved Resolve(FontStyle style) const;
    static int EmboldenPixels(int size);

    std::array<std::unique_ptr<Face>, 4> m_faces;
};

} // namespace engine::ui
