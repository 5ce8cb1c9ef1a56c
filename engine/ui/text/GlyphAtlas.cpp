/*
 * Packs rasterised glyphs into one growing coverage page and answers where each sits on it.
 * RequestGlyphs passes each glyph to Insert, which rasterises it through the font face, finds room
 * with Allocate and calls Grow when there is none; at the largest size the page is cleared and the
 * request starts over. Growing or clearing makes earlier texture coordinates stale, so observers
 * are told once the request is finished. The observer list is shared by all atlases, so a handler
 * must check which one it is given.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/core/Log.h"
#include "engine/ui/text/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace engine::ui {

namespace {

struct Observer {
    GlyphAtlas::ObserverToken token;
    GlyphAtlas::RebuiltHandler handler;
};

std::vector<Observer>& Observers() {
    static std::vector<Observer> observers;
    return observers;
}

GlyphAtlas::ObserverToken g_nextToken = 1;

// Observers that ask for glyphs again may overflow the page again; after this many rounds the atlas stops
// announcing, since the texts on it cannot all fit at once anyway.
constexpr int MaxNotifyRounds = 8;

constexpr int MinPageSize = 16;

std::string Hex(char32_t codePoint) {
    char text[16];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(codePoint));
    return text;
}

} // namespace

// Keeps a pointer to the face, which must therefore outlive the atlas. The page starts square, its
// side held between MinPageSize and the clamped maximum.
GlyphAtlas::GlyphAtlas(const FontFace& face, int initialSize, int maxSize)
    : m_face(&face),
      m_maxSize(std::clamp(maxSize, MinPageSize, DefaultMaxSize)),
      m_width(std::clamp(initialSize, MinPageSize, m_maxSize)),
      m_height(m_width),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0) {}

GlyphAtlas::~GlyphAtlas() = default;

std::uint64_t GlyphAtlas::KeyOf(char32_t codePoint, int size, FontStyle style) {
    // Code point from bit 16 up, size in 14 bits, style in the low two: U+0041 at size 24 in bold
    // (1) gives 0x410061.
    return (std::uint64_t{codePoint} << 16) | (static_cast<std::uint64_t>(size & 0x3FFF) << 2) |
           static_cast<std::uint64_t>(style);
}

void GlyphAtlas::RequestCharacters(std::string_view text, int size, FontStyle style) {
    const std::u32string codePoints = Utf8::Decode(text);
    std::vector<GlyphKey> glyphs;
    glyphs.reserve(codePoints.size());
    for (char32_t c : codePoints) glyphs.push_back({c, size, style});
    RequestGlyphs(glyphs);
}

void GlyphAtlas::RequestGlyphs(std::span<const GlyphKey> glyphs) {
    bool rebuilt = false;
    int leftOut = 0;
    const GlyphKey* firstLeftOut = nullptr;
    std::size_t i = 0;
    while (i < glyphs.size()) {
        const Placement placement = Insert(glyphs[i]);
        if (placement == Placement::NeedsSpace) {
            if (!rebuilt) {
                // Start over on an empty page with this request alone: it is what the caller is about to draw.
                rebuilt = true;
                Clear();
                i = 0;
                continue;
            }
            // Only the first shortage clears the page. A later one leaves the glyph out and goes
            // on, since a smaller one may still fit; it gets no entry, so the next request tries
            // it again.
            if (leftOut++ == 0) firstLeftOut = &glyphs[i];
        }
        ++i;
    }
    if (leftOut > 0) {
        Log::Warning("glyph atlas: full at " + std::to_string(m_width) + " x " + std::to_string(m_height) + "; " +
                     std::to_string(leftOut) + " glyph(s) left out, first U+" + Hex(firstLeftOut->codePoint) +
                     " at size " + std::to_string(firstLeftOut->size));
    }
    // Comes last so that observers see the finished page; it returns at once if the page neither
    // grew nor was cleared.
    NotifyRebuilt();
}

GlyphAtlas::Placement GlyphAtlas::Insert(const GlyphKey& glyph) {
    const std::uint64_t key = KeyOf(glyph.codePoint, glyph.size, glyph.style);
    if (m_entries.contains(key)) return Placement::Placed;

    GlyphBitmap bitmap;
    if (glyph.size < 1 || glyph.size > FontFace::MaxPixelSize ||
        !m_face->RasterizeGlyph(glyph.codePoint, glyph.size, glyph.style, bitmap)) {
        // Remembered as absent so that a text showing a glyph the font lacks does not rasterise it every layout.
        m_entries.emplace(key, Entry{});
        return Placement::Placed;
    }
    Entry entry;
    entry.present = true;
    entry.advance = bitmap.advance;
    entry.left = bitmap.left;
    entry.top = bitmap.top;
    // A blank takes no room on the page but is marked present, so its advance can be looked up.
    if (bitmap.width == 0 || bitmap.height == 0) {
        m_entries.emplace(key, entry);
        return Placement::Placed;
    }
    // Checked before allocating, because neither growing nor clearing could make it fit. The
    // absent entry keeps the warning from repeating until the page is cleared.
    if (bitmap.width + 2 * Padding > m_maxSize || bitmap.height + 2 * Padding > m_maxSize) {
        Log::Warning("glyph atlas: a glyph of size " + std::to_string(glyph.size) + " is larger than a page");
        m_entries.emplace(key, Entry{});
        return Placement::Failed;
    }
    int x = 0, y = 0;
    // Each failure enlarges the page, which also lengthens the shelves already open.
    while (!Allocate(bitmap.width, bitmap.height, x, y)) {
        if (!Grow()) return Placement::NeedsSpace;
    }
    for (int row = 0; row < bitmap.height; ++row) {
        // Bitmap rows run top first, page rows bottom first.
        const std::uint8_t* src = bitmap.coverage.data() + static_cast<std::size_t>(row) * bitmap.width;
        // Worked out after the loop above, as Grow replaces both the pixels and the width. With y
        // 10 and height 3, bitmap row 0 lands on page row 12 and row 2 on page row 10.
        std::uint8_t* dst = m_pixels.data() +
                            static_cast<std::size_t>(y + bitmap.height - 1 - row) * static_cast<std::size_t>(m_width) +
                            static_cast<std::size_t>(x);
        std::memcpy(dst, src, static_cast<std::size_t>(bitmap.width));
    }
    entry.x = x;
    entry.y = y;
    entry.width = bitmap.width;
    entry.height = bitmap.height;
    m_entries.emplace(key, entry);
    m_dirty = true;
    return Placement::Placed;
}

bool GlyphAtlas::Allocate(int width, int height, int& x, int& y) {
    Shelf* best = nullptr;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height < height || shelf.cursor + width + Padding > m_width) continue;
        // The lowest shelf that fits wins; at equal heights the earlier one stays.
        if (best == nullptr || shelf.height < best->height) best = &shelf;
    }
    const int nextY = m_shelves.empty() ? Padding : m_shelves.back().y + m_shelves.back().height + Padding;
    // Shelves are a little taller than the glyph that opens them, so that the other letters of its size share it.
    const int shelfHeight = std::min((height + 7) / 8 * 8, m_height - Padding - nextY);
    // A height of 13 opens a shelf of 16. Near the top of the page the limit can make the shelf
    // lower than the glyph, and then none is opened.
    const bool canOpen = shelfHeight >= height && Padding + width + Padding <= m_width;
    // A shelf over twice the glyph's height is used only when no new one can open: a 10-pixel
    // glyph accepts a shelf of 20 but prefers a new one to a shelf of 40.
    if (best != nullptr && (best->height <= 2 * height || !canOpen)) {
        x = best->cursor;
        y = best->y;
        best->cursor += width + Padding;
        return true;
    }
    if (!canOpen) return false;
    m_shelves.push_back({nextY, shelfHeight, Padding + width + Padding});
    x = Padding;
    y = nextY;
    return true;
}

bool GlyphAtlas::Grow() {
    if (m_width >= m_maxSize && m_height >= m_maxSize) return false;
    const int width = std::min(m_width * 2, m_maxSize);
    const int height = std::min(m_height * 2, m_maxSize);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // Rows count from the bottom, so the old page keeps its texel positions in the lower-left of the new one.
    for (int row = 0; row < m_height; ++row) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width),
                    m_pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(m_width),
                    static_cast<std::size_t>(m_width));
    }
    m_pixels = std::move(pixels);
    m_width = width;
    m_height = height;
    // Texels stay put, but coordinates are divided by the page size, so u 0.25 at width 256
    // becomes 0.125 at 512.
    ++m_version;
    m_dirty = true;
    m_notifyPending = true;
    return true;
}

void GlyphAtlas::Clear() {
    std::fill(m_pixels.begin(), m_pixels.end(), std::uint8_t{0});
    m_shelves.clear();
    // Absent marks go as well, so a missing glyph is tried once more after a clear. The page keeps
    // its size.
    m_entries.clear();
    ++m_version;
    m_dirty = true;
    m_notifyPending = true;
}

void GlyphAtlas::NotifyRebuilt() {
    // Observers usually request glyphs again, which lands here re-entrantly; the outermost call does the rounds.
    if (!m_notifyPending || m_notifyDepth > 0) return;
    ++m_notifyDepth;
    for (int round = 0; m_notifyPending && round < MaxNotifyRounds; ++round) {
        // Lowered before the handlers run, so a rebuild they cause raises it again and earns
        // another round.
        m_notifyPending = false;
        std::vector<ObserverToken> tokens;
        // Handlers may add or remove observers, so the round walks a snapshot of tokens and finds
        // each one afresh. One removed meanwhile is skipped, and one added waits for a further
        // round.
        for (const Observer& observer : Observers()) tokens.push_back(observer.token);
        for (ObserverToken token : tokens) {
            auto& observers = Observers();
            auto it = std::find_if(observers.begin(), observers.end(),
                                   [&](const Observer& observer) { return observer.token == token; });
            if (it == observers.end()) continue;
            RebuiltHandler handler = it->handler; // the observer may remove itself while it runs
            handler(*this);
        }
    }
    if (m_notifyPending) {
        Log::Warning("glyph atlas: rebuilt " + std::to_string(MaxNotifyRounds) +
                     " times in a row; the texts on this font do not fit one page");
        m_notifyPending = false;
    }
    --m_notifyDepth;
}

bool GlyphAtlas::GetCharacterInfo(char32_t codePoint, CharacterInfo& info, int size, FontStyle style) const {
    if (size < 1 || size > FontFace::MaxPixelSize) return false;
    const auto it = m_entries.find(KeyOf(codePoint, size, style));
    if (it == m_entries.end() || !it->second.present) return false;
    const Entry& e = it->second;
    CharacterInfo result;
    result.codePoint = codePoint;
    result.size = size;
    result.style = style;
    result.advance = e.advance;
    if (e.width > 0 && e.height > 0) {
        result.minX = e.left;
        result.maxX = e.left + e.width;
        result.maxY = e.top;
        // Pixels relative to the pen on the baseline: top 12 and height 13 reach down to -1.
        result.minY = e.top - e.height;
        const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
        const float u0 = static_cast<float>(e.x) / w, u1 = static_cast<float>(e.x + e.width) / w;
        const float v0 = static_cast<float>(e.y) / h, v1 = static_cast<float>(e.y + e.height) / h;
        result.uvBottomLeft = {u0, v0};
        result.uvBottomRight = {u1, v0};
        result.uvTopRight = {u1, v1};
        result.uvTopLeft = {u0, v1};
    }
    info = result;
    return true;
}

int GlyphAtlas::GlyphCount() const {
    // Blanks count; glyphs marked absent do not.
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [](const auto& pair) { return pair.second.present; }));
}

GlyphAtlas::ObserverToken GlyphAtlas::AddAtlasRebuiltObserver(RebuiltHandler handler) {
    const ObserverToken token = g_nextToken++;
    Observers().push_back({token, std::move(handler)});
    return token;
}

void GlyphAtlas::RemoveAtlasRebuiltObserver(ObserverToken token) {
    auto& observers = Observers();
    observers.erase(std::remove_if(observers.begin(), observers.end(),
                                   [&](const Observer& observer) { return observer.token == token; }),
                    observers.end());
}

} // namespace engine::ui
