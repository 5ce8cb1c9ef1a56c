#pragma once
/// Scalar helpers shared by the math types and by game code: clamping, interpolation, angles in degrees,
/// rounding that never depends on the floating-point environment, and a smooth 2-D noise.

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
/// The smallest positive float (a denormal), used as "effectively zero" in comparisons.
inline constexpr float Epsilon = 1.401298e-45f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

/// Thin wrappers over the C library, in radians like it, so ported code reads the same everywhere.
inline float Abs(float f) { return std::fabs(f); }
inline int Abs(int v) { return v < 0 ? -v : v; }
inline constexpr float Min(float a, float b) { return a < b ? a : b; }
inline constexpr float Max(float a, float b) { return a > b ? a : b; }
inline constexpr int Min(int a, int b) { return a < b ? a : b; }
inline constexpr int Max(int a, int b) { return a > b ? a : b; }
inline float Sqrt(float f) { return std::sqrt(f); }
inline float Pow(float f, float p) { return std::pow(f, p); }
inline float Exp(float p) { return std::exp(p); }
inline float Log(float f) { return std::log(f); }
inline float Log10(float f) { return std::log10(f); }
inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float Asin(float f) { return std::asin(f); }
inline float Acos(float f) { return std::acos(f); }
inline float Atan(float f) { return std::atan(f); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }

/// `value` limited to [min, max] (min wins when the range is inverted).
inline constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
/// `value` limited to [min, max] (min wins when the range is inverted).
inline constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
/// `value` limited to [0, 1]; NaN gives 0.
inline constexpr float Clamp01(float value) { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; }

/// a + (b - a) * t with t limited to [0, 1].
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
/// a + (b - a) * t for any t.
inline constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// Where `value` lies between a and b as 0..1 (clamped); 0 when a equals b.
inline constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

/// 1 for zero and positive values (negative zero included), -1 otherwise.
inline constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

/// `current` moved towards `target` by at most `maxDelta`, never past it; a negative delta moves away.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

/// t wrapped into [0, length); 0 when length is 0.
inline float Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

/// t bounced between 0 and length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

/// The shortest signed turn in degrees from `current` to `target`, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

/// An angle in degrees moved towards `target` along the shorter way by at most `maxDelta`.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

/// Degrees interpolated along the shorter way with t clamped to [0, 1]; the result is not wrapped.
inline float LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

/// Hermite ease between from and to with t clamped to [0, 1].
inline constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

/// Critically damped approach of `target` over about `smoothTime` seconds, never faster than `maxSpeed`;
/// `velocity` carries state between calls. A `deltaTime` of 0 or less (a paused game) returns `current` unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// Degrees variant of SmoothDamp that takes the shorter way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// True when a and b differ by less than a millionth of the larger (or by a few denormals near zero).
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

/// The nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline float Round(float f) {
    if (!std::isfinite(f)) return f;
    const float below = std::floor(f);
    const float rest = f - below; // exact: f and its floor share the exponent range
    if (rest > 0.5f) return below + 1.0f;
    if (rest < 0.5f) return below;
    return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

/// A float converted to int with saturation: beyond the int range gives its end, NaN gives 0.
inline int SaturateToInt(float f) {
    if (!(f == f)) return 0;
    if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (f < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

/// Round (halves to even) as an int, saturating outside the int range; NaN gives 0.
inline int RoundToInt(float f) { return SaturateToInt(Round(f)); }
/// Floor as an int, saturating outside the int range; NaN gives 0.
inline int FloorToInt(float f) { return SaturateToInt(std::floor(f)); }
/// Ceiling as an int, saturating outside the int range; NaN gives 0.
inline int CeilToInt(float f) { return SaturateToInt(std::ceil(f)); }

/// True for 1, 2, 4, ...; false for zero and negatives.
inline constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

/// The smallest power of two >= value; 1 for values <= 1; 2^30 (the largest int power) for larger values.
inline constexpr int NextPowerOfTwo(int value) {
    if (value <= 1) return 1;
    if (value > (1 << 30)) return 1 << 30;
    std::uint32_t v = static_cast<std::uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

/// The power of two nearest to value (the larger one on a tie); 1 for values <= 1.
inline constexpr int ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    const int next = NextPowerOfTwo(value);
    if (next < value) return next; // above 2^30
    const int previous = next >> 1;
    return (value - previous < next - value) ? previous : next;
}

/// Smooth gradient noise over the plane, in [0, 1] (0.5 at whole-number points); the same on every build.
float PerlinNoise(float x, float y);

} // namespace engine::Math

namespace engine::detail {
/// Logs an out-of-range component index and returns a scratch slot, so a bad write corrupts nothing.
float& BadComponentIndex(const char* type, int index);
} // namespace engine::detail
