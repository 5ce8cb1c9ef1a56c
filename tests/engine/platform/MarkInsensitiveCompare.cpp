// Comparison that ignores the marks on Latin letters, as the flag lookup needs for "Réunion" and "Côte d’Ivoire".

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/platform/TextCompare.h"

using engine::platform::TextCompare;

namespace {

// Checks a comparison that drops the marks from Latin letters but still tells apart case,
// punctuation and letters of their own. Utf8 turns the code points of the two long tables into
// text; it builds one or two bytes, enough up to U+07FF, while the tables end at U+017F. U+00E9,
// for example, becomes C3 A9. Together the tables name each code point from U+00C0 to U+017F once,
// either as folding to a base letter or as kept. Malformed byte sequences are tested last.
std::string Utf8(std::uint32_t codePoint) {
    std::string text;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return text;
}

// Only the direction of a comparison is checked, so its result is reduced to -1, 0 or 1 and its
// size may vary.
int Sign(int value) { return (value > 0) - (value < 0); }

TEST(MarkInsensitiveCompare, NamesMatchWithOrWithoutTheirMarks) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"R\u00E9union", "Reunion", 0},
        {"C\u00F4te d\u2019Ivoire", "Cote d\u2019Ivoire", 0},
        {"\u00C5land", "Aland", 0},
        {"Cura\u00E7ao", "Curacao", 0},
        {"\u0141\u00F3d\u017A", "Lodz", 0},
        {"S\u00E3o Tom\u00E9", "Sao Tome", 0},
        {"\u0130stanbul", "Istanbul", 0},
        {"", "", 0},
        {"C\u00F4te d\u2019Ivoire", "Cote d'Ivoire", 1},   // punctuation counts: U+2019 is not '
        {"Reunion", "reunion", -1},                        // case counts
        {"R\u00C9UNION", "Reunion", -1},
        {"\u00E9", "E", 1},
        {"Reunion", "Reunio", 1},                          // a prefix sorts first
        {"Aland", "\u00C5lands", -1},
        {"stra\u00DFe", "strasse", 1},                     // sharp s is a letter of its own
        {"\u00C6ro", "Aero", 1},                           // so is ash
        {"\u0131", "i", 1},                               // and dotless i
        {"\u00D7", "x", 1},                               // the multiplication sign is no letter
        {"Reunion ", "Reunion", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(TextCompare::CompareIgnoringMarks(c.a, c.b)), c.sign) << c.a << " / " << c.b;
        // Swapping the operands must flip the sign, as a sort or a binary search needs; equal
        // pairs stay 0 both ways.
        EXPECT_EQ(Sign(TextCompare::CompareIgnoringMarks(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
    }
}

// Every marked letter of Latin-1 Supplement and Latin Extended-A with its base letter: those whose canonical
// decomposition is a base letter plus marks, and the letters with a stroke or middle dot.
TEST(MarkInsensitiveCompare, EveryMarkedLetterFoldsToItsBase) {
    struct Fold {
        std::uint32_t codePoint;
        char base;
    };
    const Fold folds[] = {
        {0x00C0, 'A'}, {0x00C1, 'A'}, {0x00C2, 'A'}, {0x00C3, 'A'}, {0x00C4, 'A'}, {0x00C5, 'A'}, {0x00C7, 'C'}, {0x00C8, 'E'},
        {0x00C9, 'E'}, {0x00CA, 'E'}, {0x00CB, 'E'}, {0x00CC, 'I'}, {0x00CD, 'I'}, {0x00CE, 'I'}, {0x00CF, 'I'}, {0x00D1, 'N'},
        {0x00D2, 'O'}, {0x00D3, 'O'}, {0x00D4, 'O'}, {0x00D5, 'O'}, {0x00D6, 'O'}, {0x00D8, 'O'}, {0x00D9, 'U'}, {0x00DA, 'U'},
        {0x00DB, 'U'}, {0x00DC, 'U'}, {0x00DD, 'Y'}, {0x00E0, 'a'}, {0x00E1, 'a'}, {0x00E2, 'a'}, {0x00E3, 'a'}, {0x00E4, 'a'},
        {0x00E5, 'a'}, {0x00E7, 'c'}, {0x00E8, 'e'}, {0x00E9, 'e'}, {0x00EA, 'e'}, {0x00EB, 'e'}, {0x00EC, 'i'}, {0x00ED, 'i'},
        {0x00EE, 'i'}, {0x00EF, 'i'}, {0x00F1, 'n'}, {0x00F2, 'o'}, {0x00F3, 'o'}, {0x00F4, 'o'}, {0x00F5, 'o'}, {0x00F6, 'o'},
        {0x00F8, 'o'}, {0x00F9, 'u'}, {0x00FA, 'u'}, {0x00FB, 'u'}, {0x00FC, 'u'}, {0x00FD, 'y'}, {0x00FF, 'y'}, {0x0100, 'A'},
        {0x0101, 'a'}, {0x0102, 'A'}, {0x0103, 'a'}, {0x0104, 'A'}, {0x0105, 'a'}, {0x0106, 'C'}, {0x0107, 'c'}, {0x0108, 'C'},
        {0x0109, 'c'}, {0x010A, 'C'}, {0x010B, 'c'}, {0x010C, 'C'}, {0x010D, 'c'}, {0x010E, 'D'}, {0x010F, 'd'}, {0x0110, 'D'},
        {0x0111, 'd'}, {0x0112, 'E'}, {0x0113, 'e'}, {0x0114, 'E'}, {0x0115, 'e'}, {0x0116, 'E'}, {0x0117, 'e'}, {0x0118, 'E'},
        {0x0119, 'e'}, {0x011A, 'E'}, {0x011B, 'e'}, {0x011C, 'G'}, {0x011D, 'g'}, {0x011E, 'G'}, {0x011F, 'g'}, {0x0120, 'G'},
        {0x0121, 'g'}, {0x0122, 'G'}, {0x0123, 'g'}, {0x0124, 'H'}, {0x0125, 'h'}, {0x0126, 'H'}, {0x0127, 'h'}, {0x0128, 'I'},
        {0x0129, 'i'}, {0x012A, 'I'}, {0x012B, 'i'}, {0x012C, 'I'}, {0x012D, 'i'}, {0x012E, 'I'}, {0x012F, 'i'}, {0x0130, 'I'},
        {0x0134, 'J'}, {0x0135, 'j'}, {0x0136, 'K'}, {0x0137, 'k'}, {0x0139, 'L'}, {0x013A, 'l'}, {0x013B, 'L'}, {0x013C, 'l'},
        {0x013D, 'L'}, {0x013E, 'l'}, {0x013F, 'L'}, {0x0140, 'l'}, {0x0141, 'L'}, {0x0142, 'l'}, {0x0143, 'N'}, {0x0144, 'n'},
        {0x0145, 'N'}, {0x0146, 'n'}, {0x0147, 'N'}, {0x0148, 'n'}, {0x014C, 'O'}, {0x014D, 'o'}, {0x014E, 'O'}, {0x014F, 'o'},
        {0x0150, 'O'}, {0x0151, 'o'}, {0x0154, 'R'}, {0x0155, 'r'}, {0x0156, 'R'}, {0x0157, 'r'}, {0x0158, 'R'}, {0x0159, 'r'},
        {0x015A, 'S'}, {0x015B, 's'}, {0x015C, 'S'}, {0x015D, 's'}, {0x015E, 'S'}, {0x015F, 's'}, {0x0160, 'S'}, {0x0161, 's'},
        {0x0162, 'T'}, {0x0163, 't'}, {0x0164, 'T'}, {0x0165, 't'}, {0x0166, 'T'}, {0x0167, 't'}, {0x0168, 'U'}, {0x0169, 'u'},
        {0x016A, 'U'}, {0x016B, 'u'}, {0x016C, 'U'}, {0x016D, 'u'}, {0x016E, 'U'}, {0x016F, 'u'}, {0x0170, 'U'}, {0x0171, 'u'},
        {0x0172, 'U'}, {0x0173, 'u'}, {0x0174, 'W'}, {0x0175, 'w'}, {0x0176, 'Y'}, {0x0177, 'y'}, {0x0178, 'Y'}, {0x0179, 'Z'},
        {0x017A, 'z'}, {0x017B, 'Z'}, {0x017C, 'z'}, {0x017D, 'Z'}, {0x017E, 'z'},
    };
    for (const Fold& fold : folds) {
        const std::string base(1, fold.base);
        EXPECT_EQ(TextCompare::CompareIgnoringMarks(Utf8(fold.codePoint), base), 0) << std::hex << fold.codePoint;
        // Between two plain letters, both bytes of the code point must be consumed as one letter;
        // a leftover second byte would be compared with the y.
        EXPECT_EQ(TextCompare::CompareIgnoringMarks("x" + Utf8(fold.codePoint) + "y", "x" + base + "y"), 0);
    }
}

TEST(MarkInsensitiveCompare, LettersOfTheirOwnAndSignsStayThemselves) {
    const std::uint32_t kept[] = {
        0x00C6, 0x00D0, 0x00D7, 0x00DE, 0x00DF, 0x00E6, 0x00F0, 0x00F7, 0x00FE, 0x0131,
        0x0132, 0x0133, 0x0138, 0x0149, 0x014A, 0x014B, 0x0152, 0x0153, 0x017F,
    };
    // The inner loop runs through the codes from A to z, which also takes in the six signs between
    // Z and a. It compares single characters only; that U+00C6 does not match the pair Ae is
    // covered by the table of names.
    for (const std::uint32_t codePoint : kept)
        for (char letter = 'A'; letter <= 'z'; ++letter)
            EXPECT_NE(TextCompare::CompareIgnoringMarks(Utf8(codePoint), std::string(1, letter)), 0)
                << std::hex << codePoint << " / " << letter;
}

TEST(MarkInsensitiveCompare, InvalidBytesCompareAsThemselves) {
    // FF cannot occur in valid UTF-8, so it has to be compared as a raw byte: equal to itself and
    // different from FE.
    EXPECT_EQ(TextCompare::CompareIgnoringMarks("a\xFF", "a\xFF"), 0);
    EXPECT_NE(TextCompare::CompareIgnoringMarks("a\xFF", "a\xFE"), 0);
    // C3 announces a second byte that is not there, so the reader must stop at the end of the text
    // and keep the lone byte distinct from any letter.
    EXPECT_NE(TextCompare::CompareIgnoringMarks("\xC3", "A"), 0);      // a cut-off sequence
    // C3 80 is U+00C0 and folds to A, whereas C3 alone is a stray byte, so sharing a first byte
    // does not make them equal.
    EXPECT_NE(TextCompare::CompareIgnoringMarks("\xC3\x80", "\xC3"), 0);
    // Decoded without a range check, C1 81 would give 1 * 64 + 1 = 0x41, the code of A, and the
    // two would wrongly match.
    EXPECT_NE(TextCompare::CompareIgnoringMarks("\xC1\x81", "A"), 0); // an overlong 'A'
    // The right-hand side is U+10FFFF, the highest code point. A stray FF still sorts after it, so
    // it cannot be ranked by its plain value 0xFF.
    EXPECT_GT(TextCompare::CompareIgnoringMarks("\xFF", "\xF4\x8F\xBF\xBF"), 0);
}

} // namespace
