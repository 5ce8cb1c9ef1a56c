#pragma once
/// A local wall-clock date and time from 0001-01-01 to 9999-12-31, to the microsecond, with no time zone.
/// Arithmetic is plain calendar arithmetic (no daylight-saving jumps), so it never depends on the process time zone;
/// only `Clock::WallClockNow()` reads the zone, once, to learn the local time.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/TimeSpan.h"

namespace engine::platform {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    /// 0001-01-01 00:00:00, the earliest value.
    constexpr DateTime() = default;
    /// The given moment; parts outside their ranges (month 1..12, day within the month, hour 0..23, minute and
    /// second 0..59, year 1..9999) give the earliest value instead. Test with `IsValid` first when unsure.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int microsecond = 0);

    /// True when the parts name a real moment in 0001..9999.
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// 28..31 for months 1..12 of the (proleptic Gregorian) year; 0 for another month.
    static int DaysInMonth(int year, int month);
    /// Gregorian rule: every fourth year, but not centuries unless divisible by 400.
    static bool IsLeapYear(int year);

    /// 0001-01-01 00:00:00.
    static DateTime MinValue();
    /// 9999-12-31 23:59:59.999999.
    static DateTime MaxValue();

    /// 1..9999.
    int Year() const;
    /// 1..12.
    int Month() const;
    /// 1..31.
    int Day() const;
    /// 0..23.
    int Hour() const;
    /// 0..59.
    int Minute() const;
    /// 0..59.
    int Second() const;
    /// 0..999999.
    int Microsecond() const;
    /// 1..366.
    int DayOfYear() const;
    /// The weekday of the date.
    Weekday DayOfWeek() const;
    /// Midnight of the same day.
    DateTime Date() const;

    /// The one text form, "yyyy-MM-dd HH:mm:ss"; fractions of a second are dropped.
    std::string ToString() const;
    /// Reads exactly the form `ToString` writes; on any other text or a field out of range returns false and leaves
    /// `out` untouched.
    static bool Parse(std::string_view text, DateTime& out);
    /// Reads `text` laid out as `format`: `yyyy` (four digits), `yy` (two digits, year 2000 + yy), `MM`, `dd`, `HH`,
    /// `mm`, `ss` (two digits each); every other character must appear as is. Parts the format lacks are those of
    /// 0001-01-01 00:00:00. A mismatch, a field out of range or an unknown run of those letters (such as `M` or
    /// `yyy`) returns false and leaves `out` untouched.
    static bool ParseExact(std::string_view text, std::string_view format, DateTime& out);

    /// Moved by the span (rounded to the microsecond), held within `MinValue` .. `MaxValue`.
    DateTime operator+(TimeSpan span) const;
    /// Moved back by the span, as `+` with the span negated.
    DateTime operator-(TimeSpan span) const;
    /// Moves this value as `+` does.
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    /// Moves this value as `-` does.
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    /// The span from `other` to this value (negative when `other` is later).
    TimeSpan operator-(const DateTime& other) const;
    /// Ordered by moment.
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t microsecondsSince1970) : m_us(microsecondsSince1970) {}
    std::int64_t DaysSince1970() const;

    // Microseconds since 1970-01-01 00:00:00 of the same wall clock; the default is 0001-01-01.
    std::int64_t m_us = -62135596800LL * 1000000LL;
};

} // namespace engine::platform
