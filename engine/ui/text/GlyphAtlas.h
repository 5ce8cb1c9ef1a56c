#pragma once
/// The glyph texture of one font, on the CPU. Glyphs are added on request at any size and style and packed into a
/// single-channel (8-bit coverage, R8) page; the GPU side uploads `Pixels()` whenever `IsDirty()` and samples it
/// with a (1, 1, 1, R) swizzle so that vertex colour times texture gives tinted text. Rows run bottom first, as
/// textures are addressed, so v = row / height.
///
/// A page that cannot take a new glyph doubles (to the maximum, 4096 by default), keeping what it holds; a page at
/// the maximum is cleared and refilled with the glyphs of the request that overflowed it. Either way every earlier
/// texture coordinate is stale: `Version()` moves on and the static AtlasRebuilt observers run once the request
/// is complete, so that each text on the font can dirty itself and ask again for its own characters.

#include "engine/ui/text/FontFace.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::ui {

struct TexCoord {
    float u = 0.0f;
    float v = 0.0f;
};

/// What a text needs to place one glyph: pixels relative to the pen on the baseline (y up) and its texture corners.
/// A blank (space) has an advance and an empty box, with all four corners at (0, 0).
struct CharacterInfo {
    char32_t codePoint = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    float advance = 0.0f;
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
    TexCoord uvBottomLeft;
    TexCoord uvBottomRight;
    TexCoord uvTopRight;
    TexCoord uvTopLeft;
};

/// One glyph to put into the atlas.
struct GlyphKey {
    char32_t codePoint = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
};

class GlyphAtlas {
public:
    using RebuiltHandler = std::function<void(GlyphAtlas&)>;
    using ObserverToken = std::uint64_t;

    static constexpr int DefaultInitialSize = 256;
    static constexpr int DefaultMaxSize = 4096;
    /// Empty texels kept around each glyph so that filtering never picks up a neighbour.
    static constexpr int Padding = 1;

    /// An atlas over `face`, which must outlive it. Sizes are clamped to 16..4096 with initial <= max.
    explicit GlyphAtlas(const FontFace& face, int initialSize = DefaultInitialSize, int maxSize = DefaultMaxSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The face the glyphs are rasterised from (and the layout takes its metrics from).
    const FontFace& Face() const { return *m_face; }

    /// Makes sure every code point of the UTF-8 `text` is in the atlas at `size` and `style`. Sizes outside
    /// 1..1024 and glyphs the font lacks are skipped; may grow or rebuild the page (see the file comment).
    void RequestCharacters(std::string_view text, int size, FontStyle style);
    /// As RequestCharacters for a mixed list; a rebuild keeps the whole list, which one text's runs need.
    void RequestGlyphs(std::span<const GlyphKey> glyphs);

    /// Fills `info` for a requested glyph; false (info unchanged) when it was never requested, was dropped by a
    /// rebuild, is missing from the font or did not fit.
    bool GetCharacterInfo(char32_t codePoint, CharacterInfo& info, int size, FontStyle style) const;

    /// Coverage texels, Width() x Height(), bottom row first.
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }
    /// Page width in texels; pages are square and only grow.
    int Width() const { return m_width; }
    /// Page height in texels.
    int Height() const { return m_height; }
    /// The size at which a full page is rebuilt instead of doubled.
    int MaxSize() const { return m_maxSize; }
    /// Count of glyphs present (blanks included).
    int GlyphCount() const;
    /// Moves on at every growth and rebuild: coordinates read under another version are stale.
    std::uint32_t Version() const { return m_version; }

    /// True when the texels changed since the last ClearDirty (new glyphs, growth, rebuild).
    bool IsDirty() const { return m_dirty; }
    /// Called by the uploader once the texels are on the GPU.
    void ClearDirty() { m_dirty = false; }

    /// Adds an observer of growth and rebuilds of any atlas (it may request glyphs again at once); returns the token
    /// to remove it with.
    static ObserverToken AddAtlasRebuiltObserver(RebuiltHandler handler);
    /// Removes an observer; one removed while observers run is not called afterwards. Unknown tokens are ignored.
    static void RemoveAtlasRebuiltObserver(ObserverToken token);

private:
    struct Entry {
        bool present = false;
        int x = 0, y = 0, width = 0, height = 0; // texel rect, y from the bottom row
        int left = 0, top = 0;
        float advance = 0.0f;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        int cursor = 0;
    };
    enum class Placement { Placed, NeedsSpace, Failed };

    static std::uint64_t KeyOf(char32_t codePoint, int size, FontStyle style);
    Placement Insert(const GlyphKey& glyph);
    bool Allocate(int width, int height, int& x, int& y);
    bool Grow();
    void Clear();
    void NotifyRebuilt();

    const FontFace* m_face;
    int m_maxSize;
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
    std::vector<Shelf> m_shelves;
    std::unordered_map<std::uint64_t, Entry> m_entries;
    std::uint32_t m_version = 0;
    bool m_dirty = true;
    int m_notifyDepth = 0;
    bool m_notifyPending = false;
};

} // namespace engine::ui
