// Text quads: one quad per code point whatever the character, vertices top-left, top-right, bottom-right,
// bottom-left, glyph boxes and texture corners taken from the atlas, empty quads on the pen.

#include "TextTestSupport.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using testing::AdvanceOf;
using testing::DefaultFace;
using testing::DrawnMask;
using testing::IsEmptyQuad;
using testing::PenOf;

// Builds small texts and compares their vertices one by one with the glyph boxes, texture corners
// and advances that the atlas and the font report. A code point always gets four vertices, and one
// with nothing to draw has all four on the pen, so quad indices can be counted straight from the
// content. Expected positions are found by walking a pen from originX and adding each advance.
// GetCharacterInfo is called after Build, which is what brings the glyphs into the atlas.
TextSettings Roomy(int size = 24) {
    TextSettings s;
    s.fontSize = size;
    s.width = 1000.0f;
    s.height = 500.0f;
    return s;
}

TEST(TextQuads, OneQuadPerCodePointOfTheContent) {
    ASSERT_TRUE(DefaultFace().IsLoaded());
    struct Case {
        const char* content;
        int codePoints;
        const char* drawn;
    };
    // A carriage return and a line feed each count, so "a\r\nb" has four quads. The stray byte's
    // literal is split because a hex escape would otherwise take the following "b" as another
    // digit. In the last case the letters are quads 3, 9 and 22, with 11 quads for "<color=red>"
    // between the break and "z".
    const Case cases[] = {
        {"", 0, ""},
        {"a", 1, "1"},
        {"a b", 3, "101"},
        {"a\nb", 3, "101"},
        {"a\r\nb", 4, "1001"},
        {"\n\n", 2, "00"},
        {"h\xc3\xa9llo", 5, "11111"},        // two-byte é
        {"\xe2\x86\x92x", 2, "11"},          // three-byte arrow
        {"\xf0\x9f\x98\x80!", 2, "11"},      // four-byte emoji
        {"\xea\xb0\x80!", 2, "01"},          // a Hangul syllable DejaVu lacks: empty, still counted
        {"a\xff" "b", 3, "111"},             // a stray byte decodes as U+FFFD, which DejaVu draws
        {"<b>x</b>", 8, "00010000"},          // markup is counted, not drawn
        {"<b>x</b> y\n<color=red>z</color>", 31, "0001000001000000000000100000000"},
    };
    // The cases share one atlas, so glyphs left by earlier texts must not change the quads of
    // later ones.
    GlyphAtlas atlas(DefaultFace());
    for (const Case& c : cases) {
        TextLayout layout;
        layout.Build(c.content, atlas, Roomy());
        EXPECT_EQ(layout.QuadCount(), c.codePoints) << c.content;
        EXPECT_EQ(layout.Vertices().size(), static_cast<std::size_t>(c.codePoints) * 4) << c.content;
        EXPECT_EQ(DrawnMask(layout), c.drawn) << c.content;
    }
}

TEST(TextQuads, VerticesRunTopLeftTopRightBottomRightBottomLeftOverTheGlyphBox) {
    GlyphAtlas atlas(DefaultFace());
    TextLayout layout;
    const TextSettings settings = Roomy(30);
    layout.Build("Ag", atlas, settings);
    ASSERT_EQ(layout.QuadCount(), 2);
    float pen = settings.originX;
    for (int q = 0; q < 2; ++q) {
        const char32_t c = q == 0 ? U'A' : U'g';
        CharacterInfo info;
        ASSERT_TRUE(atlas.GetCharacterInfo(c, info, 30, FontStyle::Normal));
        const TextVertex* v = &layout.Vertices()[static_cast<std::size_t>(q) * 4];
        // The baseline is measured on "A" for both letters, so "g" is checked against its
        // neighbour's baseline and not against its own box.
        const float baseline = PenOf(layout, atlas, 0, U'A', 30).baseline;

        // The box offsets are relative to the pen: minX and maxX from its x, minY and maxY from
        // the baseline with y pointing up. A letter with a descender therefore has a negative
        // minY.
        EXPECT_FLOAT_EQ(v[0].x, pen + static_cast<float>(info.minX));
        EXPECT_FLOAT_EQ(v[0].y, baseline + static_cast<float>(info.maxY));
        EXPECT_FLOAT_EQ(v[1].x, pen + static_cast<float>(info.maxX));
        EXPECT_FLOAT_EQ(v[1].y, baseline + static_cast<float>(info.maxY));
        EXPECT_FLOAT_EQ(v[2].x, pen + static_cast<float>(info.maxX));
        EXPECT_FLOAT_EQ(v[2].y, baseline + static_cast<float>(info.minY));
        EXPECT_FLOAT_EQ(v[3].x, pen + static_cast<float>(info.minX));
        EXPECT_FLOAT_EQ(v[3].y, baseline + static_cast<float>(info.minY));

        // The corners are listed in vertex order. Swapping two of them would mirror or twist the
        // glyph while the positions stayed right.
        const TexCoord corners[4] = {info.uvTopLeft, info.uvTopRight, info.uvBottomRight, info.uvBottomLeft};
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(v[k].u, corners[k].u) << "quad " << q << " vertex " << k;
            EXPECT_FLOAT_EQ(v[k].v, corners[k].v) << "quad " << q << " vertex " << k;
        }
        EXPECT_GT(v[0].v, v[3].v) << "the top of a glyph samples the higher rows of the page";
        pen += info.advance;
    }
}

TEST(TextQuads, EmptyQuadsSitOnThePenAtTheBaseline) {
    GlyphAtlas atlas(DefaultFace());
    TextLayout layout;
    TextSettings settings = Roomy(20);
    // An origin other than 0 shows that empty quads are shifted with the rectangle too.
    settings.originX = -37.0f;
    // The quads are "a" 0, "b" 1, blank 2, "<i>" 3 to 5, "c" 6, break 7 and "d" 8. The italic tag
    // is never closed and still applies.
    layout.Build("ab <i>c\nd", atlas, settings);
    const float baseline = PenOf(layout, atlas, 0, U'a', 20).baseline;
    const float afterAb = settings.originX + AdvanceOf(DefaultFace(), "ab", 20);
    const float afterBlank = afterAb + DefaultFace().Advance(U' ', 20);

    EXPECT_TRUE(IsEmptyQuad(layout, 2));
    // PenOf returns an empty quad's own position and does not look the character up, so the blank
    // needs no glyph.
    EXPECT_FLOAT_EQ(PenOf(layout, atlas, 2, U' ', 20).x, afterAb);
    for (int q = 3; q < 6; ++q) { // "<i>" takes no room
        EXPECT_FLOAT_EQ(PenOf(layout, atlas, q, U'<', 20).x, afterBlank);
        EXPECT_FLOAT_EQ(PenOf(layout, atlas, q, U'<', 20).baseline, baseline);
    }
    EXPECT_FLOAT_EQ(PenOf(layout, atlas, 6, U'c', 20, FontStyle::Italic).x, afterBlank);
    // The break sits after the italic "c", so the pen has moved by the italic advance and not the
    // regular one.
    const testing::PenPosition lineBreak = PenOf(layout, atlas, 7, U'\n', 20);
    EXPECT_FLOAT_EQ(lineBreak.x, afterBlank + DefaultFace().Advance(U'c', 20, FontStyle::Italic))
        << "a line break ends its own line";
    EXPECT_FLOAT_EQ(lineBreak.baseline, baseline);
}

TEST(TextQuads, EveryVertexCarriesTheBaseColour) {
    GlyphAtlas atlas(DefaultFace());
    TextLayout layout;
    TextSettings settings = Roomy();
    settings.color = {10, 20, 30, 40};
    layout.Build("a b\nc", atlas, settings);
    // This includes the empty quads of the blank and the line break.
    for (const TextVertex& v : layout.Vertices()) EXPECT_EQ(v.color, settings.color);
}

TEST(TextQuads, KerningMovesThePenOnlyWhenAsked) {
    GlyphAtlas atlas(DefaultFace());
    TextSettings settings = Roomy(40);
    TextLayout plain, kerned;
    plain.Build("AV", atlas, settings);
    // The first layout is already built, so changing the shared settings affects only the second.
    settings.kerning = true;
    kerned.Build("AV", atlas, settings);
    const float kern = DefaultFace().Kerning(U'A', U'V', 40);
    // The pair must really kern in this font; with 0 both layouts would match and the test would
    // prove nothing.
    ASSERT_LT(kern, 0.0f);
    EXPECT_FLOAT_EQ(PenOf(plain, atlas, 1, U'V', 40).x, settings.originX + DefaultFace().Advance(U'A', 40));
    EXPECT_FLOAT_EQ(PenOf(kerned, atlas, 1, U'V', 40).x, settings.originX + DefaultFace().Advance(U'A', 40) + kern);
}

TEST(TextQuads, AnUnloadedFontStillGivesOneEmptyQuadPerCodePoint) {
    // No load call is made, so the face has no glyph to offer.
    FontFace none;
    GlyphAtlas atlas(none);
    TextLayout layout;
    layout.Build("ab\nc", atlas, Roomy());
    EXPECT_EQ(DrawnMask(layout), "0000");
    // Characters without a glyph must not leave entries in the atlas.
    EXPECT_EQ(atlas.GlyphCount(), 0);
}

TEST(TextQuads, GlyphsSurviveARebuildCausedByTheirOwnLayout) {
    GlyphAtlas atlas(DefaultFace(), 64, 128);
    // Capitals of the same size fill the small atlas first, so the lower-case letters no longer
    // fit beside them without a rebuild.
    atlas.RequestCharacters("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 28, FontStyle::Normal);
    // Read after the capitals went in, so a later rise can come only from Build.
    const std::uint32_t before = atlas.Version();
    TextLayout layout;
    const std::string content = "abcdefghijklmnopqrstuvwxyz";
    layout.Build(content, atlas, Roomy(28));
    // Guards the setup: without a rebuild during Build the checks below would pass trivially.
    EXPECT_GT(atlas.Version(), before);
    // All 26 letters must be drawn, including those requested before the rebuild happened.
    EXPECT_EQ(DrawnMask(layout), std::string(content.size(), '1'));
    EXPECT_EQ(layout.AtlasVersion(), atlas.Version()) << "the coordinates were read after the rebuild";
}

} // namespace
} // namespace engine::ui
