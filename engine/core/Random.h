#pragma once
/// The engine's randomness: a PCG32 generator (64-bit state, 32-bit output) with our own mapping to ranges, so
/// the same seed gives the same sequence on every build and platform (no standard-library distributions).
/// `Random` draws from the one game stream; particles draw from a separate stream (`Random::ParticleStream()`),
/// so effects never shift the game's draws. `Random::InitState(seed)` seeds both from the one seed.

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <cstdint>

namespace engine {

class RandomStream {
public:
    /// The generator's full state; restoring it replays the draws that followed.
    struct State {
        std::uint64_t state = 0;
        std::uint64_t increment = 1;
        bool operator==(const State&) const = default;
    };

    /// A stream seeded with `seed`; streams with different `streamId` give unrelated sequences for one seed.
    explicit RandomStream(std::uint32_t seed = 1, std::uint64_t streamId = 0);

    /// Restarts the sequence from `seed` (on this stream's own sequence).
    void InitState(std::uint32_t seed);
    State GetState() const { return m_state; }
    void SetState(const State& state);

    /// The next raw 32 bits.
    std::uint32_t NextUInt();
    /// A whole number in [min, maxExclusive), without modulo bias; min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    /// A whole number between a and b, both included, in either order; the full int range works.
    int RangeInclusive(int a, int b);
    /// A float between a and b in either order, both ends reachable.
    float Range(float min, float max);
    /// A float in [0, 1], both ends reachable (24-bit resolution).
    float Value();
    /// A point uniformly inside the unit ball (radius 1 included).
    Vector3 InsideUnitSphere();
    /// A point uniformly inside the unit disc (radius 1 included).
    Vector2 InsideUnitCircle();
    /// A direction uniformly on the unit sphere.
    Vector3 OnUnitSphere();
    /// A uniformly distributed rotation (unit quaternion).
    Quaternion RotationUniform();

    /// The mapping Value() uses: the top 24 of 32 bits to [0, 1]; 0 maps to 0 and 0xFFFFFFFF to 1.
    static float UnitFromBits(std::uint32_t bits);
    /// The mapping Range(float, float) uses: a at unit 0, b at unit 1, never outside [min(a, b), max(a, b)].
    static float Blend(float a, float b, float unit);

private:
    std::uint32_t Below(std::uint32_t bound);

    std::uint64_t m_streamId;
    State m_state;
};

class Random {
public:
    /// Seeds the game stream and the particle stream from `seed`.
    static void InitState(std::uint32_t seed);
    /// A whole number in [min, maxExclusive); min when maxExclusive <= min.
    static int Range(int min, int maxExclusive) { return GameStream().Range(min, maxExclusive); }
    /// A whole number between a and b, both included, in either order.
    static int RangeInclusive(int a, int b) { return GameStream().RangeInclusive(a, b); }
    /// A float between min and max, both ends reachable.
    static float Range(float min, float max) { return GameStream().Range(min, max); }
    /// A float in [0, 1], both ends reachable.
    static float Value() { return GameStream().Value(); }
    static Vector3 InsideUnitSphere() { return GameStream().InsideUnitSphere(); }
    static Vector2 InsideUnitCircle() { return GameStream().InsideUnitCircle(); }
    static Vector3 OnUnitSphere() { return GameStream().OnUnitSphere(); }
    static Quaternion RotationUniform() { return GameStream().RotationUniform(); }

    /// The stream behind the static functions above.
    static RandomStream& GameStream();
    /// The separate stream of particle effects.
    static RandomStream& ParticleStream();
};

} // namespace engine
