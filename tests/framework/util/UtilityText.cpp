// The text helpers: number tests, padding, thousands groups and colours from hexadecimal text, with the odd answers
// kept on purpose (padding before a minus sign, lower-case hexadecimal read as 0).

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Box.h"
#include "framework/util/KindColors.h"
#include "framework/util/Utility.h"

namespace {

// Checks the text helpers mostly through tables of input and expected answer, from number tests
// and padding to thousands groups, hexadecimal values and colours. The helpers are called
// directly, without an engine fixture or frames, so the tests do not depend on each other's order.
// Several rows fix answers that callers might not expect, and changing a helper means checking
// those rows first.
TEST(UtilityText, NumberTests) {
    struct Case {
        const char* text;
        bool isInt;
        bool isNumber;
    };
    // The pair around 2147483647 marks the int limit: one more is no longer an int but still a
    // number. A dot may lead or trail if there is a digit, while exponents, spaces and a plus sign
    // are refused.
    const Case cases[] = {
        {"", false, false},       {"0", true, true},          {"-12", true, true},
        {"2147483647", true, true}, {"2147483648", false, true}, {"1.5", false, true},
        {"-1.5", false, true},    {".5", false, true},        {"5.", false, true},
        {"1.2.3", false, false},  {"1-2", false, false},      {"--1", false, false},
        {"1e5", false, false},    {" 1", false, false},       {"+1", false, false},
        // Texts without a single digit are no numbers, however harmless their characters look.
        {"-", false, false},      {".", false, false},        {"-.", false, false},
    };
    for (const Case& c : cases) {
        // The text is printed in quotes so that a failing empty or blank case can be recognised.
        EXPECT_EQ(Utility::IsInt(c.text), c.isInt) << '"' << c.text << '"';
        EXPECT_EQ(Utility::IsNumber(c.text), c.isNumber) << '"' << c.text << '"';
    }
    EXPECT_FALSE(Utility::HasText(""));
    EXPECT_TRUE(Utility::HasText(" "));
}

TEST(UtilityText, ZeroPadding) {
    EXPECT_EQ(Utility::ZeroPad(7, 2), "07");
    EXPECT_EQ(Utility::ZeroPad(std::string_view("123"), 2), "123");  // never cut
    EXPECT_EQ(Utility::ZeroPad(std::string_view(""), 3), "000");
    EXPECT_EQ(Utility::ZeroPad(42, 0), "42");
    EXPECT_EQ(Utility::ZeroPad(-5, 3), "0-5");  // deliberate: zeros go in front of the sign
    EXPECT_EQ(Utility::ZeroPad(3.9f, 3), "003");
    // Rounding down turns -0.5 into -1, whose text is two characters long, so one zero is added in
    // front. In the same way 3.9 becomes 3 and then "003".
    EXPECT_EQ(Utility::ZeroPad(-0.5f, 3), "0-1");  // rounded down
}

TEST(UtilityText, ThousandsOfIntegersAndTexts) {
    struct Case {
        int value;
        const char* text;
    };
    // The minus sign does not count as a digit, so -100 gets no comma. The lowest int is written
    // as a subtraction because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {0, "0"},         {999, "999"},           {1000, "1,000"},       {-100, "-100"},
        {-1000, "-1,000"}, {1234567, "1,234,567"}, {-2147483647 - 1, "-2,147,483,648"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::FormatThousands(c.value), c.text) << c.value;

    EXPECT_EQ(Utility::FormatThousands(std::string_view("1234567"), 3), "1,234,567");
    // Groups are counted from the right and the characters need not be digits: six characters in
    // fours leave "ab" in front.
    EXPECT_EQ(Utility::FormatThousands(std::string_view("abcdef"), 4), "ab,cdef");
    EXPECT_EQ(Utility::FormatThousands(std::string_view(""), 3), "");
    EXPECT_EQ(Utility::FormatThousands(std::string_view("12345"), 0), "12345");  // no endless cutting
    EXPECT_EQ(Utility::FormatThousands(std::string_view("12345"), -2), "12345");
}

TEST(UtilityText, ThousandsOfFloatsRoundOnceToTwoDecimals) {
    struct Case {
        float value;
        const char* text;
    };
    // Rounding to two decimals comes first: 1.996 becomes 2.00 and shows as "2", and 999.999
    // becomes 1000.00 and gains a comma. From 100 on the fraction is then cut, not rounded again,
    // so 1234.5 gives "1,234". A value that rounds to zero loses its sign, as -0.001 does.
    const Case cases[] = {
        {12.5f, "12.50"},  {1234.5f, "1,234"}, {2.05f, "2.05"},     {0.0f, "0"},      {3.0f, "3"},
        {99.5f, "99.50"},  {100.25f, "100"},   {1.996f, "2"},       {-0.5f, "-0.50"}, {-1234.5f, "-1,234"},
        {0.125f, "0.12"},  {-0.001f, "0"},     {999.999f, "1,000"}, {0.005f, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::FormatThousands(c.value), c.text) << c.value;
}

TEST(UtilityText, ThousandsOfBoxedValuesUseTheirNumericForms) {
    // An empty box gives empty text, not "0".
    EXPECT_EQ(Utility::FormatThousands(engine::BoxPtr()), "");
    EXPECT_EQ(Utility::FormatThousands(engine::Box::Of(-100)), "-100");
    EXPECT_EQ(Utility::FormatThousands(engine::Box::Of(2.05f)), "2.05");
    EXPECT_EQ(Utility::FormatThousands(engine::Box::Of(std::string("1234"))), "1,234");
}

TEST(UtilityText, HexadecimalDigitsAndValues) {
    EXPECT_EQ(Utility::HexValue("FF"), 255);
    EXPECT_EQ(Utility::HexValue("ff"), 0);  // deliberate: lower case reads as 0
    EXPECT_EQ(Utility::HexValue("A"), 10);
    // 1 x 16 + 15 = 31; the letters after it neither add to the value nor shift it.
    EXPECT_EQ(Utility::HexValue("1FZZ"), 31);
    EXPECT_EQ(Utility::HexValue(""), 0);
    EXPECT_EQ(Utility::HexDigitValue("9"), 9);
    EXPECT_EQ(Utility::HexDigitValue("G"), 0);
    // A digit is exactly one character, so two valid ones still give 0.
    EXPECT_EQ(Utility::HexDigitValue("AB"), 0);
    EXPECT_EQ(Utility::HexDigit(0), "0");
    EXPECT_EQ(Utility::HexDigit(9), "9");
    EXPECT_EQ(Utility::HexDigit(15), "F");
    // Values outside 0 to 15 give "0", which a caller cannot tell from a real zero.
    EXPECT_EQ(Utility::HexDigit(16), "0");
    EXPECT_EQ(Utility::HexDigit(-1), "0");
}

TEST(UtilityText, ColoursFromHexadecimalTextAndBytes) {
    struct Case {
        const char* text;
        engine::Color colour;
    };
    // Each channel needs its full pair of characters and stays 0 without it, so a lone "F" gives
    // no red. Alpha comes from the argument, even for empty text. In "ff8040" the lower-case pair
    // reads as 0 while 80 and 40 still give 128 and 64.
    const Case cases[] = {
        {"", {0, 0, 0, 0}},
        {"F", {0, 0, 0, 0.5f}},
        {"FF", {1, 0, 0, 0.5f}},
        {"FF8", {1, 0, 0, 0.5f}},  // green needs four characters
        {"FF80", {1, 128.0f / 255, 0, 0.5f}},
        {"FF8040", {1, 128.0f / 255, 64.0f / 255, 0.5f}},
        {"ff8040", {0, 128.0f / 255, 64.0f / 255, 0.5f}},
    };
    for (const Case& c : cases) {
        const engine::Color got = Utility::ColorFromHex(c.text, 0.5f);
        EXPECT_FLOAT_EQ(got.r, c.colour.r) << c.text;
        EXPECT_FLOAT_EQ(got.g, c.colour.g) << c.text;
        EXPECT_FLOAT_EQ(got.b, c.colour.b) << c.text;
        EXPECT_FLOAT_EQ(got.a, c.colour.a) << c.text;
    }
    const engine::Color bytes = Utility::ColorFromBytes(255, 51, 0, 0.25f);
    // 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(bytes.g, 0.2f);
    EXPECT_FLOAT_EQ(bytes.a, 0.25f);
    EXPECT_FLOAT_EQ(Utility::WithAlpha(bytes, -1.0f).a, 0.0f);
    EXPECT_FLOAT_EQ(Utility::WithAlpha(bytes, 3.0f).a, 3.0f);  // no upper limit
}

TEST(UtilityText, KindColours) {
    struct Case {
        ColorKind kind;
        engine::Color colour;
    };
    // NOTHING, END and the cast value 42 all come back as opaque white, so an unexpected kind
    // still gets a visible colour.
    const Case cases[] = {
        {ColorKind::YELLOW, {1, 228.0f / 255, 0, 1}},
        {ColorKind::BLUE, {0, 181.0f / 255, 1, 1}},
        {ColorKind::CREATURE, {1, 0, 0, 1}},
        {ColorKind::MULTIPLE, {1, 0.92156863f, 0.015686275f, 1}},
        {ColorKind::NOTHING, {1, 1, 1, 1}},
        {ColorKind::END, {1, 1, 1, 1}},
        {static_cast<ColorKind>(42), {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const engine::Color got = KindColors::Get(c.kind);
        EXPECT_FLOAT_EQ(got.r, c.colour.r);
        EXPECT_FLOAT_EQ(got.g, c.colour.g);
        EXPECT_FLOAT_EQ(got.b, c.colour.b);
        EXPECT_FLOAT_EQ(got.a, c.colour.a);
    }
}

} // namespace
