// UTF-8 decoding: what counts as one code point, and hence as one text quad, for good and malformed input.

#include "engine/ui/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// Each malformed byte costs one replacement, and decoding resumes at the next byte. For e2 86 'a'
// the result is R, R, 'a': the plain byte that cuts the sequence short is kept.
TEST(Utf8Decoding, MalformedBytesBecomeOneReplacementEach) {
    constexpr char32_t R = Utf8::Replacement;
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // The adjacent literals in "a\x80" "b" end the hex escape, which would otherwise take the b as
    // a digit. The nul case passes its length, since a plain char pointer would stop at the nul.
    const Case cases[] = {
        {"ascii", "ab", U"ab"},
        {"two, three and four bytes", "\xc3\xa9\xe2\x86\x92\xf0\x9f\x98\x80", U"\u00e9\u2192\U0001F600"},
        {"stray continuation", "a\x80" "b", {U'a', R, U'b'}},
        {"lead cut by a plain byte", "\xe2\x86" "a", {R, R, U'a'}},
        {"lead cut at the end", "a\xf0\x9f", {U'a', R, R}},
        {"overlong slash", "\xc0\xaf", {R, R}},
        {"surrogate", "\xed\xa0\x80", {R, R, R}},
        {"past U+10FFFF", "\xf4\x90\x80\x80", {R, R, R, R}},
        {"invalid lead", "\xff\xfe", {R, R}},
        {"embedded nul", std::string("a\0b", 3), {U'a', 0, U'b'}},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::Decode(c.bytes), c.expected) << c.name;
}

TEST(Utf8Decoding, EncodeRoundTripsEveryScalarKind) {
    for (char32_t c : {char32_t{0x41}, char32_t{0x7FF}, char32_t{0xFFFD}, char32_t{0xAC00}, char32_t{0x10FFFF}})
        EXPECT_EQ(Utf8::Decode(Utf8::Encode(c)), std::u32string(1, c));
    // Surrogates and values above 0x10FFFF are no scalars, so they encode as the replacement.
    EXPECT_EQ(Utf8::Encode(0xD800), Utf8::Encode(Utf8::Replacement));
    EXPECT_EQ(Utf8::Encode(0x110000), Utf8::Encode(Utf8::Replacement));
}

} // namespace
} // namespace engine::ui
