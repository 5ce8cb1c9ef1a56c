// Font face: metrics at a pixel size, styles from their own faces or synthesised, and neutral answers when the
// font is missing or broken.

#include "TextTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace engine::ui {
namespace {

using testing::DefaultFace;
using testing::RegularOnlyFace;

// Mean column of the ink in one bitmap row, or -1 for a blank row.
float InkCentre(const GlyphBitmap& bitmap, int row) {
    // Each column index is weighted by its coverage: a row of 0, 100, 300 gives (100 + 600) / 400
    // = 1.75, so soft edges shift the centre by fractions of a pixel.
    double sum = 0.0, weight = 0.0;
    for (int x = 0; x < bitmap.width; ++x) {
        const double c = bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + x];
        sum += c * x, weight += c;
    }
    // A blank row has no weight, so the test also avoids a division by zero.
    return weight > 0.0 ? static_cast<float>(sum / weight) : -1.0f;
}

// How far the top of a vertical stem lies right of its bottom, in pixels per pixel of height.
float Slant(const FontFace& face, FontStyle style) {
    GlyphBitmap stem;
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
    // returning float cannot do.
    EXPECT_TRUE(face.RasterizeGlyph(U'l', 60, style, stem));
    // Rows a fifth in from either end are compared. For a stem 45 rows high these are 9 and 35, so
    // the shift is divided by 26 rows.
    const int top = stem.height / 5, bottom = stem.height - 1 - stem.height / 5;
    return (InkCentre(stem, top) - InkCentre(stem, bottom)) / static_cast<float>(bottom - top);
}

long Ink(const GlyphBitmap& bitmap) {
    long total = 0;
    // Summing coverage measures stroke weight even where a thicker outline only darkens edge
    // pixels.
    for (std::uint8_t c : bitmap.coverage) total += c;
    return total;
}

TEST(FontFaceStyles, MetricsScaleWithThePixelSize) {
    ASSERT_TRUE(DefaultFace().IsLoaded());
    const FontMetrics small = DefaultFace().Metrics(20);
    const FontMetrics large = DefaultFace().Metrics(40);
    EXPECT_GT(small.ascent, 0.0f);
    EXPECT_LT(small.descent, 0.0f);
    // The descent is negative, so subtracting it adds the depth below the baseline: 18 and -5 with
    // no gap give 23.
    EXPECT_FLOAT_EQ(small.lineHeight, small.ascent - small.descent + small.lineGap);
    // The tight tolerance means the ascent is not rounded to whole pixels: about 18.56 at size 20
    // and 37.13 at 40.
    EXPECT_NEAR(large.ascent, 2.0f * small.ascent, 0.001f);
    EXPECT_NEAR(large.lineHeight, 2.0f * small.lineHeight, 0.001f);
    // The size is the em size: DejaVu's ascent is 1901 of 2048 units.
    EXPECT_NEAR(large.ascent, 40.0f * 1901.0f / 2048.0f, 0.01f);
}

TEST(FontFaceStyles, AdvancesAreWholePixelsAndKerningIsAvailable) {
    const FontFace& face = DefaultFace();
    for (int size : {9, 14, 33}) {
        const float advance = face.Advance(U'a', size);
        EXPECT_GT(advance, 0.0f);
        // Exact comparison is right here, since a whole number of this size has an exact float
        // value.
        EXPECT_EQ(advance, std::round(advance));
    }
    // Negative kerning pulls the pair together, while two straight stems need no correction and
    // must give exactly zero.
    EXPECT_LT(face.Kerning(U'A', U'V', 40), 0.0f);
    EXPECT_EQ(face.Kerning(U'l', U'l', 40), 0.0f);
}

TEST(FontFaceStyles, ItalicIsShearedWhenNoItalicFaceIsGiven) {
    // With an italic face loaded, the slant would come from its outlines and the shear constant
    // would prove nothing.
    ASSERT_FALSE(DefaultFace().HasFace(FontStyle::Italic));
    EXPECT_NEAR(Slant(DefaultFace(), FontStyle::Normal), 0.0f, 0.02f);
    EXPECT_NEAR(Slant(DefaultFace(), FontStyle::Italic), FontFace::ItalicShear, 0.03f);
    // Bold italic starts from the bold face, which the next test shows is present, and must get
    // the same shear on top.
    EXPECT_NEAR(Slant(DefaultFace(), FontStyle::BoldItalic), FontFace::ItalicShear, 0.03f);
    // The shear moves ink only; the pen advance stays that of the upright glyph.
    EXPECT_FLOAT_EQ(DefaultFace().Advance(U'l', 60, FontStyle::Italic), DefaultFace().Advance(U'l', 60));
}

TEST(FontFaceStyles, BoldComesFromTheBoldFaceOrIsThickened) {
    ASSERT_TRUE(DefaultFace().HasFace(FontStyle::Bold));
    ASSERT_FALSE(RegularOnlyFace().HasFace(FontStyle::Bold));
    // One face has a real bold and the other must thicken its regular outlines; both have to meet
    // the same expectations.
    for (const FontFace* face : {&DefaultFace(), &RegularOnlyFace()}) {
        GlyphBitmap normal, bold;
        ASSERT_TRUE(face->RasterizeGlyph(U'n', 30, FontStyle::Normal, normal));
        ASSERT_TRUE(face->RasterizeGlyph(U'n', 30, FontStyle::Bold, bold));
        // Bold needs over a tenth more ink. Multiplying before dividing keeps the integer limit
        // precise: 1005 becomes 1105.
        EXPECT_GT(Ink(bold), Ink(normal) * 11 / 10);
        EXPECT_GT(face->Advance(U'n', 30, FontStyle::Bold), face->Advance(U'n', 30, FontStyle::Normal));
        // The advance stored with the bitmap has to agree with the one asked for separately, or
        // measured and drawn text would drift apart.
        EXPECT_FLOAT_EQ(bold.advance, face->Advance(U'n', 30, FontStyle::Bold));
    }
    // The two bolds differ: the real face has its own outlines and advances.
    EXPECT_NE(DefaultFace().Advance(U'n', 30, FontStyle::Bold), RegularOnlyFace().Advance(U'n', 30, FontStyle::Bold));
}

TEST(FontFaceStyles, BlanksRasteriseEmptyAndMissingGlyphsAreRefused) {
    GlyphBitmap blank;
    // A blank is a success with an empty bitmap, unlike a missing glyph, which returns false.
    ASSERT_TRUE(DefaultFace().RasterizeGlyph(U' ', 24, FontStyle::Normal, blank));
    EXPECT_EQ(blank.width * blank.height, 0);
    EXPECT_GT(blank.advance, 0.0f);

    GlyphBitmap untouched;
    // The 7 is a marker: the three refused calls share this bitmap, and any write to its width
    // would show at the end.
    untouched.width = 7;
    EXPECT_FALSE(DefaultFace().HasGlyph(0xE000));
    EXPECT_FALSE(DefaultFace().RasterizeGlyph(0xE000, 24, FontStyle::Normal, untouched));
    EXPECT_FALSE(DefaultFace().RasterizeGlyph(U'a', 0, FontStyle::Normal, untouched));
    // Together with size 0 this probes just outside both ends of the accepted pixel sizes.
    EXPECT_FALSE(DefaultFace().RasterizeGlyph(U'a', FontFace::MaxPixelSize + 1, FontStyle::Normal, untouched));
    EXPECT_EQ(untouched.width, 7);
    EXPECT_EQ(DefaultFace().Advance(0xE000, 24), 0.0f);
}

TEST(FontFaceStyles, UnreadableFontsLeaveTheFaceUnloadedAndNeutral) {
    std::ifstream file(FontFace::DefaultRegularPath, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> real((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Guards the slices below, one of which takes the first 400 bytes.
    ASSERT_GT(real.size(), 1000u);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The two cut copies keep the genuine opening bytes, so checking the start of the data alone
    // would not turn them down.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'f', 'o', 'n', 't', '!', '!'}},
        {"cut after the table directory", std::vector<std::uint8_t>(real.begin(), real.begin() + 400)},
        {"cut in half", std::vector<std::uint8_t>(real.begin(), real.begin() + real.size() / 2)},
    };
    for (const Case& c : cases) {
        FontFace face;
        EXPECT_FALSE(face.LoadMemory(FontStyle::Normal, c.bytes)) << c.name;
        EXPECT_FALSE(face.IsLoaded()) << c.name;
    }
    FontFace missing;
    EXPECT_FALSE(missing.LoadFile(FontStyle::Normal, "/nonexistent/font.ttf"));
    GlyphBitmap bitmap;
    EXPECT_FALSE(missing.RasterizeGlyph(U'a', 20, FontStyle::Normal, bitmap));
    EXPECT_FALSE(missing.HasGlyph(U'a'));
    EXPECT_EQ(missing.Advance(U'a', 20), 0.0f);
    EXPECT_EQ(missing.Metrics(20).lineHeight, 0.0f);

    // A bold face alone does not make a usable font: the regular face serves every fallback.
    FontFace boldOnly;
    ASSERT_TRUE(boldOnly.LoadFile(FontStyle::Bold, FontFace::DefaultBoldPath));
    // Loading the bold file succeeds, yet the face as a whole still counts as not loaded.
    EXPECT_FALSE(boldOnly.IsLoaded());
    EXPECT_FALSE(boldOnly.HasGlyph(U'a', FontStyle::Italic));
}

} // namespace
} // namespace engine::ui
