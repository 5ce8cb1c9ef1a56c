/*
 * Hands out references to shared wait objects held in one static State, which the first call to
 * any method builds. The duration methods search their map and insert on a miss. Scaled and
 * real-time waits need separate maps, since the same number of seconds keys a different wait in
 * each.
 */
#include "studio/extensions/TimeExtensions.h"

namespace Ardentix::Standard {

TimeExtensions::State::State() {
    // Room for 100 durations before a rehash, not a limit.
    timeInterval.reserve(100);
    realTimeInterval.reserve(100);
}

TimeExtensions::State& TimeExtensions::Get() {
    static State state;
    return state;
}

const engine::Wait& TimeExtensions::WaitForSeconds(float seconds) {
    IntervalMap& map = Get().timeInterval;
    auto it = map.find(seconds);
    if (it == map.end()) it = map.emplace(seconds, engine::Wait::Seconds(seconds)).first;
    return it->second;  // map nodes never move, so the reference stays valid
}

const engine::Wait& TimeExtensions::WaitForSecondsRealtime(float seconds) {
    IntervalMap& map = Get().realTimeInterval;
    auto it = map.find(seconds);
    if (it == map.end()) it = map.emplace(seconds, engine::Wait::Realtime(seconds)).first;
    return it->second;
}

const engine::Wait& TimeExtensions::WaitForEndOfFrame() { return Get().endOfFrameInterval; }
const engine::Wait& TimeExtensions::WaitForFixedUpdate() { return Get().fixedUpdateInterval; }
const engine::Wait& TimeExtensions::WaitForNextFrame() { return Get().nextFrameInterval; }

} // namespace Ardentix::Standard
