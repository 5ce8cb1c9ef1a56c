/*
 * Converts colours between sRGB-encoded and linear values and between RGB and hue, saturation and
 * value, blends byte colours and formats both kinds as text. The conversions keep no state. The
 * transfer curves pass alpha through, while the hue form drops it, so a round trip through it
 * comes back opaque.
 */
#include "engine/core/math/Color.h"

#include "engine/core/TextForm.h"

#include <cmath>

namespace engine {

namespace {

// Values up to 0.04045, negative ones included, take the straight segment, so pow gets no negative
// base; 0.5 gives about 0.214.
float ToLinear(float c) {
    if (c <= 0.04045f) return c / 12.92f;
    return std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float ToGamma(float c) {
    if (c <= 0.0031308f) return c * 12.92f;
    return 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

} // namespace

Color Color::Linear() const { return {ToLinear(r), ToLinear(g), ToLinear(b), a}; }
Color Color::Gamma() const { return {ToGamma(r), ToGamma(g), ToGamma(b), a}; }

std::string Color::ToString() const { return ToString(3); }

std::string Color::ToString(int decimals) const {
    return "RGBA(" + TextForm::Fixed(r, decimals) + ", " + TextForm::Fixed(g, decimals) + ", " +
           TextForm::Fixed(b, decimals) + ", " + TextForm::Fixed(a, decimals) + ")";
}

void Color::ToHsv(const Color& color, float& h, float& s, float& v) {
    const float max = Math::Max(color.r, Math::Max(color.g, color.b));
    const float min = Math::Min(color.r, Math::Min(color.g, color.b));
    const float delta = max - min;
    v = max;
    // Grey and black have no hue; leaving here also avoids dividing by zero below.
    if (delta <= 0.0f || max <= 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = delta / max;
    float sector;
    if (color.r >= max)
        sector = (color.g - color.b) / delta; // between yellow and magenta
    else if (color.g >= max)
        sector = 2.0f + (color.b - color.r) / delta; // between cyan and yellow
    else
        sector = 4.0f + (color.r - color.g) / delta; // between magenta and cyan
    sector /= 6.0f;
    // Reds with more blue than green land below zero: (1, 0, 0.5) gives -0.083, stored as 0.917. A
    // tiny negative plus 1 can round to exactly 1, which the next line turns into 0.
    if (sector < 0.0f) sector += 1.0f;
    if (sector >= 1.0f) sector -= 1.0f;
    h = sector;
}

Color Color::FromHsv(float h, float s, float v, bool hdr) {
    s = Math::Clamp01(s);
    if (!hdr) v = Math::Clamp01(v);
    Color out(v, v, v, 1.0f);
    if (s > 0.0f) {
        h = h - std::floor(h); // hue is a circle
        const float sector = h * 6.0f;
        // A tiny negative hue can wrap to exactly 1, hence sector 6; the limit makes that i = 5, f
        // = 1, which is red again.
        const int i = Math::Min(5, static_cast<int>(std::floor(sector)));
        const float f = sector - static_cast<float>(i);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (i) {
        case 0: out = {v, t, p}; break;
        case 1: out = {q, v, p}; break;
        case 2: out = {p, v, t}; break;
        case 3: out = {p, q, v}; break;
        case 4: out = {t, p, v}; break;
        default: out = {v, p, q}; break;
        }
    }
    if (!hdr) {
        out.r = Math::Clamp01(out.r);
        out.g = Math::Clamp01(out.g);
        out.b = Math::Clamp01(out.b);
    }
    return out;
}

std::string Color32::ToString() const {
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " +
           std::to_string(a) + ")";
}

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
    auto channel = [t](std::uint8_t from, std::uint8_t to) {
        const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
        // Clamped before the narrowing cast: 200 to 250 at t = 2 is 300, stored as 255.
        return static_cast<std::uint8_t>(Math::Clamp(static_cast<float>(Math::RoundToInt(value)), 0.0f, 255.0f));
    };
    return {channel(x.r, y.r), channel(x.g, y.g), channel(x.b, y.b), channel(x.a, y.a)};
}

} // namespace engine
