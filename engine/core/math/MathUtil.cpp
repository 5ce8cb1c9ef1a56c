#include "engine/core/math/MathUtil.h"

#include "engine/core/Log.h"

#include <string>

namespace engine::Math {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // A paused frame must not divide by zero below and poison the caller's velocity with NaN.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Rational fit of exp(-x): stable for any step size, unlike a plain spring integration.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot: once past the target, rest on it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

namespace {

// Integer mixer with good avalanche; the lattice hash must not repeat visibly over game-sized ranges.
std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

std::uint32_t LatticeHash(std::uint32_t ix, std::uint32_t iy) { return Mix(ix * 0x8da6b343u ^ Mix(iy + 0x9e3779b9u)); }

// Eight unit directions; unit gradients bound 2-D noise to +-sqrt(1/2).
constexpr float kGradients[8][2] = {
    {1.0f, 0.0f},  {0.70710678f, 0.70710678f},   {0.0f, 1.0f},  {-0.70710678f, 0.70710678f},
    {-1.0f, 0.0f}, {-0.70710678f, -0.70710678f}, {0.0f, -1.0f}, {0.70710678f, -0.70710678f},
};

float Corner(std::uint32_t ix, std::uint32_t iy, float dx, float dy) {
    const float* g = kGradients[LatticeHash(ix, iy) & 7u];
    return g[0] * dx + g[1] * dy;
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Splits a coordinate into a wrapped lattice index and the fraction inside the cell.
void Split(float v, std::uint32_t& cell, float& fraction) {
    const double floored = std::floor(static_cast<double>(v));
    fraction = static_cast<float>(static_cast<double>(v) - floored);
    const double wrapped = std::fmod(floored, 4294967296.0);
    cell = static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped));
}

} // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    std::uint32_t ix, iy;
    float fx, fy;
    Split(x, ix, fx);
    Split(y, iy, fy);
    const float u = Fade(fx);
    const float v = Fade(fy);
    const float n00 = Corner(ix, iy, fx, fy);
    const float n10 = Corner(ix + 1u, iy, fx - 1.0f, fy);
    const float n01 = Corner(ix, iy + 1u, fx, fy - 1.0f);
    const float n11 = Corner(ix + 1u, iy + 1u, fx - 1.0f, fy - 1.0f);
    const float bottom = n00 + (n10 - n00) * u;
    const float top = n01 + (n11 - n01) * u;
    const float n = bottom + (top - bottom) * v;
    return Clamp01(0.5f + n * 0.70710678f);
}

} // namespace engine::Math

namespace engine::detail {

float& BadComponentIndex(const char* type, int index) {
    static float scratch = 0.0f;
    scratch = 0.0f;
    Log::Error(std::string(type) + ": component index " + std::to_string(index) + " is out of range");
    return scratch;
}

} // namespace engine::detail
