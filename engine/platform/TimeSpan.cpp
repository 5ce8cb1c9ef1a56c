#include "engine/platform/TimeSpan.h"

#include <climits>
#include <cmath>

namespace engine::platform {

namespace {
int ClampToInt(double value) {
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}
} // namespace

TimeSpan::TimeSpan(double seconds) : m_seconds(std::isfinite(seconds) ? seconds : 0.0) {}

// The parts are taken from whole seconds so that 59.9999 s reads as 59 s, never as a rounded 60.
int TimeSpan::Days() const { return ClampToInt(std::trunc(m_seconds / 86400.0)); }
int TimeSpan::Hours() const { return static_cast<int>(std::fmod(std::trunc(m_seconds / 3600.0), 24.0)); }
int TimeSpan::Minutes() const { return static_cast<int>(std::fmod(std::trunc(m_seconds / 60.0), 60.0)); }
int TimeSpan::Seconds() const { return static_cast<int>(std::fmod(std::trunc(m_seconds), 60.0)); }

} // namespace engine::platform
