// The invariant text forms: shortest round-trip floats with ".", "True"/"False", fixed decimals that never
// follow the locale, and strict parsing back.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/TextForm.h"

namespace TextForm = engine::TextForm;

namespace {

// Checks the conversions between values and text while the global locale is set to something
// unsuitable. The fixture installs CommaDecimals before each test and puts the previous locale
// back afterwards, so a conversion that consulted the global locale would write 1234567.5 as
// "1.234.567,5" and fail the exact string comparisons. ToText and Fixed are checked against
// literal text, and TryParse is checked both on literals and on ToText's own output.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string is one character of value 3, a group size that repeats leftwards, so 1234567
    // becomes "1.234.567".
    std::string do_grouping() const override { return "\3"; }
};

// Text forms must not follow a global locale that writes decimal commas and groups thousands.
class TextForms : public ::testing::Test {
protected:
    // The new locale owns the facet and deletes it with its last user, so nothing here frees it.
    // The call returns the locale it replaces, which TearDown needs.
    void SetUp() override { m_previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals)); }
    // The global locale belongs to the whole process, so leaving this one in place would affect
    // later tests.
    void TearDown() override { std::locale::global(m_previous); }

private:
    std::locale m_previous;
};

// Comparing bits tells -0 from 0, which == treats as equal.
std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

} // namespace

TEST_F(TextForms, FloatsUseTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // Shortest means no digit can be dropped: for a third, "0.3333333" would read back as a
    // neighbouring float, so the eighth digit stays.
    const Case cases[] = {
        {0.0f, "0"},
        {1.0f, "1"},
        {-2.5f, "-2.5"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {1234567.0f, "1234567"},
        {1e20f, "1e+20"},
        {1.5e-7f, "1.5e-07"},
        {-0.0f, "-0"},
        {16777216.0f, "16777216"},
        {3.4028235e38f, "3.4028235e+38"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::nanf(""), "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextForm::ToText(c.value), c.text);
    EXPECT_EQ(TextForm::ToText(0.1), "0.1");
    // The double overload needs sixteen digits where the float one needed eight; passing through
    // float would lose them.
    EXPECT_EQ(TextForm::ToText(1.0 / 3.0), "0.3333333333333333");
}

TEST_F(TextForms, EveryFloatReadsBackBitForBit) {
    engine::RandomStream random(99);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns, unlike random values in a range, reach every exponent, both signs
        // and the subnormals.
        std::uint32_t bits = random.NextUInt();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        // NaN has many bit patterns but one text, so its bits cannot come back. About 1 pattern in
        // 256 is infinite or NaN.
        if (!std::isfinite(value)) continue;
        float back = 0;
        ASSERT_TRUE(TextForm::TryParse(TextForm::ToText(value), back)) << TextForm::ToText(value);
        ASSERT_EQ(Bits(back), bits) << TextForm::ToText(value);
    }
    double d = 0;
    // The sum is 0.30000000000000004 as a double, so it takes all 17 digits; anything shorter
    // would read back as another value.
    ASSERT_TRUE(TextForm::TryParse(TextForm::ToText(0.1 + 0.2), d));
    EXPECT_EQ(d, 0.1 + 0.2);
}

TEST_F(TextForms, IntegersAndTruthValues) {
    EXPECT_EQ(TextForm::ToText(0), "0");
    EXPECT_EQ(TextForm::ToText(-1234567), "-1234567"); // no grouping
    // The smallest int has no positive counterpart, so code that negates before writing digits
    // would overflow here.
    EXPECT_EQ(TextForm::ToText(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(TextForm::ToText(std::int64_t{9000000000}), "9000000000");
    EXPECT_EQ(TextForm::ToText(std::uint64_t{18446744073709551615ull}), "18446744073709551615");
    EXPECT_EQ(TextForm::ToText(static_cast<unsigned short>(65535)), "65535");
    EXPECT_EQ(TextForm::ToText(true), "True");
    EXPECT_EQ(TextForm::ToText(false), "False");
}

TEST_F(TextForms, FixedDecimalsRoundTheExactValue) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // Ties are judged on the exact binary value: 0.125 is a true half and goes down to the even
    // 0.12, while 0.375 goes up to 0.38. A minus sign is dropped when the rounded result is zero,
    // so -0.001 gives "0.00" at two decimals but keeps its sign at three.
    const Case cases[] = {
        {1.0f, 2, "1.00"},
        {2.345f, 2, "2.35"}, // 2.345f is 2.34500002...
        {0.125f, 2, "0.12"},
        {0.375f, 2, "0.38"}, // exact halves go to even
        {2.5f, 0, "2"},
        {3.5f, 0, "4"},
        {-1.5f, 0, "-2"},
        {1234567.0f, 2, "1234567.00"},
        {0.5f, 5, "0.50000"},
        {-0.0f, 2, "0.00"},
        {-0.001f, 2, "0.00"},
        {-0.001f, 3, "-0.001"},
        {7.0f, -3, "7"}, // negative counts as none
        {std::nanf(""), 2, "NaN"},
        {-std::numeric_limits<float>::infinity(), 2, "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextForm::Fixed(c.value, c.decimals), c.text) << c.value;
    EXPECT_EQ(TextForm::Fixed(1.0f, 40).size(), 2u + 20u); // clamped to 20 decimals
    // The largest float has 39 digits before the point; the point and two decimals add 3.
    EXPECT_EQ(TextForm::Fixed(3.4028235e38f, 2).size(), 39u + 3u);
    EXPECT_EQ(TextForm::Fixed(0.1, 3), "0.100");
}

TEST_F(TextForms, ParsingIsStrict) {
    float f = 42;
    EXPECT_TRUE(TextForm::TryParse("2.5", f));
    EXPECT_EQ(f, 2.5f);
    EXPECT_TRUE(TextForm::TryParse("-1e3", f));
    EXPECT_EQ(f, -1000.0f);
    // "2,5" is how the installed locale would write the number, and "1e99" exceeds the float
    // range, which is refused instead of becoming infinity.
    for (const char* junk : {"", "2,5", " 2.5", "2.5 ", "abc", "1e99", "+1"}) {
        f = 42;
        EXPECT_FALSE(TextForm::TryParse(junk, f)) << '"' << junk << '"';
        EXPECT_EQ(f, 42.0f) << "untouched on failure";
    }
    EXPECT_TRUE(TextForm::TryParse("Infinity", f));
    EXPECT_TRUE(std::isinf(f));
    EXPECT_TRUE(TextForm::TryParse("NaN", f));
    EXPECT_TRUE(std::isnan(f));
    int i = 7;
    EXPECT_TRUE(TextForm::TryParse("-2147483648", i));
    EXPECT_EQ(i, std::numeric_limits<int>::min());
    // One above the largest int. This and the next two refusals must leave i alone, which the last
    // line checks against the value parsed before them.
    EXPECT_FALSE(TextForm::TryParse("2147483648", i));
    EXPECT_FALSE(TextForm::TryParse("12x", i));
    EXPECT_FALSE(TextForm::TryParse("1.0", i));
    EXPECT_EQ(i, std::numeric_limits<int>::min());
}
