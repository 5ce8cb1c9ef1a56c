#pragma once
/// Colours: `Color` holds linear 0..1 floats (values above 1 are allowed for bright light), alpha defaulting to 1;
/// `Color32` holds bytes. Color -> Color32 clamps to 0..1, scales by 255 and rounds halves to even;
/// Color32 -> Color divides by 255. Equality of Color is approximate (squared distance below 9.9999994e-11).

#include "engine/core/math/MathUtil.h"
#include "engine/core/math/Vector4.h"

#include <cstdint>
#include <string>

namespace engine {

struct Color {
    float r, g, b, a;

    /// Opaque black.
    constexpr Color() : r(0.0f), g(0.0f), b(0.0f), a(1.0f) {}
    /// The given channels; alpha defaults to opaque.
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    /// (v.x, v.y, v.z, v.w) as (r, g, b, a).
    explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    /// (r, g, b, a) as (x, y, z, w).
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    /// Named opaque colours (Yellow is pure (1, 1, 0); Gray and Grey are (0.5, 0.5, 0.5)).
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Grey() { return Gray(); }
    /// Fully transparent black (0, 0, 0, 0).
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Channel 0..3 (r, g, b, a); another index logs an error and reads 0 / writes nowhere.
    float& operator[](int i) {
        return i == 0 ? r : i == 1 ? g : i == 2 ? b : i == 3 ? a : detail::BadComponentIndex("Color", i);
    }
    /// Channel 0..3 (r, g, b, a); another index logs an error and reads 0.
    float operator[](int i) const {
        return i == 0 ? r : i == 1 ? g : i == 2 ? b : i == 3 ? a : detail::BadComponentIndex("Color", i);
    }

    /// Channel-wise, alpha included.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    /// Channel-wise product (tinting), alpha included.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr Color& operator+=(const Color& o) { return *this = *this + o; }
    constexpr Color& operator-=(const Color& o) { return *this = *this - o; }
    constexpr Color& operator*=(const Color& o) { return *this = *this * o; }
    constexpr Color& operator*=(float s) { return *this = *this * s; }
    constexpr Color& operator/=(float s) { return *this = *this / s; }

    /// True when the squared distance over the four channels is below 9.9999994e-11.
    constexpr bool operator==(const Color& o) const {
        const float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
        return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
    }
    constexpr bool operator!=(const Color& o) const { return !(*this == o); }

    /// Perceived brightness 0.299 r + 0.587 g + 0.114 b.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    /// The largest of r, g and b.
    constexpr float MaxColorComponent() const { return Math::Max(r, Math::Max(g, b)); }
    /// The colour converted from sRGB-encoded values to linear ones (alpha unchanged).
    Color Linear() const;
    /// The colour converted from linear values to sRGB-encoded ones (alpha unchanged).
    Color Gamma() const;

    /// "RGBA(1.000, 0.000, 0.000, 1.000)": three decimals, "." separator, whatever the locale.
    std::string ToString() const;
    /// As ToString with `decimals` digits after ".".
    std::string ToString(int decimals) const;

    /// a + (b - a) * t per channel with t limited to [0, 1].
    static constexpr Color Lerp(const Color& a, const Color& b, float t) {
        return LerpUnclamped(a, b, Math::Clamp01(t));
    }
    /// a + (b - a) * t per channel for any t.
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    /// Hue, saturation and value of the colour, each 0..1 (hue 0 = red, 1/3 = green, 2/3 = blue; alpha ignored).
    /// Grey has hue and saturation 0; values above 1 give a value above 1.
    static void ToHsv(const Color& color, float& h, float& s, float& v);
    /// The opaque colour of hue, saturation and value in 0..1 (hue wraps; s is clamped to 0..1); without
    /// `hdr` the channels are clamped to 0..1, with it a value above 1 gives channels above 1.
    static Color FromHsv(float h, float s, float v, bool hdr = false);
};

constexpr Color operator*(float s, const Color& c) { return c * s; }

struct Color32 {
    std::uint8_t r, g, b, a;

    /// Opaque black.
    constexpr Color32() : r(0), g(0), b(0), a(255) {}
    /// The given bytes; alpha defaults to opaque.
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    /// Each channel clamped to 0..1, times 255, rounded with halves to even (NaN gives 0).
    constexpr Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    /// Each channel divided by 255.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    /// Each channel divided by 255.
    constexpr Color ToColor() const { return *this; }

    /// Exact comparison of the four bytes.
    constexpr bool operator==(const Color32& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color32& o) const { return !(*this == o); }

    /// "RGBA(255, 0, 0, 255)".
    std::string ToString() const;

    /// a + (b - a) * t per channel with t limited to [0, 1], rounded with halves to even.
    static Color32 Lerp(const Color32& a, const Color32& b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    /// Lerp for any t; channels beyond 0..255 are clamped.
    static Color32 LerpUnclamped(const Color32& a, const Color32& b, float t);

    /// One channel: clamped to 0..1, times 255, halves to even; NaN gives 0.
    static constexpr std::uint8_t ToByte(float channel) {
        const float scaled = Math::Clamp01(channel) * 255.0f;
        const int below = static_cast<int>(scaled); // scaled >= 0, so this is the floor
        const float rest = scaled - static_cast<float>(below);
        const int rounded = rest > 0.5f ? below + 1 : rest < 0.5f ? below : below + (below & 1);
        return static_cast<std::uint8_t>(rounded);
    }
};

} // namespace engine
