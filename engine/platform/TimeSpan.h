#pragma once
/// A signed length of time in seconds (double), the difference of two `DateTime`s and what they are moved by.

#include <compare>

namespace engine::platform {

class TimeSpan {
public:
    /// Zero length.
    constexpr TimeSpan() = default;
    /// `seconds` may be negative; a non-finite value gives zero.
    explicit TimeSpan(double seconds);

    /// A span of that many seconds.
    static TimeSpan FromSeconds(double seconds) { return TimeSpan(seconds); }
    /// A span of that many minutes.
    static TimeSpan FromMinutes(double minutes) { return TimeSpan(minutes * 60.0); }
    /// A span of that many hours.
    static TimeSpan FromHours(double hours) { return TimeSpan(hours * 3600.0); }
    /// A span of that many days of 86,400 s.
    static TimeSpan FromDays(double days) { return TimeSpan(days * 86400.0); }

    /// The whole length in seconds, fractions kept.
    double TotalSeconds() const { return m_seconds; }
    /// The whole length in minutes, fractions kept.
    double TotalMinutes() const { return m_seconds / 60.0; }
    /// The whole length in hours, fractions kept.
    double TotalHours() const { return m_seconds / 3600.0; }
    /// The whole length in days, fractions kept.
    double TotalDays() const { return m_seconds / 86400.0; }

    /// Whole days; the parts below are what is left, truncated towards zero (negative spans give negative parts).
    int Days() const;
    /// 0..23 (or -23..0).
    int Hours() const;
    /// 0..59 (or -59..0).
    int Minutes() const;
    /// 0..59 (or -59..0).
    int Seconds() const;

    /// Sum of the two lengths.
    TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_seconds + other.m_seconds); }
    /// Difference of the two lengths.
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_seconds - other.m_seconds); }
    /// The same length in the other direction.
    TimeSpan operator-() const { return TimeSpan(-m_seconds); }
    /// Ordered by length.
    auto operator<=>(const TimeSpan&) const = default;

private:
    double m_seconds = 0.0;
};

} // namespace engine::platform
