#include "engine/core/Random.h"

#include <cmath>

namespace engine {

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
// Stream ids of the engine's two streams; any distinct values would do.
constexpr std::uint64_t kGameStream = 0;
constexpr std::uint64_t kParticleStream = 0x5eed'9a77'1c1e'5ull;

// SplitMix64 step: spreads a small seed over the whole 64-bit state, so seeds 1, 2, 3 start far apart.
std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

} // namespace

RandomStream::RandomStream(std::uint32_t seed, std::uint64_t streamId) : m_streamId(streamId) { InitState(seed); }

void RandomStream::InitState(std::uint32_t seed) {
    // PCG's increment must be odd; each stream id picks its own sequence.
    m_state.increment = (SplitMix(m_streamId ^ 0xda3e39cb94b95bdbull) << 1u) | 1u;
    m_state.state = 0;
    NextUInt();
    m_state.state += SplitMix(seed ^ (m_streamId * 0x9e3779b97f4a7c15ull));
    NextUInt();
}

void RandomStream::SetState(const State& state) {
    m_state = state;
    m_state.increment |= 1u;
}

std::uint32_t RandomStream::NextUInt() {
    const std::uint64_t old = m_state.state;
    m_state.state = old * kMultiplier + m_state.increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::uint32_t RandomStream::Below(std::uint32_t bound) {
    // Reject the low values that would make some results one draw likelier than others.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = NextUInt();
        if (r >= threshold) return r % bound;
    }
}

int RandomStream::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

int RandomStream::RangeInclusive(int a, int b) {
    const int lo = a < b ? a : b;
    const int hi = a < b ? b : a;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1u;
    // The whole int range has 2^32 values: every raw draw is one of them.
    const std::uint32_t offset = span > 0xFFFFFFFFull ? NextUInt() : Below(static_cast<std::uint32_t>(span));
    return static_cast<int>(static_cast<std::int64_t>(lo) + offset);
}

float RandomStream::UnitFromBits(std::uint32_t bits) {
    // 24 bits are exact in a float; dividing by 2^24 - 1 (not 2^24) makes 1 reachable.
    return static_cast<float>(bits >> 8u) / 16777215.0f;
}

float RandomStream::Blend(float a, float b, float unit) {
    // This form gives exactly a at 0 and exactly b at 1, where a + (b - a) * t can miss b by rounding.
    const float value = a * (1.0f - unit) + b * unit;
    const float lo = a < b ? a : b;
    const float hi = a < b ? b : a;
    return value < lo ? lo : (value > hi ? hi : value);
}

float RandomStream::Value() { return UnitFromBits(NextUInt()); }

float RandomStream::Range(float min, float max) { return Blend(min, max, Value()); }

Vector3 RandomStream::InsideUnitSphere() {
    // Rejection from the cube keeps the distribution uniform using nothing but IEEE-exact arithmetic.
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 RandomStream::InsideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomStream::OnUnitSphere() {
    // A uniform point in the ball, pushed out to the surface; points near the centre have no usable direction.
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        const float sqr = p.SqrMagnitude();
        if (sqr <= 1.0f && sqr > 1e-6f) return p / std::sqrt(sqr);
    }
}

Quaternion RandomStream::RotationUniform() {
    // Uniform on the 4-D unit sphere is uniform over rotations.
    for (;;) {
        const float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f), z = Range(-1.0f, 1.0f), w = Range(-1.0f, 1.0f);
        const float sqr = x * x + y * y + z * z + w * w;
        if (sqr <= 1.0f && sqr > 1e-6f) {
            const float k = 1.0f / std::sqrt(sqr);
            return {x * k, y * k, z * k, w * k};
        }
    }
}

RandomStream& Random::GameStream() {
    static RandomStream stream(1, kGameStream);
    return stream;
}

RandomStream& Random::ParticleStream() {
    static RandomStream stream(1, kParticleStream);
    return stream;
}

void Random::InitState(std::uint32_t seed) {
    GameStream().InitState(seed);
    ParticleStream().InitState(seed);
}

} // namespace engine
