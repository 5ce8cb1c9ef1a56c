// The compiled-in region table: English names as the flag sprites spell them, each once.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/Regions.h"
#include "engine/platform/TextCompare.h"

using engine::platform::Regions;
using engine::platform::TextCompare;

namespace {

// Checks the region table from both ends: chosen codes against exact names, then the whole table
// for size, order, uniqueness and agreement with the lookup. Codes match in either case, and an
// unknown, empty or wrongly sized code gives an empty name. Expected names are written as UTF-8
// bytes, so the comparison is byte for byte.
TEST(RegionNames, CodesGiveTheFlagSpellings) {
    struct Case {
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {"US", "United States"},
        {"GB", "United Kingdom"},
        {"KR", "South Korea"},
        {"KP", "North Korea"},
        {"RU", "Russia"},
        {"RE", "R\xC3\xA9union"},
        {"CI", "C\xC3\xB4te d\xE2\x80\x99Ivoire"},
        {"CW", "Curacao"},
        {"ST", "Sao Tome and Principe"},
        {"AX", "Aland Islands"},
        {"BL", "Saint Barthelemy"},
        {"us", "United States"},
        {"Re", "R\xC3\xA9union"},
        {"", ""},
        {"ZZ", ""},
        {"USA", ""},
        {"U", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Regions::EnglishName(c.code), c.name) << '"' << c.code << '"';
}

TEST(RegionNames, TheTableHoldsEveryCountryOnceInCodeOrder) {
    const std::vector<std::string> codes = Regions::Codes();
    const std::vector<std::string> names = Regions::EnglishNames();
    // Stops the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(codes.size(), names.size());
    EXPECT_EQ(codes.size(), 249u) << "ISO 3166-1 assigns 249 codes";
    // A set drops repeats, so it is smaller than the list if two codes share a name.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a name appears twice";
    for (std::size_t i = 0; i < codes.size(); ++i) {
        ASSERT_EQ(codes[i].size(), 2u);
        EXPECT_TRUE(codes[i][0] >= 'A' && codes[i][0] <= 'Z' && codes[i][1] >= 'A' && codes[i][1] <= 'Z') << codes[i];
        if (i > 0) {
            // Strictly less, so this rules out a repeated code as well as a wrong order.
            EXPECT_LT(codes[i - 1], codes[i]);
        }
        EXPECT_EQ(Regions::EnglishName(codes[i]), names[i]);
        EXPECT_FALSE(names[i].empty());
    }
}

// Sprites are named in plain ASCII; only the two marked names may differ, and folding their marks finds the sprite.
TEST(RegionNames, OnlyTheTwoMarkedNamesLeaveAscii) {
    for (const std::string& name : Regions::EnglishNames()) {
        if (name == Regions::EnglishName("RE") || name == Regions::EnglishName("CI")) continue;
        // Bytes of 0x80 and above turn negative as signed char; the cast is needed because the
        // sign of plain char depends on the platform.
        for (const char c : name) EXPECT_GE(static_cast<signed char>(c), 0) << name;
    }
    EXPECT_EQ(TextCompare::CompareIgnoringMarks(Regions::EnglishName("RE"), "Reunion"), 0);
    EXPECT_EQ(TextCompare::CompareIgnoringMarks(Regions::EnglishName("CI"), "Cote d\xE2\x80\x99Ivoire"), 0);
    // Folding removes the accent but leaves the curly apostrophe (U+2019) alone, so a name with
    // the straight one still differs.
    EXPECT_NE(TextCompare::CompareIgnoringMarks(Regions::EnglishName("CI"), "Cote d'Ivoire"), 0);
}

} // namespace
