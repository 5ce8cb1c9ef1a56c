/*
 * Keeps a moment as one signed count of microseconds from 1970 and converts between that count and
 * calendar fields. Construction and parsing check the fields with `IsValid`, then go through
 * `DaysFromCivil`; the year, month and day getters split the count into days and run
 * `CivilFromDays`, which undoes it. Time-of-day getters take a remainder of the count directly.
 * Division rounds downward throughout the field conversions, because moments before 1970 are
 * negative. Adding a span works on the count and clamps it, so a moved value stays inside the
 * supported years.
 */
#include "engine/platform/DateTime.h"

#include <cmath>
#include <cstdio>

namespace engine::platform {

namespace {

constexpr std::int64_t kMicrosPerSecond = 1000000;
constexpr std::int64_t kMicrosPerDay = 86400 * kMicrosPerSecond;

// C++ division truncates toward zero, so one is taken off when there is a remainder and the signs
// differ. One microsecond before 1970 thus falls on day -1: `FloorDiv(-1, kMicrosPerDay)` is -1
// where plain division gives 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

// Proleptic Gregorian day number with 1970-01-01 as day 0. Years are counted from March so that the leap day falls
// at the end of the counted year, and in 400-year eras, which repeat exactly.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // January and February belong to the counted year that began the March before.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April
    // (155 / 5) and 61 for May (308 / 5, rounded down).
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01 the counted year is 1969, era 4, day 135080 of the era: 4 * 146097 + 135080 -
    // 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    // Leap days are taken out before dividing by 365, or the last day of a leap cycle would spill
    // into the next year. Day 1460 is the 29 February that ends counted year 3: 1460 / 365 would
    // give 4, while (1460 - 1) / 365 gives 3.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of `DaysFromCivil`: day 30 gives 152 / 153 = 0 (March), day 31
    // gives 157 / 153 = 1 (April).
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

const std::int64_t kMinMicros = DaysFromCivil(1, 1, 1) * kMicrosPerDay;
// The last microsecond before year 10000. `DaysFromCivil` checks no ranges, so it accepts that
// year although `IsValid` does not.
const std::int64_t kMaxMicros = DaysFromCivil(10000, 1, 1) * kMicrosPerDay - 1;

// Sets `value` only when all `count` characters are ASCII digits; signs and blanks fail. Callers
// ask for at most four digits, so `result` cannot overflow.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    int result = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        result = result * 10 + (c - '0');
    }
    value = result;
    return true;
}

bool IsFieldLetter(char c) { return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's'; }

} // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table lookup, which would otherwise read outside the array.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int microsecond) {
    // Returning early leaves `m_us` at its member initializer, the earliest value.
    if (!IsValid(year, month, day, hour, minute, second) || microsecond < 0 || microsecond >= kMicrosPerSecond) return;
    m_us = DaysFromCivil(year, month, day) * kMicrosPerDay +
           (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kMicrosPerSecond + microsecond;
}

DateTime DateTime::MinValue() { return DateTime(kMinMicros); }
DateTime DateTime::MaxValue() { return DateTime(kMaxMicros); }

std::int64_t DateTime::DaysSince1970() const { return FloorDiv(m_us, kMicrosPerDay); }

int DateTime::Year() const { return static_cast<int>(CivilFromDays(DaysSince1970()).year); }
int DateTime::Month() const { return CivilFromDays(DaysSince1970()).month; }
int DateTime::Day() const { return CivilFromDays(DaysSince1970()).day; }
// The floored remainder is never negative, so times before 1970 read correctly: -1 leaves
// 86399999999 microseconds of the day, which is hour 23. The getters below rely on the same
// property.
int DateTime::Hour() const { return static_cast<int>(FloorMod(m_us, kMicrosPerDay) / (3600 * kMicrosPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(FloorMod(m_us, 3600 * kMicrosPerSecond) / (60 * kMicrosPerSecond)); }
int DateTime::Second() const { return static_cast<int>(FloorMod(m_us, 60 * kMicrosPerSecond) / kMicrosPerSecond); }
int DateTime::Microsecond() const { return static_cast<int>(FloorMod(m_us, kMicrosPerSecond)); }

int DateTime::DayOfYear() const {
    const std::int64_t days = DaysSince1970();
    // The distance from 1 January of the same year, plus one so that 1 January itself is day 1.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1) + 1);
}

// 1970-01-01 was a Thursday.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(FloorMod(DaysSince1970() + 4, 7)); }

DateTime DateTime::Date() const { return DateTime(DaysSince1970() * kMicrosPerDay); }

std::string DateTime::ToString() const {
    // The text takes 19 characters and a terminator, as the year never exceeds four digits.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return buffer;
}

bool DateTime::Parse(std::string_view text, DateTime& out) { return ParseExact(text, "yyyy-MM-dd HH:mm:ss", out); }

bool DateTime::ParseExact(std::string_view text, std::string_view format, DateTime& out) {
    // Fields the format does not mention keep these values, and a field that appears twice keeps
    // the last one read.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::size_t at = 0;
    for (std::size_t f = 0; f < format.size();) {
        const char letter = format[f];
        // A literal must match the text exactly and consumes one character of each.
        if (!IsFieldLetter(letter)) {
            if (at >= text.size() || text[at] != letter) return false;
            ++at;
            ++f;
            continue;
        }
        // The whole run of one letter is measured first, so "yyyy" is seen as one field and not as
        // two of "yy".
        std::size_t run = 1;
        while (f + run < format.size() && format[f + run] == letter) ++run;
        f += run;
        int value = 0;
        if (letter == 'y' && run == 4) {
            if (!ReadDigits(text, at, 4, value)) return false;
            year = value;
        } else if (letter == 'y' && run == 2) {
            if (!ReadDigits(text, at, 2, value)) return false;
            year = 2000 + value;
        } else if (run == 2) {
            if (!ReadDigits(text, at, 2, value)) return false;
            (letter == 'M' ? month : letter == 'd' ? day : letter == 'H' ? hour : letter == 'm' ? minute : second) = value;
        } else {
            return false;
        }
        // The text advances by as many characters as the format run, since each accepted field has
        // one digit per letter.
        at += run;
    }
    // Text left over after the format fails too. Ranges are checked only here because the day
    // limit depends on the month and year, which may come later in the format.
    if (at != text.size() || !IsValid(year, month, day, hour, minute, second)) return false;
    out = DateTime(year, month, day, hour, minute, second);
    return true;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Rounding instead of truncating keeps a span such as 0.1 s, which has no exact binary form,
    // from losing a microsecond.
    const double spanMicros = std::round(span.TotalSeconds() * 1e6);
    // Every move that can stay in range is shorter than this, and below it the sum cannot overflow.
    if (std::fabs(spanMicros) >= 4.0e17) return spanMicros > 0 ? MaxValue() : MinValue();
    const std::int64_t moved = m_us + static_cast<std::int64_t>(spanMicros);
    if (moved < kMinMicros) return MinValue();
    if (moved > kMaxMicros) return MaxValue();
    return DateTime(moved);
}

DateTime DateTime::operator-(TimeSpan span) const { return *this + (-span); }

TimeSpan DateTime::operator-(const DateTime& other) const {
    const std::int64_t micros = m_us - other.m_us;
    // Whole seconds and the remainder each convert to double exactly, which the full microsecond
    // count may not. Both truncate toward zero and share a sign: -1500000 gives -1 + -0.5 = -1.5
    // s.
    return TimeSpan(static_cast<double>(micros / kMicrosPerSecond) +
                    static_cast<double>(micros % kMicrosPerSecond) / 1e6);
}

} // namespace engine::platform
