/*
 * Measures seconds on the steady clock from the first call, which itself returns a value close to
 * zero.
 */
#include "engine/platform/Monotonic.h"

#include <chrono>

namespace engine::platform {

double MonotonicSeconds() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

} // namespace engine::platform
