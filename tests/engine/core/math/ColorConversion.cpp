// Colour conversions: bytes from floats (clamped, halves to even), floats from bytes, HSV both ways, blends
// and the defaults of the constructors.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/math/Color.h"

using engine::Color;
using engine::Color32;

// Checks the conversions between float colours, byte colours and HSV, then blending, arithmetic
// and sRGB encoding. Float colours are mostly compared with Color's own ==, which allows a small
// tolerance that a later test pins down, while single bytes are compared as integers. ToHsv writes
// its results through three reference arguments and FromHsv builds a colour from such a triple, so
// the HSV tests check each direction alone and then chained. Hue is a fraction of a full turn, not
// degrees.
TEST(ColorConversion, BytesRoundHalvesToEven) {
    // Exact halves after scaling by 255 go to the even neighbour; the precondition checks the tie is real.
    struct Case {
        float scaled;
        int byte;
    };
    // Ties above an even number tell the rules apart: rounding halves up would turn 2.5 into 3 and
    // 126.5 into 127, while 1.5 gives 2 under both rules.
    const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {25.5f, 26}, {126.5f, 126}, {127.5f, 128}, {254.5f, 254}};
    for (const Case& c : cases) {
        const float channel = c.scaled / 255.0f;
        ASSERT_EQ(channel * 255.0f, c.scaled) << "not an exact half: " << c.scaled;
        EXPECT_EQ(Color32(Color(channel, channel, channel, channel)).r, c.byte) << c.scaled;
        EXPECT_EQ(Color32::ToByte(channel), c.byte) << c.scaled;
    }
    // Off the tie, the nearest byte.
    EXPECT_EQ(Color32::ToByte(std::nextafter(2.5f / 255.0f, 1.0f)), 3);
    // One float step below the tie the result is 1, although 1.5 itself goes to 2.
    EXPECT_EQ(Color32::ToByte(std::nextafter(1.5f / 255.0f, 0.0f)), 1);
    EXPECT_EQ(Color32::ToByte(0.1f), 26); // 25.5 exactly in float
}

TEST(ColorConversion, BytesClampOutOfRangeChannels) {
    struct Case {
        float channel;
        int byte;
    };
    // NaN fails every ordered comparison, so the clamp has to send it to 0 deliberately; casting
    // NaN to an integer is undefined in C++.
    const Case cases[] = {{-1.0f, 0},   {0.0f, 0},  {1.0f, 255},        {1.5f, 255},
                          {1e30f, 255}, {-0.0f, 0}, {std::nanf(""), 0}, {std::numeric_limits<float>::infinity(), 255}};
    for (const Case& c : cases) EXPECT_EQ(Color32::ToByte(c.channel), c.byte) << c.channel;
    const Color32 hdr = Color(2.0f, -0.5f, 0.5f, 1.0f);
    // The middle channel scales to 127.5, a tie that goes to the even 128.
    EXPECT_EQ(hdr, Color32(255, 0, 128, 255));
}

TEST(ColorConversion, EveryByteSurvivesARoundTripThroughFloats) {
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
    for (int i = 0; i < 256; ++i) {
        const auto b = static_cast<std::uint8_t>(i);
        const Color c = Color32(b, b, b, b);
        EXPECT_FLOAT_EQ(c.r, i / 255.0f);
        ASSERT_EQ(Color32(c), Color32(b, b, b, b)) << i;
    }
}

TEST(ColorConversion, HsvOfKnownColours) {
    struct Case {
        Color color;
        float h, s, v;
    };
    // Value is the largest channel and saturation is (max - min) / max, so (0.5, 0.25, 0.25) gives
    // 0.5 for both. Greys have no hue and read 0, and black must avoid dividing by its zero
    // maximum. For (1, 0, 0.5) the raw hue is -0.5 / 6 = -1/12, which wraps to 11/12.
    const Case cases[] = {
        {Color::Red(), 0.0f, 1.0f, 1.0f},
        {Color::Green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::Blue(), 2.0f / 3.0f, 1.0f, 1.0f},
        {Color::Yellow(), 1.0f / 6.0f, 1.0f, 1.0f},
        {Color::Magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
        {Color::White(), 0.0f, 0.0f, 1.0f},
        {Color::Black(), 0.0f, 0.0f, 0.0f},
        {Color(0.5f, 0.5f, 0.5f), 0.0f, 0.0f, 0.5f},
        {Color(0.5f, 0.25f, 0.25f), 0.0f, 0.5f, 0.5f},
        {Color(1.0f, 0.0f, 0.5f), 11.0f / 12.0f, 1.0f, 1.0f}, // between magenta and red: no negative hue
    };
    for (const Case& c : cases) {
        // -1 lies outside the expected results, so an output left unwritten shows up.
        float h = -1, s = -1, v = -1;
        Color::ToHsv(c.color, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f) << c.color.ToString();
        EXPECT_NEAR(s, c.s, 1e-6f) << c.color.ToString();
        EXPECT_NEAR(v, c.v, 1e-6f) << c.color.ToString();
        // Uses the table's triple, not the one just computed, so an error in ToHsv cannot hide one
        // in FromHsv.
        const Color back = Color::FromHsv(c.h, c.s, c.v);
        EXPECT_TRUE(back == c.color) << back.ToString() << " from " << c.color.ToString();
    }
}

TEST(ColorConversion, HsvRoundTripsAndWraps) {
    for (float h = 0.0f; h < 1.0f; h += 0.05f)
        for (float s = 0.1f; s <= 1.0f; s += 0.3f)
            for (float v = 0.1f; v <= 1.0f; v += 0.3f) {
                float h2, s2, v2;
                Color::ToHsv(Color::FromHsv(h, s, v), h2, s2, v2);
                // Gives the signed distance around the hue circle, so 0 and 0.99999 count as
                // close: 0.99999 - 0 + 1.5 = 2.49999, its remainder is 0.49999, and subtracting
                // 0.5 leaves -0.00001.
                ASSERT_NEAR(std::fmod(h2 - h + 1.5f, 1.0f) - 0.5f, 0.0f, 1e-5f) << h << " " << s << " " << v;
                ASSERT_NEAR(s2, s, 1e-5f);
                ASSERT_NEAR(v2, v, 1e-5f);
            }
    EXPECT_TRUE(Color::FromHsv(1.0f, 1.0f, 1.0f) == Color::Red());
    EXPECT_TRUE(Color::FromHsv(4.0f / 3.0f, 1.0f, 1.0f) == Color::Green());
    // Negative hues wrap too: -1/3 is the same turn as 2/3.
    EXPECT_TRUE(Color::FromHsv(-1.0f / 3.0f, 1.0f, 1.0f) == Color::Blue());
    EXPECT_EQ(Color::FromHsv(0.3f, 0.7f, 0.2f).a, 1.0f);
}

TEST(ColorConversion, HdrValuesAreKeptOnlyWhenAskedFor) {
    // Without the last argument a value of 2 is clamped to 1, which gives plain red.
    EXPECT_TRUE(Color::FromHsv(0.0f, 1.0f, 2.0f) == Color::Red());
    EXPECT_TRUE(Color::FromHsv(0.0f, 1.0f, 2.0f, true) == Color(2.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Color::FromHsv(0.0f, 0.0f, 3.0f, true) == Color(3.0f, 3.0f, 3.0f));
    float h, s, v;
    // Reading does not clamp: value is 2 and saturation is (2 - 1) / 2 = 0.5.
    Color::ToHsv(Color(2.0f, 1.0f, 1.0f), h, s, v);
    EXPECT_NEAR(v, 2.0f, 1e-6f);
    EXPECT_NEAR(s, 0.5f, 1e-6f);
}

TEST(ColorConversion, HalvingTheValueOfWhiteGivesMidGrey) {
    float h, s, v;
    Color::ToHsv(Color::White(), h, s, v);
    // White has saturation 0, so its hue has no effect and all three colour channels equal the
    // value.
    const Color half = Color::FromHsv(h, s, v * 0.5f);
    EXPECT_TRUE(half == Color(0.5f, 0.5f, 0.5f, 1.0f)) << half.ToString();
}

TEST(ColorConversion, ConstructorsBlendsAndArithmetic) {
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color().a, 1.0f);
    EXPECT_EQ(Color::Clear().a, 0.0f);
    EXPECT_EQ(Color32().a, 255);
    EXPECT_TRUE(Color::Gray() == Color::Grey());
    EXPECT_TRUE(Color::Lerp(Color::Black(), Color::White(), 0.25f) == Color(0.25f, 0.25f, 0.25f, 1.0f));
    EXPECT_TRUE(Color::Lerp(Color::Black(), Color::White(), 4.0f) == Color::White());
    // Extrapolates to 0 + 2 * (1 - 0) = 2 per colour channel; alpha stays 1 because both ends have
    // 1.
    EXPECT_TRUE(Color::LerpUnclamped(Color::Black(), Color::White(), 2.0f) == Color(2, 2, 2, 1));
    EXPECT_TRUE(Color::Red() * Color(0.5f, 0.5f, 0.5f, 0.5f) == Color(0.5f, 0, 0, 0.5f));
    EXPECT_TRUE(Color::White() * 0.5f == Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(0.5f * Color::White() == Color::White() / 2.0f);
    // Arithmetic includes alpha: red plus green has alpha 2, and the subtraction brings it back to
    // 1.
    EXPECT_TRUE(Color::Red() + Color::Green() - Color(0, 0, 0, 1) == Color(1, 1, 0, 1));
    EXPECT_NEAR(Color::White().Grayscale(), 1.0f, 1e-6f);
    EXPECT_NEAR(Color::Green().Grayscale(), 0.587f, 1e-6f);
    // Equality tolerates float noise but not a visible step.
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f) == Color(0.500005f, 0.5f, 0.5f));
    EXPECT_FALSE(Color(0.5f, 0.5f, 0.5f) == Color(0.501f, 0.5f, 0.5f));
    // Byte blends round like the conversion.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 10, 5, 255), 0.5f), Color32(128, 5, 2, 128));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 2.0f), Color32(255, 255, 255, 255));
    // Results beyond a byte are clamped, not wrapped: red reaches 100 + 2 * 100 = 300 and gives
    // 255, where wrapping would give 44; green reaches -100 and gives 0.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(100, 100, 100, 100), Color32(200, 0, 255, 100), 2.0f),
              Color32(255, 0, 255, 100));
}

TEST(ColorConversion, SrgbEncodingRoundTrips) {
    const Color c(0.2f, 0.5f, 0.9f, 0.3f);
    const Color back = c.Linear().Gamma();
    EXPECT_NEAR(back.r, c.r, 1e-5f);
    EXPECT_NEAR(back.g, c.g, 1e-5f);
    EXPECT_NEAR(back.b, c.b, 1e-5f);
    // Alpha is compared exactly because the encoding must not touch it.
    EXPECT_EQ(back.a, 0.3f);
    // Distinguishes the piecewise sRGB curve from a plain 2.2 power, which would give about 0.2176
    // and miss the tolerance.
    EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).Linear().r, 0.21404f, 1e-4f);
}
