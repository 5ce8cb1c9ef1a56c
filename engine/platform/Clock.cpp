#include "engine/platform/Clock.h"

#include <ctime>
#include <optional>

#include "engine/core/Time.h"

namespace engine::platform {

namespace {
std::optional<DateTime> g_start;
} // namespace

DateTime Clock::StartTime() {
    // Backdated by the time already run, so that a late first read still gives the wall clock of that moment.
    if (!g_start) g_start = WallClockNow() - TimeSpan(engine::Time::RealTimeSinceStart());
    return *g_start;
}

DateTime Clock::Now() { return StartTime() + TimeSpan(engine::Time::RealTimeSinceStart()); }

DateTime Clock::Today() { return Now().Date(); }

void Clock::SetStartTime(DateTime start) { g_start = start; }

void Clock::ClearStartTime() { g_start.reset(); }

DateTime Clock::WallClockNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    if (localtime_r(&now.tv_sec, &local) == nullptr) return DateTime();
    // A leap second (tm_sec 60) is folded into the last regular second rather than making an invalid value.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second,
                    static_cast<int>(now.tv_nsec / 1000));
}

} // namespace engine::platform
