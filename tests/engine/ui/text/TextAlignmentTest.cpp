// Text placement: the nine alignments place lines in the rectangle, wrapping breaks at blanks or inside long
// words, truncation drops whole lines, line spacing scales the baseline distance, preferred size and best fit.

#include "TextTestSupport.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using testing::AdvanceOf;
using testing::DefaultFace;
using testing::DrawnMask;
using testing::LinesOf;
using testing::PenOf;

// Builds multi-line texts in rectangles of chosen size and origin and checks where the lines land,
// how many there are and which are drawn. Expected values come from the font's own advances and
// metrics, and PenOf and LinesOf turn the quads back into pen positions and lines. The y axis
// points up and the origin is the lower-left corner, so the first line has the highest baseline
// and the descent is negative. Line breaks and blanks own quads too, which is why the second line
// of "a\nb" starts at quad 2.
constexpr int Size = 20;

// Sets the rectangle from its size and lower-left corner, so the top edge is at originY + height.
// Everything else, such as alignment, wrapping and line spacing, keeps its default until a test
// changes it.
TextSettings Rect(float width, float height, float originX, float originY) {
    TextSettings s;
    s.fontSize = Size;
    s.width = width;
    s.height = height;
    s.originX = originX;
    s.originY = originY;
    return s;
}

TEST(TextAlignment, NineAnchorsPlaceEachLineInTheRectangle) {
    ASSERT_TRUE(DefaultFace().IsLoaded());
    // A 200 x 120 rectangle whose pivot sits at its lower-left quarter point: it spans x -50..150, y -30..90.
    const float left = -50.0f, right = 150.0f, bottom = -30.0f, top = 90.0f;
    // The two lines differ in width, so centred and right-aligned columns must give each line its
    // own start.
    const std::string content = "ab\nabcd";
    const float widths[2] = {AdvanceOf(DefaultFace(), "ab", Size), AdvanceOf(DefaultFace(), "abcd", Size)};
    const FontMetrics metrics = DefaultFace().Metrics(Size);

    for (int anchor = 0; anchor < 9; ++anchor) {
        GlyphAtlas atlas(DefaultFace());
        TextSettings settings = Rect(right - left, top - bottom, left, bottom);
        // The cast relies on the enum running row by row from upper left, three columns to a row.
        settings.alignment = static_cast<TextAnchor>(anchor);
        TextLayout layout;
        layout.Build(content, atlas, settings);
        ASSERT_EQ(layout.LineCount(), 2);

        // "ab\n" takes quads 0 to 2, so quad 3 is the first letter of the second line. The block
        // reaches from the ascent above the first baseline to the descent below the last.
        const float blockTop = PenOf(layout, atlas, 0, U'a', Size).baseline + metrics.ascent;
        const float blockBottom = PenOf(layout, atlas, 3, U'a', Size).baseline + metrics.descent;
        // The line gap lies between lines, so the block has one gap fewer than two full line
        // heights.
        EXPECT_NEAR(blockTop - blockBottom, 2.0f * metrics.lineHeight - metrics.lineGap, 0.001f);
        // Anchor 5 gives row 1 and column 2, the middle right: the block is centred on y = 30 and
        // each line ends at x = 150.
        const int row = anchor / 3, column = anchor % 3;
        // Upper rows hang from the top edge, middle ones centre the block, lower ones stand on the bottom edge.
        const float verticalError = row == 0   ? blockTop - top
                                    : row == 1 ? (blockTop + blockBottom) / 2.0f - (top + bottom) / 2.0f
                                               : blockBottom - bottom;
        EXPECT_NEAR(verticalError, 0.0f, 0.001f) << "anchor " << anchor;

        const int firstOfLine[2] = {0, 3};
        for (int line = 0; line < 2; ++line) {
            const float start = PenOf(layout, atlas, firstOfLine[line], U'a', Size).x;
            const float horizontalError = column == 0   ? start - left
                                          : column == 1 ? start + widths[line] / 2.0f - (left + right) / 2.0f
                                                        : start + widths[line] - right;
            EXPECT_NEAR(horizontalError, 0.0f, 0.001f) << "anchor " << anchor << " line " << line;
        }
    }
}

TEST(TextAlignment, WrapBreaksAtBlanksAndInsideWordsLongerThanTheLine) {
    const FontFace& face = DefaultFace();
    const float a = face.Advance(U'a', Size), blank = face.Advance(U' ', Size);
    struct Case {
        const char* content;
        float width;
        HorizontalOverflow overflow;
        // Expected lines keep their trailing blanks and their line break, because LinesOf puts
        // every code point back.
        std::vector<std::string> lines;
    };
    // Blanks at a line's end may pass the edge, so "aaa  " fits a width of three letters. A word
    // longer than the line first moves to a line of its own and is then cut: "a aaaaaaa" gives "a
    // ", "aaa", "aaa", "a". At least one letter goes on each line, even at half a letter's width.
    // Tags have no width and stay with their word. The extra 0.5 keeps rounding from deciding a
    // fit.
    const std::vector<Case> cases = {
        {"aaa aaa aaa", 7 * a + blank + 0.5f, HorizontalOverflow::Wrap, {"aaa aaa ", "aaa"}},
        {"aaa aaa aaa", 4 * a, HorizontalOverflow::Wrap, {"aaa ", "aaa ", "aaa"}},
        {"aaa  aaa", 3 * a + 0.5f, HorizontalOverflow::Wrap, {"aaa  ", "aaa"}},
        {"aaaaaaaa", 3 * a + 0.5f, HorizontalOverflow::Wrap, {"aaa", "aaa", "aa"}},
        {"a aaaaaaa", 3 * a + 0.5f, HorizontalOverflow::Wrap, {"a ", "aaa", "aaa", "a"}},
        {"aa\naa aa", 100 * a, HorizontalOverflow::Wrap, {"aa\n", "aa aa"}},
        {"aaa <b>aaa</b>", 4 * a, HorizontalOverflow::Wrap, {"aaa ", "<b>aaa</b>"}},
        {"aaa aaa aaa", 4 * a, HorizontalOverflow::Overflow, {"aaa aaa aaa"}},
        {"aaaa", 0.5f * a, HorizontalOverflow::Wrap, {"a", "a", "a", "a"}},
    };
    for (const Case& c : cases) {
        GlyphAtlas atlas(face);
        // The height leaves room for every line, so truncation cannot interfere.
        TextSettings settings = Rect(c.width, 1000.0f, 0.0f, 0.0f);
        settings.horizontalOverflow = c.overflow;
        TextLayout layout;
        layout.Build(c.content, atlas, settings);
        EXPECT_EQ(LinesOf(layout, atlas, c.content, Size), c.lines) << c.content << " in " << c.width;
        EXPECT_EQ(layout.LineCount(), static_cast<int>(c.lines.size())) << c.content;
        // Every line starts at the left edge (upper-left alignment), whatever it begins with.
        std::size_t index = 0;
        for (const std::string& line : c.lines) {
            // The contents are ASCII, so a byte offset is also a quad index. A line that begins
            // with "<b>" starts on an empty quad, which sits on the pen.
            EXPECT_NEAR(PenOf(layout, atlas, static_cast<int>(index), static_cast<char32_t>(line[0]), Size).x, 0.0f,
                        0.001f)
                << c.content << ": line \"" << line << "\"";
            // The expected line includes its blanks and break, so adding its length lands on the
            // first quad of the next line. "aaa  " moves the index from 0 to 5.
            index += line.size();
        }
    }
}

TEST(TextAlignment, WrappedLinesAlignWithoutTheirTrailingBlanks) {
    GlyphAtlas atlas(DefaultFace());
    const float a = DefaultFace().Advance(U'a', Size);
    // Four letters of width cannot hold both words, so the text breaks at the blank and the second
    // word starts at quad 4.
    TextSettings settings = Rect(4 * a, 1000.0f, 0.0f, 0.0f);
    settings.alignment = TextAnchor::UpperRight;
    TextLayout layout;
    layout.Build("aaa aaa", atlas, settings);
    // Both lines start one letter in from the left edge. If the trailing blank counted, the first
    // line would start further left by its advance.
    EXPECT_NEAR(PenOf(layout, atlas, 0, U'a', Size).x, settings.width - 3 * a, 0.001f);
    EXPECT_NEAR(PenOf(layout, atlas, 4, U'a', Size).x, settings.width - 3 * a, 0.001f);
}

TEST(TextAlignment, TruncateDropsWholeLinesThatDoNotFit) {
    const FontMetrics metrics = DefaultFace().Metrics(Size);
    struct Case {
        float height;
        VerticalOverflow overflow;
        int visible;
        const char* drawn;
    };
    // A line is kept only if its full height fits: exactly one line height keeps one line, one
    // pixel less keeps none. With Overflow the height is ignored and all three are drawn.
    const Case cases[] = {
        {2.0f * metrics.lineHeight + 1.0f, VerticalOverflow::Truncate, 2, "10100"},
        {metrics.lineHeight, VerticalOverflow::Truncate, 1, "10000"},
        {metrics.lineHeight - 1.0f, VerticalOverflow::Truncate, 0, "00000"},
        {metrics.lineHeight - 1.0f, VerticalOverflow::Overflow, 3, "10101"},
    };
    for (const Case& c : cases) {
        GlyphAtlas atlas(DefaultFace());
        TextSettings settings = Rect(500.0f, c.height, 0.0f, 0.0f);
        settings.verticalOverflow = c.overflow;
        settings.alignment = TextAnchor::LowerLeft;
        TextLayout layout;
        layout.Build("a\nb\nc", atlas, settings);
        // LineCount covers dropped lines as well; only VisibleLineCount falls.
        EXPECT_EQ(layout.LineCount(), 3);
        EXPECT_EQ(layout.VisibleLineCount(), c.visible) << "height " << c.height;
        // Dropped lines keep their quads as empty ones, so the mask is five long in every case:
        // "10100" is "a", break, "b", break and a dropped "c".
        EXPECT_EQ(DrawnMask(layout), c.drawn) << "height " << c.height;
        // With no line kept there is no drawn glyph to measure, and overflowing lines need not
        // stay inside the rectangle.
        if (c.visible > 0 && c.overflow == VerticalOverflow::Truncate) {
            // Alignment uses the kept lines: their block sits on the bottom edge.
            const float lastBaseline = PenOf(layout, atlas, (c.visible - 1) * 2, U'a', Size).baseline;
            // The rectangle's bottom edge is y = 0, and adding the negative descent to the last
            // baseline has to reach it.
            EXPECT_NEAR(lastBaseline + metrics.descent, 0.0f, 0.001f);
        }
    }
}

TEST(TextAlignment, LineSpacingScalesTheDistanceBetweenBaselines) {
    const float lineHeight = DefaultFace().Metrics(Size).lineHeight;
    // At 0.5 the lines move closer together than their own height, which is allowed.
    for (float spacing : {1.0f, 1.5f, 2.0f, 0.5f}) {
        GlyphAtlas atlas(DefaultFace());
        TextSettings settings = Rect(500.0f, 500.0f, 0.0f, 0.0f);
        settings.lineSpacing = spacing;
        TextLayout layout;
        layout.Build("a\na", atlas, settings);
        const float first = PenOf(layout, atlas, 0, U'a', Size).baseline;
        // Quad 1 is the line break, so the second "a" is quad 2.
        const float second = PenOf(layout, atlas, 2, U'a', Size).baseline;
        EXPECT_NEAR(first - second, lineHeight * spacing, 0.001f) << "spacing " << spacing;
        EXPECT_NEAR(first, settings.height - DefaultFace().Metrics(Size).ascent, 0.001f)
            << "the first line hangs from the top edge at any spacing";
    }
}

TEST(TextAlignment, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
    const FontFace& face = DefaultFace();
    const float lineHeight = face.Metrics(Size).lineHeight;
    const float a = face.Advance(U'a', Size);
    GlyphAtlas atlas(face);
    TextLayout layout;
    TextSettings settings = Rect(3 * a + 0.5f, 10.0f, 0.0f, 0.0f); // too short for anything: no effect
    layout.Build("aa\naaaa aaa", atlas, settings);
    // The width is that of the widest line between explicit breaks, here seven letters and a
    // blank, although the rectangle holds only three letters.
    EXPECT_FLOAT_EQ(layout.PreferredWidth(), AdvanceOf(face, "aaaa aaa", Size));
    EXPECT_NEAR(layout.PreferredHeight(), 4 * lineHeight, 0.001f) << "aa / aaa|a / aaa after wrapping";

    // Without wrapping only the explicit break remains, so four lines become two.
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    layout.Build("aa\naaaa aaa", atlas, settings);
    EXPECT_NEAR(layout.PreferredHeight(), 2 * lineHeight, 0.001f);

    // Reusing the same layout shows that Build replaces the earlier result: the width falls back
    // to 0.
    layout.Build("", atlas, settings);
    EXPECT_EQ(layout.PreferredWidth(), 0.0f);
    EXPECT_NEAR(layout.PreferredHeight(), lineHeight, 0.001f) << "an empty text is one empty line high";
}

TEST(TextAlignment, BestFitTakesTheLargestSizeThatFits) {
    const FontFace& face = DefaultFace();
    struct Case {
        const char* content;
        float width;
        float height;
        HorizontalOverflow overflow;
    };
    // The limit differs by case: width for the first, height for the second, and the height of the
    // wrapped or broken lines for the last two.
    const Case cases[] = {
        {"Hello", 100.0f, 500.0f, HorizontalOverflow::Overflow},
        {"Hello", 500.0f, 30.0f, HorizontalOverflow::Overflow},
        {"Hello world again", 120.0f, 80.0f, HorizontalOverflow::Wrap},
        {"a\nb\nc\nd", 500.0f, 90.0f, HorizontalOverflow::Wrap},
    };
    for (const Case& c : cases) {
        GlyphAtlas atlas(face);
        TextSettings settings = Rect(c.width, c.height, 0.0f, 0.0f);
        settings.horizontalOverflow = c.overflow;
        settings.bestFit = true;
        settings.bestFitMinSize = 6;
        settings.bestFitMaxSize = 200;
        TextLayout layout;
        layout.Build(c.content, atlas, settings);
        const int chosen = layout.FontSizeUsed();
        // The result has to lie strictly between the limits, so that the rectangle decided it, and
        // chosen + 1 is still a size that best fit could have taken.
        ASSERT_GT(chosen, 6) << c.content;
        ASSERT_LT(chosen, 200) << c.content;

        // At the chosen size nothing is cut or sticks out; one pixel larger something is.
        const auto fits = [&](int size) {
            // The probe lays the same text out at one fixed size. It keeps the default vertical
            // overflow, which has to truncate for a size that is too tall to show up as fewer
            // visible lines.
            TextSettings probe = settings;
            probe.bestFit = false;
            probe.fontSize = size;
            TextLayout fixed;
            fixed.Build(c.content, atlas, probe);
            // PreferredWidth is the unwrapped width, so it is compared only when lines cannot
            // wrap. With wrapping, too large a size shows up as extra height instead.
            return fixed.VisibleLineCount() == fixed.LineCount() &&
                   (c.overflow == HorizontalOverflow::Wrap || fixed.PreferredWidth() <= c.width + 0.01f);
        };
        EXPECT_TRUE(fits(chosen)) << c.content << " at " << chosen;
        // Together with the check above this pins the size from both sides; a search that stopped
        // early would fail here.
        EXPECT_FALSE(fits(chosen + 1)) << c.content << " at " << chosen + 1;
        EXPECT_EQ(layout.VisibleLineCount(), layout.LineCount()) << c.content;
    }

    GlyphAtlas atlas(face);
    TextLayout layout;
    TextSettings settings = Rect(10.0f, 5.0f, 0.0f, 0.0f);
    settings.bestFit = true;
    settings.bestFitMinSize = 8;
    settings.bestFitMaxSize = 30;
    layout.Build("Nothing fits here", atlas, settings);
    EXPECT_EQ(layout.FontSizeUsed(), 8) << "no size fits: the minimum";
    // Rect returns fresh settings, so best fit and its limits must be set again.
    settings = Rect(5000.0f, 5000.0f, 0.0f, 0.0f);
    settings.bestFit = true;
    settings.bestFitMinSize = 8;
    settings.bestFitMaxSize = 30;
    layout.Build("Everything fits", atlas, settings);
    EXPECT_EQ(layout.FontSizeUsed(), 30);
    // Best fit draws at 30, yet the preferred height is still that of size 20.
    EXPECT_NEAR(layout.PreferredHeight(), face.Metrics(settings.fontSize).lineHeight, 0.001f)
        << "preferred size stays at the font size";
}

} // namespace
} // namespace engine::ui
