/*
 * Lays out a UTF-8 string as textured quads, four vertices per decoded code point. Markup parsing
 * gives every code point an item with its style, colour and optional size; measuring turns the
 * items into advances, pen positions and lines for one candidate size; building picks the size,
 * places the lines in the rectangle, requests the glyphs and writes the vertices. The item index
 * ties the stages together, so tag characters, blanks and line breaks keep their slots in every
 * array. Glyphs have to be requested before their texture coordinates are read, because a request
 * can move the whole atlas.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>

// [SECTION] index: markup parsing · measuring and line breaking · building the quads

namespace engine::ui {

namespace {

// Slack in pixels for the wrap and fit tests, so rounding in summed advances does not push out
// text that exactly fits: 100.005 still passes against a width of 100.
constexpr float Epsilon = 0.01f;

// Only Glyph items are requested from the atlas and drawn. Space and Tab move the pen and offer a
// break after them, LineBreak ends a line, and Markup and Control keep a zero advance.
enum class Kind { Glyph, Markup, Space, Tab, LineBreak, Control };

struct Item {
    char32_t codePoint = 0;
    Kind kind = Kind::Glyph;
    int tagSize = 0; // 0: the base size, whatever best fit makes of it
    FontStyle style = FontStyle::Normal;
    TextColor32 color;
};

// ---------------------------------------------------------------------------------------------------------------
// [SECTION] markup parsing

struct NamedColor {
    const char* name;
    TextColor32 color;
};

// Names are lower case because ParseColor folds its input to lower case before comparing.
constexpr NamedColor NamedColors[] = {
    {"red", {255, 0, 0, 255}},        {"green", {0, 128, 0, 255}},     {"blue", {0, 0, 255, 255}},
    {"white", {255, 255, 255, 255}},  {"black", {0, 0, 0, 255}},       {"yellow", {255, 255, 0, 255}},
    {"cyan", {0, 255, 255, 255}},     {"magenta", {255, 0, 255, 255}}, {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},   {"orange", {255, 165, 0, 255}},  {"purple", {128, 0, 128, 255}},
    {"lime", {0, 255, 0, 255}},       {"brown", {165, 42, 42, 255}},   {"navy", {0, 0, 128, 255}},
    {"teal", {0, 128, 128, 255}},     {"olive", {128, 128, 0, 255}},   {"maroon", {128, 0, 0, 255}},
    {"silver", {192, 192, 192, 255}}, {"pink", {255, 192, 203, 255}},
};

// Returns -1 for anything that is not a hex digit; the caller has to test for it before combining
// two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts a colour name, #RRGGBB or #RRGGBBAA, optionally in double quotes. `out` is written only
// on success. For example, #FF8000 gives 255, 128, 0 with the default alpha of 255.
bool ParseColor(std::string value, TextColor32& out) {
    // The length test keeps a lone quote character from counting as both the opening and the
    // closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') {
        if (value.size() != 7 && value.size() != 9) return false;
        std::uint8_t channels[4] = {0, 0, 0, 255};
        // Each turn reads the digit pair at 1 + 2c: seven characters give c = 0..2 and leave alpha
        // at 255, nine give c = 0..3.
        for (std::size_t c = 0; c * 2 + 1 < value.size(); ++c) {
            const int high = HexDigit(value[1 + c * 2]), low = HexDigit(value[2 + c * 2]);
            if (high < 0 || low < 0) return false;
            channels[c] = static_cast<std::uint8_t>(high * 16 + low);
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    for (char& c : value) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const NamedColor& named : NamedColors) {
        if (value == named.name) {
            out = named.color;
            return true;
        }
    }
    return false;
}

// Six digits at most keeps the sum far from int overflow; larger values such as 999999 are then
// cut to the face's maximum. Zero is refused, which leaves 0 free to mean "no size tag" in
// Item::tagSize.
bool ParseSize(const std::string& value, int& out) {
    if (value.empty() || value.size() > 6) return false;
    int size = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return false;
        size = size * 10 + (c - '0');
    }
    if (size < 1) return false;
    out = std::min(size, FontFace::MaxPixelSize);
    return true;
}

// Walks the text once while keeping the open tags as state. It holds references to the text and
// the settings, so both must outlive it.
class MarkupParser {
public:
    MarkupParser(const std::u32string& text, const TextSettings& settings) : m_text(text), m_settings(settings) {}

    // Returns exactly one item per code point. A '<' that does not start a recognised tag becomes
    // an ordinary glyph and scanning resumes at the next character, so a real tag may follow
    // directly.
    std::vector<Item> Parse() {
        std::vector<Item> items(m_text.size());
        std::size_t i = 0;
        while (i < m_text.size()) {
            if (m_settings.richText && m_text[i] == U'<') {
                const std::size_t end = TryTag(i);
                if (end != 0) {
                    // The tag's own characters take the state in force before it.
                    for (std::size_t k = i; k < end; ++k) items[k] = Make(m_text[k], Kind::Markup);
                    // Has to come after the Make calls above, which still need the old state, and
                    // before the next TryTag, which overwrites the pending action.
                    Apply();
                    i = end;
                    continue;
                }
            }
            items[i] = Make(m_text[i], Classify(m_text[i]));
            ++i;
        }
        return items;
    }

private:
    enum class Action { None, PushBold, PopBold, PushItalic, PopItalic, PushSize, PopSize, PushColor, PopColor };

    // Newline and tab lie below 0x20, so they must be tested before the control range. A carriage
    // return ends up as Control and takes no width.
    static Kind Classify(char32_t c) {
        if (c == U'\n') return Kind::LineBreak;
        if (c == U' ') return Kind::Space;
        if (c == U'\t') return Kind::Tab;
        if (c < 0x20 || c == 0x7F) return Kind::Control;
        return Kind::Glyph;
    }

    // Snapshots the state in force. Tags can add bold or italic to the base style but not remove
    // it, and the innermost size and colour win.
    Item Make(char32_t c, Kind kind) const {
        Item item;
        item.codePoint = c;
        item.kind = kind;
        item.tagSize = m_sizes.empty() ? 0 : m_sizes.back();
        const bool baseBold = m_settings.fontStyle == FontStyle::Bold || m_settings.fontStyle == FontStyle::BoldItalic;
        const bool baseItalic =
            m_settings.fontStyle == FontStyle::Italic || m_settings.fontStyle == FontStyle::BoldItalic;
        const bool bold = baseBold || m_bold > 0, italic = baseItalic || m_italic > 0;
        item.style = bold ? (italic ? FontStyle::BoldItalic : FontStyle::Bold)
                          : (italic ? FontStyle::Italic : FontStyle::Normal);
        item.color = m_settings.color;
        if (!m_colors.empty()) {
            const TextColor32 tag = m_colors.back();
            // The tag's alpha is scaled by the text's alpha, so fading the whole text fades tagged
            // parts too. Adding 127 rounds to nearest: 200 and 200 give 40127 / 255 = 157.
            item.color = {tag.r, tag.g, tag.b,
                          static_cast<std::uint8_t>((tag.a * m_settings.color.a + 127) / 255)};
        }
        return item;
    }

    // Returns one past the closing '>' of a recognised tag at `start`, else 0; the action waits in m_pending.
    std::size_t TryTag(std::size_t start) {
        std::string body;
        std::size_t i = start + 1;
        // The length limit bounds the search: once 65 characters are collected and the next is
        // still not '>', the '<' is treated as plain text.
        for (; i < m_text.size() && m_text[i] != U'>'; ++i) {
            // A second '<' before any '>' means this one is plain text; so does anything outside ASCII.
            if (m_text[i] == U'<' || m_text[i] >= 0x80 || body.size() > 64) return 0;
            body.push_back(static_cast<char>(m_text[i]));
        }
        if (i >= m_text.size()) return 0;
        const std::size_t end = i + 1;
        m_pending = Action::None;
        // Names must match exactly, in lower case and without extra blanks. A closing tag counts
        // only while one of its kind is open; otherwise it shows as text. That check is also what
        // lets Apply pop and decrement without testing.
        if (body == "b") m_pending = Action::PushBold;
        else if (body == "/b" && m_bold > 0) m_pending = Action::PopBold;
        else if (body == "i") m_pending = Action::PushItalic;
        else if (body == "/i" && m_italic > 0) m_pending = Action::PopItalic;
        else if (body == "/size" && !m_sizes.empty()) m_pending = Action::PopSize;
        else if (body == "/color" && !m_colors.empty()) m_pending = Action::PopColor;
        else if (body.rfind("size=", 0) == 0 && ParseSize(body.substr(5), m_pendingSize)) m_pending = Action::PushSize;
        else if (body.rfind("color=", 0) == 0 && ParseColor(body.substr(6), m_pendingColor))
            m_pending = Action::PushColor;
        return m_pending == Action::None ? 0 : end;
    }

    // Bold and italic are counters, so after two opening tags one closing tag leaves the style on.
    // Size and colour are stacks, so closing one restores the enclosing value. The kinds are
    // independent and may overlap without nesting properly.
    void Apply() {
        switch (m_pending) {
        case Action::PushBold: ++m_bold; break;
        case Action::PopBold: --m_bold; break;
        case Action::PushItalic: ++m_italic; break;
        case Action::PopItalic: --m_italic; break;
        case Action::PushSize: m_sizes.push_back(m_pendingSize); break;
        case Action::PopSize: m_sizes.pop_back(); break;
        case Action::PushColor: m_colors.push_back(m_pendingColor); break;
        case Action::PopColor: m_colors.pop_back(); break;
        case Action::None: break;
        }
        m_pending = Action::None;
    }

    const std::u32string& m_text;
    const TextSettings& m_settings;
    int m_bold = 0;
    int m_italic = 0;
    std::vector<int> m_sizes;
    std::vector<TextColor32> m_colors;
    Action m_pending = Action::None;
    int m_pendingSize = 0;
    TextColor32 m_pendingColor;
};

// ---------------------------------------------------------------------------------------------------------------
// [SECTION] measuring and line breaking

struct Line {
    // Half-open item range. Each line begins where the previous one ends, and a line break belongs
    // to the line it closes.
    std::size_t begin = 0;
    std::size_t end = 0;
    // Trailing blanks are left out when the line was wrapped at a blank, but counted when it ends
    // at a line break or at the end of the text.
    float width = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f; // positive, below the baseline
    float lineGap = 0.0f;
};

struct Measurement {
    std::vector<Line> lines;
    std::vector<float> penX;       // per item, from its line's start
    std::vector<float> advance;    // per item
    std::vector<int> size;         // per item, resolved
    std::vector<std::size_t> lineOf;

    float WidestLine() const {
        float widest = 0.0f;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        return widest;
    }
};

// Measures one item list at as many base sizes as needed, keeping the font metrics it has looked
// up between calls. It refers to the face and the items, which must stay alive and unchanged.
class Measurer {
public:
    Measurer(const FontFace& face, const std::vector<Item>& items, bool kerning)
        : m_face(face), m_items(items), m_kerning(kerning) {}

    // The returned reference stays valid through later calls, since inserting into a std::map does
    // not move existing elements.
    const FontMetrics& Metrics(int size, FontStyle style) {
        const auto key = std::make_pair(size, static_cast<int>(style));
        auto it = m_metrics.find(key);
        if (it == m_metrics.end()) it = m_metrics.emplace(key, m_face.Metrics(size, style)).first;
        return it->second;
    }

    // Works in four passes: advances, kerning, line breaking, then the vertical extent of each
    // line. `baseSize` affects only items without a size tag, and an infinite `wrapWidth` leaves
    // line breaks as the only way to end a line.
    Measurement Measure(int baseSize, float wrapWidth) {
        const std::size_t n = m_items.size();
        Measurement m;
        m.penX.assign(n, 0.0f);
        m.advance.assign(n, 0.0f);
        m.size.assign(n, baseSize);
        m.lineOf.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            const Item& item = m_items[i];
            const int size = item.tagSize > 0 ? item.tagSize : baseSize;
            m.size[i] = size;
            switch (item.kind) {
            case Kind::Glyph: m.advance[i] = m_face.Advance(item.codePoint, size, item.style); break;
            case Kind::Space: m.advance[i] = m_face.Advance(U' ', size, item.style); break;
            // A tab is simply four spaces wide; it does not align to tab stops.
            case Kind::Tab: m.advance[i] = 4.0f * m_face.Advance(U' ', size, item.style); break;
            default: break;
            }
        }
        // Kerning goes into the advance of the left glyph, so line breaking below already sees it.
        // Only directly adjacent glyphs of equal size and style form a pair; a space or a tag
        // between them prevents it.
        if (m_kerning) {
            for (std::size_t i = 0; i + 1 < n; ++i) {
                const Item& a = m_items[i];
                const Item& b = m_items[i + 1];
                if (a.kind == Kind::Glyph && b.kind == Kind::Glyph && a.style == b.style && m.size[i] == m.size[i + 1])
                    m.advance[i] += m_face.Kerning(a.codePoint, b.codePoint, m.size[i], a.style);
            }
        }

        const bool wrap = std::isfinite(wrapWidth);
        const std::size_t none = std::numeric_limits<std::size_t>::max();
        // `breakAt` is the first item after the latest run of blanks on the current line, or
        // `none` while the line offers no such place.
        std::size_t lineStart = 0, breakAt = none, i = 0;
        float pen = 0.0f;
        // Ends the current line and resets the state for the next one, but leaves `i` alone: the
        // caller decides where scanning resumes.
        const auto close = [&](std::size_t end, float width) {
            Line line;
            line.begin = lineStart;
            line.end = end;
            line.width = width;
            m.lines.push_back(line);
            lineStart = end;
            breakAt = none;
            pen = 0.0f;
        };
        while (i < n) {
            const Item& item = m_items[i];
            if (item.kind == Kind::LineBreak) {
                m.penX[i] = pen;
                close(i + 1, pen);
                ++i;
                continue;
            }
            const float advance = m.advance[i];
            const bool breaking = item.kind == Kind::Space || item.kind == Kind::Tab;
            // Blanks never wrap and may hang past the edge, and zero-width items such as markup
            // never start a new line by themselves.
            if (wrap && !breaking && advance > 0.0f && pen + advance > wrapWidth + Epsilon) {
                if (breakAt != none) {
                    // The blanks before the break stay at the end of the old line and do not count in its width.
                    float width = 0.0f;
                    for (std::size_t k = lineStart; k < breakAt; ++k) {
                        const Kind kind = m_items[k].kind;
                        if (kind != Kind::Space && kind != Kind::Tab && m.advance[k] > 0.0f)
                            width = std::max(width, m.penX[k] + m.advance[k]);
                    }
                    // Going back places the items after the break again, overwriting their pen
                    // positions. With advances of 10 and a wrap width of 40, "ab cd" overflows at
                    // d (40 + 10), so the first line closes at width 20 and c restarts at 0. The
                    // break lies beyond the line's start, so each rewind still makes progress.
                    i = breakAt;
                    close(breakAt, width);
                    continue;
                }
                // A word with no blank before it is split in front of this item, which is then
                // tried again at pen 0. Requiring pen > 0 prevents endless empty lines when a
                // single glyph is wider than the wrap width.
                if (pen > 0.0f) {
                    close(i, pen);
                    continue;
                }
                // Alone on its line and still too wide: it stays, overflowing.
            }
            m.penX[i] = pen;
            pen += advance;
            // Recording the break only after the last blank of a run keeps the whole run on the
            // old line.
            if (breaking && i + 1 < n) {
                const Kind next = m_items[i + 1].kind;
                if (next != Kind::Space && next != Kind::Tab) breakAt = i + 1;
            }
            ++i;
        }
        // Runs even for empty text or after a final line break, so there is at least one line, and
        // "a\n" yields two.
        close(n, pen);

        for (std::size_t l = 0; l < m.lines.size(); ++l) {
            Line& line = m.lines[l];
            if (line.begin == line.end) {
                // An empty line (empty text, or after a final break) takes the size in force where it starts.
                const int size = line.begin > 0 ? m.size[line.begin - 1] : baseSize;
                const FontStyle style = line.begin > 0 ? m_items[line.begin - 1].style : FontStyle::Normal;
                Include(line, Metrics(size, style));
            }
            // Every item counts, including tags and blanks, so one larger item raises the extent
            // of the whole line.
            for (std::size_t k = line.begin; k < line.end; ++k) {
                m.lineOf[k] = l;
                Include(line, Metrics(m.size[k], m_items[k].style));
            }
        }
        return m;
    }

private:
    static void Include(Line& line, const FontMetrics& metrics) {
        line.ascent = std::max(line.ascent, metrics.ascent);
        // Font metrics carry the descent as a negative number; the sign is flipped so that it can
        // be added as a height.
        line.descent = std::max(line.descent, -metrics.descent);
        line.lineGap = std::max(line.lineGap, metrics.lineGap);
    }

    const FontFace& m_face;
    const std::vector<Item>& m_items;
    bool m_kerning;
    std::map<std::pair<int, int>, FontMetrics> m_metrics;
};

// Distance from line k-1's baseline down to line k's.
float Pitch(const Line& previous, const Line& line, float lineSpacing) {
    // Uses the gap of the upper line. With descent 4, gap 2, ascent 16 and a spacing of 1.5, the
    // result is 33.
    return (previous.descent + previous.lineGap + line.ascent) * lineSpacing;
}

// Height from the first line's top to the bottom of line `last` (inclusive).
float BlockHeight(const std::vector<Line>& lines, std::size_t count, float lineSpacing) {
    // Covers the first `count` lines. Line spacing scales only the steps between baselines, not
    // the first ascent or the last descent: two lines of ascent 16, descent 4 and gap 2 at spacing
    // 1 give 16 + 22 + 4 = 42.
    if (count == 0) return 0.0f;
    float height = lines[0].ascent;
    for (std::size_t k = 1; k < count; ++k) height += Pitch(lines[k - 1], lines[k], lineSpacing);
    return height + lines[count - 1].descent;
}

// The width is tested even for wrapped text, since an item wider than the wrap width stays on its
// line and overflows.
bool Fits(const Measurement& m, const TextSettings& settings) {
    return m.WidestLine() <= settings.width + Epsilon &&
           BlockHeight(m.lines, m.lines.size(), settings.lineSpacing) <= settings.height + Epsilon;
}

int ClampSize(int size) { return std::clamp(size, 1, FontFace::MaxPixelSize); }

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// [SECTION] building the quads

void TextLayout::Build(std::string_view content, GlyphAtlas& atlas, const TextSettings& settings) {
    const FontFace& face = atlas.Face();
    const std::u32string text = Utf8::Decode(content);
    const std::vector<Item> items = MarkupParser(text, settings).Parse();
    Measurer measurer(face, items, settings.kerning);

    const float infinite = std::numeric_limits<float>::infinity();
    const bool wrap = settings.horizontalOverflow == HorizontalOverflow::Wrap;
    // A negative width counts as zero.
    const float wrapWidth = wrap ? std::max(settings.width, 0.0f) : infinite;
    const int fontSize = ClampSize(settings.fontSize);

    int size = fontSize;
    if (settings.bestFit) {
        // The two limits may be given in either order.
        int low = ClampSize(std::min(settings.bestFitMinSize, settings.bestFitMaxSize));
        int high = ClampSize(std::max(settings.bestFitMinSize, settings.bestFitMaxSize));
        // The smallest size is kept when no probe fits, so the text may still overflow.
        size = low;
        // Fitting is near enough monotonic in size for a bisection; each probe only measures, so the atlas never
        // fills with glyphs of sizes that are not kept.
        while (low <= high) {
            // `size` holds the largest probe that fitted. From 10..40, a fit at 25 moves the
            // search to 26..40, and a failure at 33 then narrows it to 26..32.
            const int middle = low + (high - low) / 2;
            if (Fits(measurer.Measure(middle, wrapWidth), settings)) size = middle, low = middle + 1;
            else high = middle - 1;
        }
    }

    const Measurement m = measurer.Measure(size, wrapWidth);
    // Preferred sizes are taken at the configured font size, not the best-fit one, so they do not
    // depend on the fitted result. The width ignores wrapping, while the height respects it.
    m_preferredWidth = measurer.Measure(fontSize, infinite).WidestLine();
    if (size == fontSize) {
        m_preferredHeight = BlockHeight(m.lines, m.lines.size(), settings.lineSpacing);
    } else {
        const Measurement base = measurer.Measure(fontSize, wrapWidth);
        m_preferredHeight = BlockHeight(base.lines, base.lines.size(), settings.lineSpacing);
    }
    m_fontSizeUsed = size;
    m_lineCount = static_cast<int>(m.lines.size());

    std::size_t visible = m.lines.size();
    if (settings.verticalOverflow == VerticalOverflow::Truncate) {
        visible = 0;
        // Truncation drops whole lines: with block heights of 20, 42 and 64 and a height of 45,
        // two lines remain. If even the first does not fit, nothing is drawn.
        while (visible < m.lines.size() &&
               BlockHeight(m.lines, visible + 1, settings.lineSpacing) <= settings.height + Epsilon)
            ++visible;
    }
    m_visibleLineCount = static_cast<int>(visible);

    const int anchor = static_cast<int>(settings.alignment);
    // Alignment values run row by row from the top left, three to a row: 5 gives row 1, column 2,
    // which is middle right.
    const int row = anchor / 3, column = anchor % 3;
    const float left = settings.originX, bottom = settings.originY;
    const float right = left + settings.width, top = bottom + settings.height;
    const float blockHeight = BlockHeight(m.lines, visible, settings.lineSpacing);
    // y points up, and only visible lines count towards the block. Centring a block of 40 between
    // 0 and 100 puts its top at 70.
    const float blockTop = row == 0 ? top : row == 1 ? (top + bottom + blockHeight) * 0.5f : bottom + blockHeight;

    // Hidden lines get positions too, because their items still produce vertices below.
    std::vector<float> baselines(m.lines.size()), starts(m.lines.size());
    for (std::size_t l = 0; l < m.lines.size(); ++l) {
        baselines[l] = l == 0 ? blockTop - m.lines[0].ascent
                              : baselines[l - 1] - Pitch(m.lines[l - 1], m.lines[l], settings.lineSpacing);
        const float width = m.lines[l].width;
        // A centred line wider than the rectangle sticks out equally on both sides.
        starts[l] = column == 0 ? left : column == 1 ? (left + right - width) * 0.5f : right - width;
    }

    // All visible glyphs go into a single request, because a rebuild of the page keeps only the
    // glyphs of the request that caused it.
    std::vector<GlyphKey> keys;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == Kind::Glyph && m.lineOf[i] < visible)
            keys.push_back({items[i].codePoint, m.size[i], items[i].style});
    }
    atlas.RequestGlyphs(keys);
    // Observers of a rebuild that request their own glyphs may push ours out again; one more request settles it.
    CharacterInfo probe;
    for (const GlyphKey& key : keys) {
        // Glyphs missing from the font are ignored here; they can never appear in the atlas and
        // would trigger a pointless second request.
        if (face.HasGlyph(key.codePoint, key.style) && !atlas.GetCharacterInfo(key.codePoint, probe, key.size, key.style)) {
            atlas.RequestGlyphs(keys);
            break;
        }
    }

    m_vertices.clear();
    // Item i owns vertices 4i to 4i + 3, whether or not it is drawn.
    m_vertices.reserve(items.size() * 4);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const std::size_t l = m.lineOf[i];
        const float pen = starts[l] + m.penX[i], baseline = baselines[l];
        CharacterInfo info;
        const bool drawn = item.kind == Kind::Glyph && l < visible &&
                           atlas.GetCharacterInfo(item.codePoint, info, m.size[i], item.style) &&
                           info.maxX > info.minX && info.maxY > info.minY;
        if (!drawn) {
            // An undrawn item collapses to a zero-area quad at its pen position, which keeps the
            // numbering intact and still records where the character stands.
            for (int corner = 0; corner < 4; ++corner) m_vertices.push_back({pen, baseline, 0.0f, 0.0f, item.color});
            continue;
        }
        const float x0 = pen + static_cast<float>(info.minX), x1 = pen + static_cast<float>(info.maxX);
        const float y0 = baseline + static_cast<float>(info.minY), y1 = baseline + static_cast<float>(info.maxY);
        // Corners go clockwise from the top left, with y up.
        m_vertices.push_back({x0, y1, info.uvTopLeft.u, info.uvTopLeft.v, item.color});
        m_vertices.push_back({x1, y1, info.uvTopRight.u, info.uvTopRight.v, item.color});
        m_vertices.push_back({x1, y0, info.uvBottomRight.u, info.uvBottomRight.v, item.color});
        m_vertices.push_back({x0, y0, info.uvBottomLeft.u, info.uvBottomLeft.v, item.color});
    }
    // Read after the last request, so that it names the page the coordinates above were taken
    // from; a different atlas version later means they are stale.
    m_atlasVersion = atlas.Version();
}

} // namespace engine::ui
