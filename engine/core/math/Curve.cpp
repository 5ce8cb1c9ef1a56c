/*
 * Stores keys strictly increasing in time and evaluates the curve between them. The constructors,
 * bulk replacement, moves and the ready-made shapes all insert through AddKey, which alone picks a
 * key's place and refuses duplicate or non-finite times. Evaluate relies on that order for its
 * binary search and for a non-zero segment length.
 */
#include "engine/core/math/Curve.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

Curve::Curve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

Curve::Curve(const std::vector<Keyframe>& keys) { SetKeys(keys); }

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    const Keyframe& first = m_keys.front();
    const Keyframe& last = m_keys.back();
    if (!(time > first.time)) return first.value; // NaN reads the first key too
    if (time >= last.time) return last.value;
    // The first key after `time`; it exists and is not the first key by the tests above.
    const auto right =
        std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    // A time exactly on a key makes that key k0, so s is 0 and its own value comes out. With flat
    // tangents from (0, 0) to (1, 1), time 0.25 gives 0.15625.
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *(right - 1);
    const float m0 = k0.outTangent;
    const float m1 = k1.inTangent;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time, so they scale with the segment's length.
    return h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1;
}

int Curve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) return -1;
    const auto at =
        std::lower_bound(m_keys.begin(), m_keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_keys.end() && at->time == key.time) return -1;
    // Taken before the insert, which may invalidate `at`. Adding time 1.5 to keys at 0, 1 and 2
    // returns 2.
    const auto index = at - m_keys.begin();
    m_keys.insert(at, key);
    return static_cast<int>(index);
}

int Curve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= Length()) return -1;
    // The old key comes out first so that the new one may keep the same time; if AddKey refuses,
    // the copy goes back to its former index and the order still holds.
    const Keyframe old = m_keys[static_cast<std::size_t>(index)];
    m_keys.erase(m_keys.begin() + index);
    const int placed = AddKey(key);
    if (placed < 0) m_keys.insert(m_keys.begin() + index, old);
    return placed;
}

void Curve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) return;
    m_keys.erase(m_keys.begin() + index);
}

void Curve::SetKeys(const std::vector<Keyframe>& keys) {
    m_keys.clear();
    for (const Keyframe& k : keys) AddKey(k);
}

const Curve::Keyframe& Curve::operator[](int index) const {
    if (index >= 0 && index < Length()) return m_keys[static_cast<std::size_t>(index)];
    static const Keyframe zero;
    Log::Error("Curve: key index " + std::to_string(index) + " is out of range (" + std::to_string(Length()) +
               " keys)");
    return zero;
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return Curve{Keyframe(t0, v1)};
    // With both tangents equal to the slope, the cubic reduces to a straight line. Reversed times
    // work too, since AddKey sorts: (2, 0) to (0, 1) has slope -0.5 either way.
    const float slope = (v1 - v0) / (t1 - t0);
    return Curve{Keyframe(t0, v0, slope, slope), Keyframe(t1, v1, slope, slope)};
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return Curve{Keyframe(t0, v1)};
    return Curve{Keyframe(t0, v0, 0.0f, 0.0f), Keyframe(t1, v1, 0.0f, 0.0f)};
}

Curve Curve::Constant(float t0, float t1, float v) {
    // Two keys at one time would lose the second to AddKey anyway.
    if (t0 == t1) return Curve{Keyframe(t0, v)};
    return Curve{Keyframe(t0, v, 0.0f, 0.0f), Keyframe(t1, v, 0.0f, 0.0f)};
}

} // namespace engine
