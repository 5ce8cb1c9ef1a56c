// The one invariant text form of dates, and parsing that fails cleanly on anything else.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/DateTime.h"

using engine::platform::DateTime;

namespace {

// A value no successful parse in these tests produces, to show that a failed parse leaves its output alone.
const DateTime kSentinel(1234, 5, 6, 7, 8, 9);

// Each value goes out through ToString and back through Parse. It can come back equal because none
// of these values has a fraction of a second, which the text would lose.
TEST(DateTimeText, WritesTheInvariantFormAndReadsItBack) {
    struct Case {
        DateTime value;
        const char* text;
    };
    // Years are padded to four digits, so year 1 is written 0001 and year 999 is written 0999, and
    // each text is 19 characters long.
    const Case cases[] = {
        {DateTime(2024, 2, 29, 23, 59, 59), "2024-02-29 23:59:59"},
        {DateTime(2025, 1, 2, 3, 4, 5), "2025-01-02 03:04:05"},
        {DateTime(1, 1, 1), "0001-01-01 00:00:00"},
        {DateTime(999, 12, 31, 12, 0, 0), "0999-12-31 12:00:00"},
        {DateTime(9999, 12, 31, 23, 59, 59), "9999-12-31 23:59:59"},
        {DateTime(1900, 3, 1, 0, 0, 1), "1900-03-01 00:00:01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
        // Starting from the sentinel shows that Parse itself wrote the value compared below.
        DateTime parsed = kSentinel;
        ASSERT_TRUE(DateTime::Parse(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.value) << c.text;
    }
}

TEST(DateTimeText, FractionsOfASecondAreDroppedFromTheText) {
    // 30.999999 seconds are written as 30: the fraction is cut, not rounded. Rounding would turn
    // MaxValue into a moment in year 10000, outside the range.
    const DateTime value(2024, 6, 1, 10, 20, 30, 999999);
    EXPECT_EQ(value.ToString(), "2024-06-01 10:20:30");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59");
}

TEST(DateTimeText, ParseRefusesEveryOtherTextAndLeavesTheOutputAlone) {
    // The entries are std::string because one holds a NUL as its twentieth character; as a plain C
    // string it would end after 19 and read as a valid date. The signed entries, +024 and -1, keep
    // the right length, so a number reader that accepts signs would let them through.
    const std::string cases[] = {
        "",
        "2024-01-02 03:04:05 ",      // trailing blank
        " 2024-01-02 03:04:05",      // leading blank
        "2024-01-02 03:04:05.000",   // fractions
        "2024-01-02T03:04:05",       // ISO separator
        "2024/01/02 03:04:05",
        "01/02/2024 03:04:05",       // a culture's default form
        "1/2/2024 3:04:05 AM",
        "2024-1-02 03:04:05",        // unpadded fields
        "2024-01-02 3:04:05",
        "24-01-02 03:04:05",
        "2024-01-02 03:04",
        "2024-01-02",
        "+024-01-02 03:04:05",
        "2024-01-02 03:04:0x",
        "2024-01-02 03:04:-1",
        std::string("2024-01-02 03:04:05\0", 20),
        "\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x92\xEF\xBC\x94-01-02 03:04:05", // full-width digits
        "0000-01-01 00:00:00",       // year out of range
        "2024-00-10 00:00:00",
        "2024-13-01 00:00:00",
        "2024-01-00 00:00:00",
        "2024-01-32 00:00:00",
        "2023-02-29 00:00:00",       // not a leap year
        "1900-02-29 00:00:00",       // century, not a leap year
        "2024-02-30 00:00:00",
        "2024-04-31 00:00:00",
        "2024-01-02 24:00:00",
        "2024-01-02 23:60:00",
        "2024-01-02 23:59:60",       // no leap seconds
        "9999-99-99 99:99:99",
    };
    for (const std::string& text : cases) {
        DateTime out = kSentinel;
        EXPECT_FALSE(DateTime::Parse(text, out)) << '"' << text << '"';
        // The output must stay whole even when the failure shows late: in 2024-02-30 each field is
        // within its own limits and the date is refused only once they are taken together.
        EXPECT_EQ(out, kSentinel) << '"' << text << '"';
    }
}

TEST(DateTimeText, ParseAcceptsRealLeapDays) {
    for (const char* text : {"2024-02-29 12:00:00", "2000-02-29 00:00:00", "1600-02-29 00:00:00"}) {
        // A default date is 0001-01-01, so the month 2 and day 29 checked below can only come from
        // the parse.
        DateTime out;
        EXPECT_TRUE(DateTime::Parse(text, out)) << text;
        EXPECT_EQ(out.Month(), 2);
        EXPECT_EQ(out.Day(), 29);
    }
}

TEST(DateTimeText, ParseExactReadsTheGivenLayout) {
    struct Case {
        const char* format;
        const char* text;
        DateTime expected;
    };
    // Fields absent from the format take the parts of 0001-01-01 00:00:00, so MMddHHmm with
    // 01020304 gives January 2 of year 1 at 03:04. Two-digit years count from 2000, so 99 is 2099.
    // Each letter run takes exactly as many digits as it has letters, which lets yyyyMMdd split
    // 20240229 without separators; brackets and dots match themselves.
    const Case cases[] = {
        {"yyyyMMdd", "20240229", DateTime(2024, 2, 29)},
        {"yyyy-MM-dd HH:mm:ss", "2024-07-08 09:10:11", DateTime(2024, 7, 8, 9, 10, 11)},
        {"dd/MM/yyyy HH:mm", "31/12/2023 18:45", DateTime(2023, 12, 31, 18, 45)},
        {"yy-MM-dd", "24-03-05", DateTime(2024, 3, 5)},
        {"yy", "99", DateTime(2099, 1, 1)},
        {"yy", "00", DateTime(2000, 1, 1)},
        {"HH:mm:ss", "13:14:15", DateTime(1, 1, 1, 13, 14, 15)}, // no date part: 0001-01-01
        {"[yyyy.MM.dd]", "[2022.11.30]", DateTime(2022, 11, 30)},
        {"MMddHHmm", "01020304", DateTime(1, 1, 2, 3, 4)},
    };
    for (const Case& c : cases) {
        DateTime out = kSentinel;
        ASSERT_TRUE(DateTime::ParseExact(c.text, c.format, out)) << c.format << " / " << c.text;
        EXPECT_EQ(out, c.expected) << c.format << " / " << c.text;
    }
}

TEST(DateTimeText, ParseExactFailsCleanlyOnMismatches) {
    struct Case {
        const char* format;
        const char* text;
    };
    // M/d/yyyy is refused although its text looks like a fit, because single-letter runs are not
    // supported. The last two rows fail from opposite sides: an empty format leaves text over, and
    // an empty text leaves the format unfilled.
    const Case cases[] = {
        {"yyyy-MM-dd", "2024/01/02"},   // literal differs
        {"yyyy-MM-dd", "2024-01-0"},    // too short
        {"yyyy-MM-dd", "2024-01-022"},  // text left over
        {"yyyy-MM-dd", "2024-1-02"},    // two digits required
        {"yyyy-MM-dd", "2023-02-29"},   // no such day
        {"yy-MM-dd", "23-02-29"},       // 2023: no leap day
        {"HH:mm", "24:00"},
        {"yyy-MM-dd", "024-01-02"},     // unknown letter runs make the format unusable
        {"M/d/yyyy", "1/2/2024"},
        {"yyyyy", "02024"},
        {"MMM", "Jan"},
        {"", "2024"},
        {"yyyy", ""},
    };
    for (const Case& c : cases) {
        DateTime out = kSentinel;
        EXPECT_FALSE(DateTime::ParseExact(c.text, c.format, out)) << c.format << " / " << c.text;
        // A mismatch near the end, such as the extra digit in 2024-01-022, must not leave the
        // fields already read in the output.
        EXPECT_EQ(out, kSentinel) << c.format << " / " << c.text;
    }
}

TEST(DateTimeText, EmptyFormatMatchesOnlyEmptyText) {
    DateTime out = kSentinel;
    EXPECT_TRUE(DateTime::ParseExact("", "", out));
    // This counts as a success, so the sentinel is overwritten with the defaults for all fields.
    EXPECT_EQ(out, DateTime::MinValue());
}

} // namespace
