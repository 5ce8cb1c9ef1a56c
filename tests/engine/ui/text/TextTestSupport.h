#pragma once
// Shared fonts and readers for the text tests: the faces load once per test executable, the readers turn a
// layout's quads back into pen positions and lines so tests can state expectations in characters.

#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

#include <cmath>
#include <string>
#include <vector>

namespace engine::ui::testing {

/// DejaVu Sans regular and bold, as the game ships it.
inline const FontFace& DefaultFace() {
    static FontFace face;
    static const bool loaded = face.LoadDefault();
    (void)loaded;
    return face;
}

/// The regular face alone, so that bold is synthesised too.
inline const FontFace& RegularOnlyFace() {
    static FontFace face;
    static const bool loaded = face.LoadFile(FontStyle::Normal, FontFace::DefaultRegularPath);
    (void)loaded;
    return face;
}

inline bool IsEmptyQuad(const TextLayout& layout, int quad) {
    const auto& v = layout.Vertices();
    for (int k = 1; k < 4; ++k) {
        if (v[quad * 4 + k].x != v[quad * 4].x || v[quad * 4 + k].y != v[quad * 4].y) return false;
    }
    return true;
}

/// '1' for each quad with area, '0' for each empty one.
inline std::string DrawnMask(const TextLayout& layout) {
    std::string mask;
    for (int q = 0; q < layout.QuadCount(); ++q) mask.push_back(IsEmptyQuad(layout, q) ? '0' : '1');
    return mask;
}

struct PenPosition {
    float x = 0.0f;
    float baseline = 0.0f;
};

/// Where the pen stood for code point `quad`: empty quads sit on it, drawn ones are offset by the glyph box.
inline PenPosition PenOf(const TextLayout& layout, const GlyphAtlas& atlas, int quad, char32_t codePoint, int size,
                         FontStyle style = FontStyle::Normal) {
    const auto& v = layout.Vertices();
    if (IsEmptyQuad(layout, quad)) return {v[quad * 4].x, v[quad * 4].y};
    CharacterInfo info;
    atlas.GetCharacterInfo(codePoint, info, size, style);
    return {v[quad * 4 + 3].x - static_cast<float>(info.minX), v[quad * 4 + 3].y - static_cast<float>(info.minY)};
}

/// The content regrouped by baseline, top line first (a line's trailing blanks and its break stay with it).
inline std::vector<std::string> LinesOf(const TextLayout& layout, const GlyphAtlas& atlas, const std::string& content,
                                        int size) {
    const std::u32string text = Utf8::Decode(content);
    std::vector<std::string> lines;
    float current = 0.0f;
    for (int q = 0; q < static_cast<int>(text.size()); ++q) {
        const float baseline = PenOf(layout, atlas, q, text[q], size).baseline;
        if (lines.empty() || std::fabs(baseline - current) > 0.01f) {
            lines.emplace_back();
            current = baseline;
        }
        lines.back() += Utf8::Encode(text[q]);
    }
    return lines;
}

/// Sum of whole-pixel advances of an ASCII run.
inline float AdvanceOf(const FontFace& face, const std::string& run, int size, FontStyle style = FontStyle::Normal) {
    float width = 0.0f;
    for (char c : run) width += face.Advance(static_cast<char32_t>(c), size, style);
    return width;
}

} // namespace engine::ui::testing
