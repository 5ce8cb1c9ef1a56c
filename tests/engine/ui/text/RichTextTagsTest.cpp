// Rich text: size, colour, bold and italic tags change the characters between them and take no room; anything
// else that looks like a tag is shown as written, and so is all markup when rich text is off.

#include "TextTestSupport.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using testing::DefaultFace;
using testing::DrawnMask;
using testing::PenOf;

// Lays out short tagged strings through a GlyphAtlas and checks the quads that come back: which
// are drawn, their colour, their pen position and the glyph they sample. Markup keeps its quads as
// empty ones, so in these ASCII strings a character's index in the content is also its quad index,
// and the tests count tag lengths to find a letter. Build has to run before any GetCharacterInfo
// lookup, because the lookup finds just the glyphs that a layout has already requested in that
// size and style.
constexpr int Size = 20;

// The rectangle is far larger than these strings need, so wrapping and truncation stay out of the
// results. Colour, origin and alignment keep their defaults, which the position and colour checks
// below rely on.
TextSettings Roomy() {
    TextSettings s;
    s.fontSize = Size;
    s.width = 2000.0f;
    s.height = 1000.0f;
    return s;
}

// Each quad owns four consecutive vertices, so quad 3 starts at vertex 12. This reads the first of
// them, the top-left one.
TextColor32 ColourOf(const TextLayout& layout, int quad) { return layout.Vertices()[static_cast<std::size_t>(quad) * 4].color; }

// Top-right x minus top-left x gives the width of the glyph box, not the advance. It is 0 for an
// empty quad.
float QuadWidth(const TextLayout& layout, int quad) {
    const auto& v = layout.Vertices();
    return v[static_cast<std::size_t>(quad) * 4 + 1].x - v[static_cast<std::size_t>(quad) * 4].x;
}

TEST(RichTextTags, ColourTagsRecolourTheirCharactersUnderTheBaseAlpha) {
    ASSERT_TRUE(DefaultFace().IsLoaded());
    struct Case {
        const char* value;
        TextColor32 expected; // with the base colour fully opaque
    };
    const Case cases[] = {
        {"red", {255, 0, 0, 255}},         {"green", {0, 128, 0, 255}},     {"blue", {0, 0, 255, 255}},
        {"yellow", {255, 255, 0, 255}},    {"grey", {128, 128, 128, 255}}, {"gray", {128, 128, 128, 255}},
        {"Orange", {255, 165, 0, 255}},    {"#00FF00", {0, 255, 0, 255}},   {"#abcdef", {0xab, 0xcd, 0xef, 255}},
        {"#0000FF80", {0, 0, 255, 128}},   {"\"red\"", {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        // The second pass uses a translucent base to show that the alphas are multiplied, not
        // replaced.
        for (std::uint8_t baseAlpha : {std::uint8_t{255}, std::uint8_t{102}}) {
            GlyphAtlas atlas(DefaultFace());
            TextSettings settings = Roomy();
            // The base is not white, so a tag that tinted it instead of replacing red, green and
            // blue would fail: red would come out as 200, 0, 0.
            settings.color = {200, 210, 220, baseAlpha};
            const std::string open = std::string("<color=") + c.value + ">";
            const std::string content = "a" + open + "b</color>c";
            TextLayout layout;
            layout.Build(content, atlas, settings);
            // Quad 0 is "a" and the opening tag fills the next quads. "<color=red>" has 11
            // characters, so "b" is quad 12.
            const int b = 1 + static_cast<int>(open.size());
            ASSERT_EQ(layout.QuadCount(), b + 1 + 8 + 1) << content;
            EXPECT_EQ(DrawnMask(layout), "1" + std::string(open.size(), '0') + "1" + std::string(8, '0') + "1");
            // Adding 127 before dividing by 255 rounds to the nearest value. For "#0000FF80" over
            // alpha 102 that is (128 * 102 + 127) / 255 = 51, and an opaque base leaves 128
            // unchanged.
            const TextColor32 expected = {c.expected.r, c.expected.g, c.expected.b,
                                          static_cast<std::uint8_t>((c.expected.a * baseAlpha + 127) / 255)};
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(layout.Vertices()[static_cast<std::size_t>(b) * 4 + k].color, expected) << content;
            EXPECT_EQ(ColourOf(layout, 0), settings.color) << content;
            EXPECT_EQ(ColourOf(layout, layout.QuadCount() - 1), settings.color) << "the closing tag restores it";
        }
    }
}

TEST(RichTextTags, TagsNestPerKind) {
    GlyphAtlas atlas(DefaultFace());
    TextLayout layout;
    const std::string content = "<color=red>a<color=blue>b</color>c</color>d";
    layout.Build(content, atlas, Roomy());
    // White is the default-constructed colour, and it stands for the base colour because Roomy
    // sets none.
    const TextColor32 red = {255, 0, 0, 255}, blue = {0, 0, 255, 255}, white = {};
    // This gives a = 11, b = 24, c = 33 and d = 42. The 8 is the length of "</color>".
    const int a = 11, b = a + 1 + 12, c = b + 1 + 8, d = c + 1 + 8; // after "<color=red>", "<color=blue>", ...
    // Guards the arithmetic above: a miscounted tag would otherwise compare the colour of an empty
    // markup quad.
    ASSERT_EQ(content.substr(static_cast<std::size_t>(d), 1), "d");
    EXPECT_EQ(ColourOf(layout, a), red);
    EXPECT_EQ(ColourOf(layout, b), blue);
    // Closing the inner tag returns to the enclosing red, not to the base colour.
    EXPECT_EQ(ColourOf(layout, c), red);
    EXPECT_EQ(ColourOf(layout, d), white);

    // Closing kinds out of order still closes each kind: bold ends at </b> although </i> comes later.
    layout.Build("<i><b>x</i>y</b>z", atlas, Roomy());
    CharacterInfo boldItalic, bold, normal;
    // Each lookup succeeds only if the layout asked for that letter in exactly this style, so the
    // three together prove where bold and italic began and ended.
    ASSERT_TRUE(atlas.GetCharacterInfo(U'x', boldItalic, Size, FontStyle::BoldItalic));
    ASSERT_TRUE(atlas.GetCharacterInfo(U'y', bold, Size, FontStyle::Bold));
    ASSERT_TRUE(atlas.GetCharacterInfo(U'z', normal, Size, FontStyle::Normal));
    EXPECT_EQ(DrawnMask(layout), "00000010000100001");
}

TEST(RichTextTags, SizeTagsChangeGlyphsAndLineHeight) {
    GlyphAtlas atlas(DefaultFace());
    TextLayout layout;
    layout.Build("a<size=40>a</size>a", atlas, Roomy());
    // "<size=40>" is 9 characters and "</size>" is 7, which puts the letters at quads 0, 10 and
    // 18.
    const int big = 10, after = 18;
    CharacterInfo small, large;
    ASSERT_TRUE(atlas.GetCharacterInfo(U'a', small, Size, FontStyle::Normal));
    ASSERT_TRUE(atlas.GetCharacterInfo(U'a', large, 40, FontStyle::Normal));
    EXPECT_FLOAT_EQ(QuadWidth(layout, 0), static_cast<float>(small.maxX - small.minX));
    EXPECT_FLOAT_EQ(QuadWidth(layout, big), static_cast<float>(large.maxX - large.minX));
    EXPECT_FLOAT_EQ(QuadWidth(layout, after), static_cast<float>(small.maxX - small.minX));
    EXPECT_FLOAT_EQ(PenOf(layout, atlas, big, U'a', 40).baseline, PenOf(layout, atlas, 0, U'a', Size).baseline)
        << "one line, one baseline";
    // The third letter starts after one small and one large advance, so the tags themselves add
    // nothing to the pen.
    EXPECT_FLOAT_EQ(PenOf(layout, atlas, after, U'a', Size).x, small.advance + large.advance);
    EXPECT_NEAR(layout.PreferredHeight(), DefaultFace().Metrics(40).lineHeight, 0.001f)
        << "the tallest size on a line sets its height";
    // The small first letter also hangs by the ascent of size 40, since the baseline belongs to
    // the whole line.
    EXPECT_NEAR(PenOf(layout, atlas, 0, U'a', Size).baseline, 1000.0f - DefaultFace().Metrics(40).ascent, 0.001f);
}

TEST(RichTextTags, BoldAndItalicTagsSwitchTheGlyphStyle) {
    GlyphAtlas atlas(DefaultFace());
    TextLayout layout;
    layout.Build("n<b>n</b><i>n</i><b><i>n</i></b>", atlas, Roomy());
    const struct {
        int quad;
        FontStyle style;
    } expected[] = {{0, FontStyle::Normal}, {4, FontStyle::Bold}, {12, FontStyle::Italic}, {23, FontStyle::BoldItalic}};
    float pen = 0.0f;
    for (const auto& e : expected) {
        CharacterInfo info;
        ASSERT_TRUE(atlas.GetCharacterInfo(U'n', info, Size, e.style)) << "quad " << e.quad;
        const TextVertex& topLeft = layout.Vertices()[static_cast<std::size_t>(e.quad) * 4];
        // The texture corner tells which glyph was used, as each style of "n" has its own place in
        // the atlas.
        EXPECT_FLOAT_EQ(topLeft.u, info.uvTopLeft.u) << "quad " << e.quad;
        EXPECT_FLOAT_EQ(topLeft.v, info.uvTopLeft.v) << "quad " << e.quad;
        EXPECT_FLOAT_EQ(PenOf(layout, atlas, e.quad, U'n', Size, e.style).x, pen) << "quad " << e.quad;
        // The advance is taken per style, so a wider bold letter moves everything after it.
        pen += info.advance;
    }

    // A bold base style stays bold inside <b> and becomes bold italic inside <i>.
    TextSettings settings = Roomy();
    settings.fontStyle = FontStyle::Bold;
    layout.Build("<b>n</b><i>n</i>", atlas, settings);
    CharacterInfo boldItalic;
    ASSERT_TRUE(atlas.GetCharacterInfo(U'n', boldItalic, Size, FontStyle::BoldItalic));
    // Quad 11 is the second "n", after "<b>n</b>" (8 characters) and "<i>" (3).
    EXPECT_FLOAT_EQ(layout.Vertices()[11 * 4].u, boldItalic.uvTopLeft.u);
}

TEST(RichTextTags, UnknownOrMalformedTagsShowAsWritten) {
    struct Case {
        const char* content;
        const char* drawn;
    };
    // A rejected opening tag leaves its closing tag unmatched, so both are drawn. An unfinished
    // "<b x" gives 1101, where the 0 is the blank. In "<<b>>" the inner "<b>" is still a tag,
    // leaving the outer brackets drawn. Tag names are case-sensitive, unlike the colour name
    // "Orange" above.
    const Case cases[] = {
        {"<u>x</u>", "11111111"},
        {"<size=abc>x", "11111111111"},
        {"<size=0>x", "111111111"},
        {"<size=-3>x", "1111111111"},
        {"<color=nope>x</color>", "111111111111111111111"},
        {"<color=#12345>x", "111111111111111"},
        {"<color=#GG0000>x", "1111111111111111"},
        {"</b>x", "11111"},
        {"x</size>", "11111111"},
        {"<b x", "1101"},
        {"<<b>>", "10001"},
        {"<B>x</B>", "11111111"},
        {"<>", "11"},
        {"<b>", "000"},
    };
    for (const Case& c : cases) {
        GlyphAtlas atlas(DefaultFace());
        TextLayout layout;
        layout.Build(c.content, atlas, Roomy());
        EXPECT_EQ(DrawnMask(layout), c.drawn) << c.content;
    }
}

TEST(RichTextTags, RichTextOffShowsEveryTagAndIgnoresIt) {
    GlyphAtlas atlas(DefaultFace());
    TextLayout layout;
    TextSettings settings = Roomy();
    settings.richText = false;
    const std::string content = "<color=red><b>x</b></color>";
    layout.Build(content, atlas, settings);
    EXPECT_EQ(DrawnMask(layout), std::string(content.size(), '1'));
    for (const TextVertex& v : layout.Vertices()) EXPECT_EQ(v.color, settings.color);
    CharacterInfo bold;
    // A failed lookup is the proof here: had "<b>" taken effect, Build would have put a bold "x"
    // into the atlas.
    EXPECT_FALSE(atlas.GetCharacterInfo(U'x', bold, Size, FontStyle::Bold)) << "no bold glyph was asked for";
}

} // namespace
} // namespace engine::ui
