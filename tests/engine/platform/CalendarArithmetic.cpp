// Calendar arithmetic on local dates: days from the civil calendar, weekdays, days of the year, spans, and that none
// of it depends on the process time zone.

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

#include "PlatformTestSupport.h"
#include "engine/platform/DateTime.h"

using engine::platform::DateTime;
using engine::platform::TimeSpan;
using engine::platform::Weekday;

namespace {

// Pins DateTime and TimeSpan arithmetic to results worked out in advance: month lengths, weekdays,
// spans, range ends and comparisons. Several tests loop over a local table and print the failing
// case beside the expectation. The long walk instead keeps its own year, month, day and weekday
// counters next to a DateTime and compares them at each one-day step. The tests share no
// variables, but the last one changes TZ for the whole process and has to put the C library's zone
// state right afterwards.
TEST(CalendarArithmetic, MonthLengthsFollowTheGregorianLeapRule) {
    struct Case {
        int year, month, days;
    };
    // A year divisible by 4 is a leap year unless it is a century not divisible by 400, so 2000
    // gives 29 while 1900 and 2100 give 28. Months 0 and 13 give 0, not the length of a
    // neighbouring month.
    const Case cases[] = {{2023, 2, 28}, {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29}, {2100, 2, 28},
                          {2024, 1, 31}, {2024, 4, 30}, {2024, 12, 31}, {2024, 0, 0},  {2024, 13, 0}};
    for (const Case& c : cases) EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(CalendarArithmetic, WeekdaysAndDaysOfTheYear) {
    struct Case {
        DateTime date;
        Weekday weekday;
        int dayOfYear;
    };
    // Days of the year count from 1. 1900-03-01 is 31 + 28 + 1 = 60, while 1600-03-01 is 61
    // because 1600 has a leap day. The row at 23:59:59 shows that a late time of day does not tip
    // the date into the next one.
    const Case cases[] = {
        {DateTime(1970, 1, 1), Weekday::Thursday, 1},    {DateTime(2000, 1, 1), Weekday::Saturday, 1},
        {DateTime(2024, 2, 29), Weekday::Thursday, 60},  {DateTime(1, 1, 1), Weekday::Monday, 1},
        {DateTime(9999, 12, 31), Weekday::Friday, 365},  {DateTime(1600, 3, 1), Weekday::Wednesday, 61},
        {DateTime(1900, 3, 1), Weekday::Thursday, 60},   {DateTime(2100, 2, 28), Weekday::Sunday, 59},
        {DateTime(2024, 12, 31, 23, 59, 59), Weekday::Tuesday, 366},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.DayOfWeek(), c.weekday) << c.date.ToString();
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear) << c.date.ToString();
    }
}

// Stepping one day at a time over four centuries must agree with counting days on the calendar by hand; this covers
// every leap rule and every month boundary on both sides of the 1970 origin.
TEST(CalendarArithmetic, DayStepsAgreeWithTheCalendarAcrossCenturies) {
    int year = 1799, month = 1, day = 1, weekday = 2; // 1799-01-01 was a Tuesday
    DateTime date(year, month, day, 12, 0, 0);
    // 400 Gregorian years hold 400 * 365 + 97 = 146097 days, so the walk covers one full leap
    // cycle from 1799, and the extra 400 steps carry it into early 2200.
    for (int i = 0; i < 146097 + 400; ++i) {
        ASSERT_EQ(date.Year(), year) << date.ToString();
        ASSERT_EQ(date.Month(), month) << date.ToString();
        ASSERT_EQ(date.Day(), day) << date.ToString();
        // The cast ties the test to the numbering of Weekday: Tuesday is 2, so Sunday is 0 and the
        // counter wraps after Saturday, 6.
        ASSERT_EQ(static_cast<int>(date.DayOfWeek()), weekday) << date.ToString();
        // Whole-day steps must leave the time of day alone. Starting at exactly noon, a loss of
        // even one microsecond would show here as hour 11.
        ASSERT_EQ(date.Hour(), 12);
        date += TimeSpan::FromDays(1);
        weekday = (weekday + 1) % 7;
        // The hand-kept calendar takes its month lengths from DaysInMonth, which the first test
        // pins separately. After 1799-12-31 day passes 31, then month passes 12, giving
        // 1800-01-01.
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) month = 1, ++year;
        }
    }
}

TEST(CalendarArithmetic, SpansMoveDatesAcrossBoundaries) {
    struct Case {
        DateTime from;
        double seconds;
        DateTime to;
    };
    // The row of 30 days starts on January 31: 29 days reach February 29 and the thirtieth reaches
    // March 1. The half second before 1970 has to borrow from the day before and leave a positive
    // fraction of 500000 microseconds.
    const Case cases[] = {
        {DateTime(2023, 12, 31, 23, 59, 59), 1, DateTime(2024, 1, 1)},
        {DateTime(2024, 3, 1), -1, DateTime(2024, 2, 29, 23, 59, 59)},
        {DateTime(1970, 1, 1), -0.5, DateTime(1969, 12, 31, 23, 59, 59, 500000)},
        {DateTime(2024, 1, 31, 8), 86400.0 * 30, DateTime(2024, 3, 1, 8)},
        {DateTime(2024, 5, 5), 0.0000004, DateTime(2024, 5, 5)},          // below a microsecond: rounds away
        {DateTime(2024, 5, 5), 0.0000006, DateTime(2024, 5, 5, 0, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from + TimeSpan(c.seconds), c.to) << c.from.ToString() << " + " << c.seconds;
        EXPECT_EQ(c.to - TimeSpan(c.seconds), c.from + TimeSpan(c.seconds) - TimeSpan(c.seconds));
        // The tolerance covers rounding to whole microseconds: a span of 0.4 microseconds moves
        // the date by 0 and one of 0.6 moves it by 1, so both differ from the request by 0.4.
        EXPECT_NEAR((c.to - c.from).TotalSeconds(), c.seconds, 1e-6);
    }
}

TEST(CalendarArithmetic, DifferencesKeepMicrosecondsFarFromTheOrigin) {
    const DateTime a(9999, 12, 31, 23, 59, 58, 250000);
    const DateTime b(9999, 12, 31, 23, 59, 59, 750000);
    EXPECT_DOUBLE_EQ((b - a).TotalSeconds(), 1.5);
    EXPECT_EQ(a + TimeSpan(1.5), b);
    // Years 1 to 9999 hold 9999 * 365 + 2424 leap days = 3652059 days. MaxValue lies just before
    // the following midnight, and the tolerance of 1e-5 day, about 0.86 seconds, absorbs that gap.
    EXPECT_NEAR((DateTime::MaxValue() - DateTime::MinValue()).TotalDays(), 3652059.0, 1e-5);
}

TEST(CalendarArithmetic, MovesBeyondTheRangeStopAtItsEnds) {
    EXPECT_EQ(DateTime(9999, 12, 31) + TimeSpan::FromDays(2), DateTime::MaxValue());
    EXPECT_EQ(DateTime(1, 1, 1, 0, 0, 1) - TimeSpan(2), DateTime::MinValue());
    // 1e300 is finite but far beyond any 64-bit count, and C++ leaves the conversion of such a
    // double to an integer undefined, so the limit has to apply while the value is still a double.
    EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 1) - TimeSpan(1e300), DateTime::MinValue());
    // A span that is not a number is no span at all.
    EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan(std::numeric_limits<double>::quiet_NaN()), DateTime(2024, 1, 1));
    // Infinity is treated like NaN and leaves the date unchanged, unlike the huge finite span
    // above, which stops at the end of the range.
    EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan(std::numeric_limits<double>::infinity()), DateTime(2024, 1, 1));
}

TEST(CalendarArithmetic, InvalidPartsGiveTheEarliestValue) {
    // Each entry breaks a single part, mostly by one step past its limit. Nothing carries over:
    // hour 24 on January 1 does not become January 2.
    const DateTime invalid[] = {DateTime(2023, 2, 29), DateTime(0, 1, 1), DateTime(10000, 1, 1),
                                DateTime(2024, 1, 1, 24), DateTime(2024, 1, 1, 0, 60), DateTime(2024, 1, 1, 0, 0, 60),
                                DateTime(2024, 1, 1, 0, 0, 0, 1000000), DateTime(2024, 1, 1, 0, 0, 0, -1)};
    for (const DateTime& value : invalid) EXPECT_EQ(value, DateTime::MinValue());
    // A default date, a refused one and a real 0001-01-01 all compare equal, so code that must
    // tell them apart has to ask IsValid about the parts.
    EXPECT_EQ(DateTime(), DateTime::MinValue());
    EXPECT_FALSE(DateTime::IsValid(2023, 2, 29));
    EXPECT_TRUE(DateTime::IsValid(2024, 2, 29, 23, 59, 59));
}

TEST(CalendarArithmetic, ComparisonsOrderByMoment) {
    const DateTime early(2024, 1, 1, 0, 0, 0, 1);
    const DateTime late(2024, 1, 1, 0, 0, 0, 2);
    EXPECT_LT(early, late);
    EXPECT_GT(late, early);
    EXPECT_NE(early, late);
    EXPECT_EQ(early.Date(), late.Date());
    EXPECT_LT(DateTime(1969, 12, 31, 23, 59, 59), DateTime(1970, 1, 1));
    // Before 1970 the day has to be found by rounding down. Cutting towards zero from the origin
    // would put this moment on 1970-01-01.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 5).Date(), DateTime(1969, 12, 31));
}

TEST(CalendarArithmetic, SpanPartsTruncateTowardsZero) {
    // The total is 90061.75 seconds. The parts are what remains after the larger units are taken
    // out, so Hours() is 1 and not 25.
    const TimeSpan span(86400 + 3600 + 60 + 1.75);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 1);
    EXPECT_EQ(span.Seconds(), 1);
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -1);
    // The seconds part of the negated span is -1.75, which is cut to -1; rounding down would give
    // -2.
    EXPECT_EQ(negative.Seconds(), -1);
    EXPECT_EQ(TimeSpan(59.9999).Seconds(), 59);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_LT(TimeSpan(1), TimeSpan(2));
}

// Daylight-saving jumps must not leak into the calendar: with a zone that skips 02:00-03:00 on this night, an hour
// after 01:30 is still 02:30.
TEST(CalendarArithmetic, ArithmeticIgnoresTheProcessTimeZone) {
    {
        platform_test::ScopedEnv zone("TZ", "EST5EDT,M3.2.0,M11.1.0");
        // Changing TZ alone does not refresh the zone data the C library already holds; tzset
        // makes it read the variable again.
        tzset();
        EXPECT_EQ(DateTime(2024, 3, 10, 1, 30) + TimeSpan::FromHours(1), DateTime(2024, 3, 10, 2, 30));
        // In this zone 2024-11-03 lasts 25 hours by the wall clock, yet the two dates must be 24
        // hours apart.
        EXPECT_EQ((DateTime(2024, 11, 4) - DateTime(2024, 11, 3)).TotalHours(), 24.0);
        EXPECT_EQ(DateTime(2024, 3, 10, 2, 30).ToString(), "2024-03-10 02:30:00");
    }
    // This runs after zone has left its scope. Inside the block it would only load the test zone
    // again, and later tests would inherit it.
    tzset();
}

} // namespace
