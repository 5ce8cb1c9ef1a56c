// Glyph atlas: what a requested glyph answers, where its texels land, and how a full page grows, rebuilds and
// tells its observers so that texts can ask again.

#include "TextTestSupport.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::ui {
namespace {

using testing::DefaultFace;

// Removes its observer when the test ends, also on a failed assertion, so later tests see a clean list.
class ScopedObserver {
public:
    // Registration is static and names no atlas, so a handler is told which page was rebuilt
    // through its argument.
    explicit ScopedObserver(GlyphAtlas::RebuiltHandler handler)
        : m_token(GlyphAtlas::AddAtlasRebuiltObserver(std::move(handler))) {}
    // The last test removes two tokens by hand before this runs, so removal has to tolerate a
    // token that is already gone. Observers are declared after the locals they capture and so are
    // destroyed before them.
    ~ScopedObserver() { GlyphAtlas::RemoveAtlasRebuiltObserver(m_token); }
    GlyphAtlas::ObserverToken Token() const { return m_token; }

private:
    GlyphAtlas::ObserverToken m_token;
};

// Checks that the texels under the glyph's texture corners are exactly its rasterised coverage, top row at the
// top corner (the page stores rows bottom first).
void ExpectTexelsMatchGlyph(const GlyphAtlas& atlas, char32_t codePoint, int size, FontStyle style) {
    // A failed ASSERT in here leaves only this helper; the calling test carries on with its next
    // glyph.
    CharacterInfo info;
    ASSERT_TRUE(atlas.GetCharacterInfo(codePoint, info, size, style));
    GlyphBitmap bitmap;
    ASSERT_TRUE(atlas.Face().RasterizeGlyph(codePoint, size, style, bitmap));
    ASSERT_EQ(info.minX, bitmap.left);
    ASSERT_EQ(info.maxY, bitmap.top);
    // The maximum edges are exclusive: a box from 2 to 12 is 10 pixels wide, with no extra one to
    // add.
    ASSERT_EQ(info.maxX - info.minX, bitmap.width);
    ASSERT_EQ(info.maxY - info.minY, bitmap.height);
    EXPECT_FLOAT_EQ(info.advance, bitmap.advance);

    // Corners are fractions of the page, so 0.28125 on a page 32 wide is column 9. Rounding
    // matters because a product that lands just under 9 would truncate to 8.
    const int x0 = static_cast<int>(std::lround(info.uvBottomLeft.u * static_cast<float>(atlas.Width())));
    const int y0 = static_cast<int>(std::lround(info.uvBottomLeft.v * static_cast<float>(atlas.Height())));
    const int x1 = static_cast<int>(std::lround(info.uvTopRight.u * static_cast<float>(atlas.Width())));
    const int y1 = static_cast<int>(std::lround(info.uvTopRight.v * static_cast<float>(atlas.Height())));
    // The texture box must match the bitmap texel for texel, with no padding counted in.
    ASSERT_EQ(x1 - x0, bitmap.width);
    ASSERT_EQ(y1 - y0, bitmap.height);
    // The remaining two corners must complete an upright rectangle, so the glyph is stored neither
    // rotated nor mirrored.
    EXPECT_FLOAT_EQ(info.uvTopLeft.u, info.uvBottomLeft.u);
    EXPECT_FLOAT_EQ(info.uvTopLeft.v, info.uvTopRight.v);
    EXPECT_FLOAT_EQ(info.uvBottomRight.u, info.uvTopRight.u);
    EXPECT_FLOAT_EQ(info.uvBottomRight.v, info.uvBottomLeft.v);
    // Differences are counted so that a misplaced glyph gives one failure instead of one for every
    // texel.
    int mismatches = 0;
    for (int row = 0; row < bitmap.height; ++row) {
        for (int x = 0; x < bitmap.width; ++x) {
            // With y0 = 4 and y1 = 10, bitmap row 0 reads page row 9 and row 5 reads page row 4.
            // The page is stepped by its own width, the coverage by the bitmap's.
            const std::uint8_t texel =
                atlas.Pixels()[static_cast<std::size_t>(y1 - 1 - row) * atlas.Width() + static_cast<std::size_t>(x0 + x)];
            if (texel != bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + x]) ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0) << "glyph U+" << static_cast<unsigned>(codePoint) << " at size " << size;
}

TEST(GlyphAtlasGrowth, RequestedGlyphsAnswerTheirBoxAndTexels) {
    ASSERT_TRUE(DefaultFace().IsLoaded());
    GlyphAtlas atlas(DefaultFace());
    atlas.RequestCharacters("Ag*", 32, FontStyle::Normal);
    // The same letter at another size and style must get its own entry and leave the 32 pixel one
    // in place.
    atlas.RequestCharacters("A", 20, FontStyle::Bold);
    for (char32_t c : {U'A', U'g', U'*'}) ExpectTexelsMatchGlyph(atlas, c, 32, FontStyle::Normal);
    ExpectTexelsMatchGlyph(atlas, U'A', 20, FontStyle::Bold);

    CharacterInfo g;
    ASSERT_TRUE(atlas.GetCharacterInfo(U'g', g, 32, FontStyle::Normal));
    EXPECT_LT(g.minY, 0) << "a descender reaches below the baseline";
    EXPECT_GT(g.maxY, 0);
}

TEST(GlyphAtlasGrowth, UnrequestedMissingAndOutOfRangeGlyphsAnswerFalse) {
    GlyphAtlas atlas(DefaultFace());
    atlas.RequestCharacters("a\xee\x80\x80", 24, FontStyle::Normal); // 'a' and U+E000, which DejaVu lacks
    // Sizes outside the accepted range are ignored: the request reports nothing and adds no glyph.
    atlas.RequestCharacters("a", 0, FontStyle::Normal);
    atlas.RequestCharacters("a", 5000, FontStyle::Normal);

    struct Case {
        char32_t codePoint;
        int size;
        FontStyle style;
        bool expected;
    };
    // Each failing case differs from the one that succeeds in a single field, so code point, size
    // and style all have to take part in the lookup.
    const Case cases[] = {
        {U'a', 24, FontStyle::Normal, true},     {U'a', 25, FontStyle::Normal, false},
        {U'a', 24, FontStyle::Italic, false},    {U'b', 24, FontStyle::Normal, false},
        {0xE000, 24, FontStyle::Normal, false},  {U'a', 0, FontStyle::Normal, false},
        {U'a', 5000, FontStyle::Normal, false},
    };
    for (const Case& c : cases) {
        CharacterInfo info;
        // A marker that shows whether a failed lookup wrote to the caller's info.
        info.advance = -1.0f;
        EXPECT_EQ(atlas.GetCharacterInfo(c.codePoint, info, c.size, c.style), c.expected)
            << "U+" << static_cast<unsigned>(c.codePoint) << " size " << c.size;
        if (!c.expected) {
            EXPECT_EQ(info.advance, -1.0f) << "a failed lookup leaves the info alone";
        }
    }
    // Only 'a' at size 24 is stored; the missing glyph and the refused sizes leave no entry
    // behind.
    EXPECT_EQ(atlas.GlyphCount(), 1);
}

TEST(GlyphAtlasGrowth, BlankHasAnAdvanceButNoBox) {
    GlyphAtlas atlas(DefaultFace());
    atlas.RequestCharacters(" ", 30, FontStyle::Normal);
    CharacterInfo info;
    ASSERT_TRUE(atlas.GetCharacterInfo(U' ', info, 30, FontStyle::Normal));
    EXPECT_FLOAT_EQ(info.advance, DefaultFace().Advance(U' ', 30));
    EXPECT_GT(info.advance, 0.0f);
    // Equal edges give a quad without area, so a blank moves the pen and draws nothing.
    EXPECT_EQ(info.minX, info.maxX);
    EXPECT_EQ(info.minY, info.maxY);
}

TEST(GlyphAtlasGrowth, DirtyOnlyWhenTexelsChange) {
    GlyphAtlas atlas(DefaultFace());
    EXPECT_TRUE(atlas.IsDirty()) << "a new page has never been uploaded";
    atlas.RequestCharacters("abc", 18, FontStyle::Normal);
    // Clears the flag left by the new page and the first glyphs; otherwise the checks below could
    // not tell old changes from new ones.
    atlas.ClearDirty();
    // The same letters in another order test that glyphs are looked up one by one, not by the
    // whole string.
    atlas.RequestCharacters("cab", 18, FontStyle::Normal);
    atlas.RequestCharacters("   ", 18, FontStyle::Normal);
    EXPECT_FALSE(atlas.IsDirty()) << "glyphs already present and blanks add no texels";
    atlas.RequestCharacters("d", 18, FontStyle::Normal);
    EXPECT_TRUE(atlas.IsDirty());
}

TEST(GlyphAtlasGrowth, FullPageDoublesKeepingItsGlyphsAndNotifies) {
    // Starts at 32 texels a side and may grow to 512, so there is room for several doublings.
    GlyphAtlas atlas(DefaultFace(), 32, 512);
    std::vector<const GlyphAtlas*> notified;
    ScopedObserver observer([&](GlyphAtlas& a) { notified.push_back(&a); });

    atlas.RequestCharacters("ab", 16, FontStyle::Normal);
    // Both letters must fit the first page, otherwise the check for no notice would have nothing
    // to show.
    ASSERT_EQ(atlas.Width(), 32);
    EXPECT_EQ(atlas.Version(), 0u);
    EXPECT_TRUE(notified.empty()) << "adding glyphs to a page with room is no rebuild";

    const std::string many = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    atlas.RequestCharacters(many, 24, FontStyle::Normal);
    EXPECT_GT(atlas.Width(), 32);
    EXPECT_EQ(atlas.Width(), atlas.Height());
    // A power of two shares no bits with the number below it: 64 & 63 is 0, while 96 & 95 is 64.
    EXPECT_EQ(atlas.Width() & (atlas.Width() - 1), 0) << "pages double";
    EXPECT_GT(atlas.Version(), 0u);
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(notified.size(), 1u) << "one notice once the request is complete, however many doublings";
    EXPECT_EQ(notified[0], &atlas);

    // Glyphs from before the growth are still there, with coordinates re-expressed for the larger page.
    ExpectTexelsMatchGlyph(atlas, U'a', 16, FontStyle::Normal);
    ExpectTexelsMatchGlyph(atlas, U'b', 16, FontStyle::Normal);
    for (char c : many) ExpectTexelsMatchGlyph(atlas, static_cast<char32_t>(c), 24, FontStyle::Normal);
    // 2 + 36 = 38 glyphs: growing neither drops an entry nor stores one twice.
    EXPECT_EQ(atlas.GlyphCount(), 2 + static_cast<int>(many.size()));
}

TEST(GlyphAtlasGrowth, FullPageAtMaximumIsClearedAndRefilledWithTheOverflowingRequest) {
    GlyphAtlas atlas(DefaultFace(), 64, 128);
    const std::string first = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    atlas.RequestCharacters(first, 28, FontStyle::Normal);
    // The page has to be at its maximum already, so that the next overflow cannot be met by
    // doubling.
    ASSERT_EQ(atlas.Width(), 128);
    // Taken after the first request, whose growth from 64 to 128 had already raised the version.
    const std::uint32_t before = atlas.Version();
    int notices = 0;
    ScopedObserver observer([&](GlyphAtlas&) { ++notices; });

    const std::string second = "abcdefghijklmnopqrstuvwxyz";
    atlas.RequestCharacters(second, 28, FontStyle::Normal);

    EXPECT_EQ(atlas.Width(), 128) << "the maximum is never exceeded";
    EXPECT_GT(atlas.Version(), before);
    EXPECT_EQ(notices, 1);
    for (char c : second) ExpectTexelsMatchGlyph(atlas, static_cast<char32_t>(c), 28, FontStyle::Normal);
    int survivors = 0;
    CharacterInfo info;
    // Each lookup adds 1 when found. The two alphabets share no code point, so a hit could only be
    // a leftover from before the rebuild.
    for (char c : first) survivors += atlas.GetCharacterInfo(static_cast<char32_t>(c), info, 28, FontStyle::Normal);
    EXPECT_EQ(survivors, 0) << "the rebuild keeps only the glyphs asked for since";
}

TEST(GlyphAtlasGrowth, ObserversThatAskAgainDuringTheNoticeGetTheirGlyphsBack) {
    GlyphAtlas atlas(DefaultFace(), 64, 128);
    const std::string shown = "Score 0123";
    atlas.RequestCharacters(shown, 20, FontStyle::Normal);
    int notices = 0;
    // Plays the part of a text on screen, asking for its characters again from inside the notice,
    // so requests must work while observers are being called.
    ScopedObserver text([&](GlyphAtlas& a) {
        ++notices;
        // This request can itself overflow the page and cause another notice, which is why the
        // count below is a minimum.
        a.RequestCharacters(shown, 20, FontStyle::Normal);
    });

    atlas.RequestCharacters("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 30, FontStyle::Bold); // junk nobody shows any more
    atlas.RequestCharacters("abcdefghijklmnopqrstuvwxyz", 28, FontStyle::Normal);

    EXPECT_GE(notices, 1);
    CharacterInfo junk;
    // Without this check the test could pass with no eviction at all, simply because the shown
    // glyphs had stayed on the page.
    EXPECT_FALSE(atlas.GetCharacterInfo(U'Z', junk, 30, FontStyle::Bold)) << "the last request did rebuild the page";
    // The blank of the shown string is left out, as it has no texels to compare.
    for (char c : std::string("Score0123")) ExpectTexelsMatchGlyph(atlas, static_cast<char32_t>(c), 20, FontStyle::Normal);
    for (char c : std::string("abcdefghijklmnopqrstuvwxyz"))
        ExpectTexelsMatchGlyph(atlas, static_cast<char32_t>(c), 28, FontStyle::Normal);
}

TEST(GlyphAtlasGrowth, TextsThatCannotShareOnePageStopAfterBoundedRebuilds) {
    // Starting size and maximum are equal, so the page cannot grow and an overflow can only clear
    // and refill it.
    GlyphAtlas atlas(DefaultFace(), 64, 64);
    // Must be in place before the request, since the message is logged while the rebuilds run.
    Log::Capture capture;
    // Each observer alone fills the page; each rebuild evicts the other's glyphs, so without a bound the notices
    // would never end.
    ScopedObserver left([](GlyphAtlas& a) {
        a.RequestCharacters("ABCDEFGHIJKL", 26, FontStyle::Normal);
    });
    ScopedObserver right([](GlyphAtlas& a) {
        a.RequestCharacters("MNOPQRSTUVWX", 26, FontStyle::Normal);
    });
    // That this call returns at all is the main result: the two observers would otherwise keep
    // setting each other off. The log message shows that the limit was reached.
    atlas.RequestCharacters("abcdefghijklmnop", 26, FontStyle::Normal);
    EXPECT_TRUE(capture.Contains("glyph atlas: rebuilt"));
    EXPECT_EQ(atlas.Width(), 64);
}

TEST(GlyphAtlasGrowth, RemovedObserversAreNotCalledEvenMidNotice) {
    GlyphAtlas atlas(DefaultFace(), 16, 256);
    std::vector<std::string> calls;
    // Declared ahead of the observers and captured by reference, because the first handler needs a
    // token that exists only once the second is registered.
    GlyphAtlas::ObserverToken second = 0;
    ScopedObserver first([&](GlyphAtlas&) {
        calls.push_back("first");
        // The second observer is still waiting its turn in the same notice, so calling from a list
        // copied beforehand, without checking it again, would still reach it.
        GlyphAtlas::RemoveAtlasRebuiltObserver(second); // e.g. a text destroyed by the first observer
    });
    ScopedObserver secondObserver([&](GlyphAtlas&) { calls.push_back("second"); });
    // Has to be set before the request below, or the first handler would remove token 0 and the
    // second would still be called.
    second = secondObserver.Token();
    ScopedObserver removedEarly([&](GlyphAtlas&) { calls.push_back("removed"); });
    GlyphAtlas::RemoveAtlasRebuiltObserver(removedEarly.Token());

    atlas.RequestCharacters("ABCDEFGH", 24, FontStyle::Normal);
    // Confirms that a rebuild took place, so that a wrong call list points to the notice and not
    // to a page that had room.
    ASSERT_GT(atlas.Version(), 0u);
    // The exact list also fixes the order and the count: the first observer is called once, before
    // the second could be.
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

} // namespace
} // namespace engine::ui
