#pragma once
/// Lays a text out into quads over a font's glyph atlas; both interface text components build their mesh from it.
///
/// The mesh has exactly one quad per code point of the content (see Utf8 for what counts as one), so that mesh
/// effects can find character i at vertices 4i..4i+3. Markup, blanks, line breaks, glyphs the font lacks and
/// characters cut off by vertical truncation get empty quads: all four vertices on the pen position at the
/// baseline. Vertices run top-left, top-right, bottom-right, bottom-left, in the rectangle's local space (y up).
///
/// Rich text (when on): <size=N> (pixels, N >= 1), <color=name|#RRGGBB|#RRGGBBAA>, <b>, <i> and their closing tags;
/// tags nest per kind, a closing tag without an open one, an unknown tag or a bad value shows as written. A colour
/// tag replaces the base colour's red, green and blue and multiplies its alpha by the base alpha, so fading the
/// base colour fades coloured runs too. Size tags are absolute and best fit does not scale them.

#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/GlyphAtlas.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Wrap breaks lines at blanks (by character inside a word longer than the line); Overflow never breaks.
enum class HorizontalOverflow { Wrap, Overflow };
/// Truncate drops whole lines that do not fit the rectangle's height (the first one too, in a rectangle lower than
/// a line); Overflow keeps them all.
enum class VerticalOverflow { Truncate, Overflow };

struct TextColor32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    bool operator==(const TextColor32&) const = default;
};

struct TextSettings {
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    /// Multiplies the distance between baselines.
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// The rectangle: its size and its lower-left corner relative to the pivot (RectTransform::Rect's x and y).
    float width = 160.0f;
    float height = 30.0f;
    float originX = 0.0f;
    float originY = 0.0f;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    /// Best fit picks the largest size in [min, max] at which the whole text fits the rectangle, else min.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
    bool richText = true;
    TextColor32 color;
    /// Applies the font's pair kerning between neighbouring glyphs of one size and style.
    bool kerning = false;
};

struct TextVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    TextColor32 color;
};

class TextLayout {
public:
    /// Lays out `content` (UTF-8) with `settings`, requesting its glyphs from `atlas` (whose face supplies the
    /// metrics); replaces the previous result. An unloaded face gives empty quads only.
    void Build(std::string_view content, GlyphAtlas& atlas, const TextSettings& settings);

    /// Four vertices per code point of the content: top-left, top-right, bottom-right, bottom-left.
    const std::vector<TextVertex>& Vertices() const { return m_vertices; }
    /// Number of quads: the content's code point count.
    int QuadCount() const { return static_cast<int>(m_vertices.size() / 4); }

    /// Width of the widest line with no wrapping, at the font size (not the best-fit size).
    float PreferredWidth() const { return m_preferredWidth; }
    /// Height of all lines under the horizontal overflow mode, no truncation, at the font size.
    float PreferredHeight() const { return m_preferredHeight; }
    /// The base size used: the best-fit result, or the font size clamped to 1..1024.
    int FontSizeUsed() const { return m_fontSizeUsed; }
    /// Lines after wrapping, including truncated ones (a text ending in a line break has an empty last line).
    int LineCount() const { return m_lineCount; }
    /// Lines kept by vertical truncation.
    int VisibleLineCount() const { return m_visibleLineCount; }
    /// The atlas version the texture coordinates were read under; a different atlas version means rebuild.
    std::uint32_t AtlasVersion() const { return m_atlasVersion; }

private:
    std::vector<TextVertex> m_vertices;
    float m_preferredWidth = 0.0f;
    float m_preferredHeight = 0.0f;
    int m_fontSizeUsed = 0;
    int m_lineCount = 0;
    int m_visibleLineCount = 0;
    std::uint32_t m_atlasVersion = 0;
};

} // namespace engine::ui
