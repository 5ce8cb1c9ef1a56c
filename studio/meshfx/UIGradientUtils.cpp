/*
 * Supplies the arithmetic shared by the gradient effects. An angle becomes a direction, the
 * direction and a rectangle become a map, and the mapped point picks a blend that Tint multiplies
 * into a vertex colour. The functions keep no state, so the order of calls is set only by what
 * each one needs as input.
 */
#include "studio/meshfx/UIGradientUtils.h"

#include <cmath>

namespace Ardentix::Standard {

// Top left, top right, bottom right, bottom left: the text gradients index this by vertex number
// modulo 4, so the order must match that of the character quads.
const std::array<engine::Vector2, 4> UIGradientUtils::ms_verticesPositions{
    engine::Vector2{0.0f, 1.0f}, engine::Vector2{1.0f, 1.0f}, engine::Vector2{1.0f, 0.0f},
    engine::Vector2{0.0f, 0.0f}};

engine::Vector2 UIGradientUtils::RotationDir(float angle) {
    const float a = angle * 0.017453292f;
    return {std::cos(a), std::sin(a)};
}

engine::Vector2 UIGradientUtils::CompensateAspectRatio(const engine::Rect& rect, const engine::Vector2& dir) {
    if (rect.width == 0.0f) return {0.0f, 0.0f};
    const engine::Vector2 v{dir.x * rect.height / rect.width, dir.y};
    const float length = v.Magnitude();
    // Written as a negation so that a NaN length also gives the zero direction, which
    // LocalPositionMatrix turns into (0.5, 0.5) for every point. For a 200 by 100 rectangle,
    // (0.707, 0.707) becomes (0.354, 0.707) and then about (0.447, 0.894).
    if (!(length > 0.00001f)) return {0.0f, 0.0f};
    return {v.x / length, v.y / length};
}

Matrix2x3 UIGradientUtils::LocalPositionMatrix(const engine::Rect& rect, const engine::Vector2& dir) {
    const float w = rect.width, h = rect.height;
    // The rectangle's centre in units of its size; subtracting it makes the turn go about the
    // centre.
    const float cx = rect.x / w + 0.5f;
    const float cy = rect.y / h + 0.5f;
    // The second value is stored without a minus because the product subtracts it. The unit
    // rectangle with direction (1, 0) gives the identity.
    return Matrix2x3(dir.x / w, dir.y / h, 0.5f - dir.x * cx + dir.y * cy,  //
                     dir.y / w, dir.x / h, 0.5f - dir.y * cx - dir.x * cy);
}

engine::Color UIGradientUtils::LerpColor(const engine::Color& a, const engine::Color& b, float t) {
    return a + (b - a) * t;
}

engine::Color UIGradientUtils::Bilerp(const engine::Color& a1, const engine::Color& a2, const engine::Color& b1,
                                      const engine::Color& b2, const engine::Vector2& t) {
    return LerpColor(LerpColor(a1, a2, t.x), LerpColor(b1, b2, t.x), t.y);
}

float UIGradientUtils::InverseLerp(float a, float b, float v) { return a == b ? 0.0f : (v - a) / (b - a); }

void UIGradientUtils::Lerp(const engine::ui::UIVertex& a, const engine::ui::UIVertex& b, float t,
                           engine::ui::UIVertex& c) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    c.position = a.position + (b.position - a.position) * t;
    c.normal = a.normal + (b.normal - a.normal) * t;
    c.tangent = {mix(a.tangent.x, b.tangent.x), mix(a.tangent.y, b.tangent.y), mix(a.tangent.z, b.tangent.z), 0.0f};
    c.uv0 = {mix(a.uv0.x, b.uv0.x), mix(a.uv0.y, b.uv0.y), mix(a.uv0.z, b.uv0.z), 0.0f};
    c.uv1 = {mix(a.uv1.x, b.uv1.x), mix(a.uv1.y, b.uv1.y), mix(a.uv1.z, b.uv1.z), 0.0f};
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        // Halfway from 0 to 255 is 127.5 and becomes 127. With t in 0..1 the result lies between
        // the two bytes and fits the cast.
        return static_cast<std::uint8_t>(static_cast<int>(x + (static_cast<int>(y) - static_cast<int>(x)) * t));
    };
    c.color = {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
               channel(a.color.a, b.color.a)};
}

engine::Color32 UIGradientUtils::Tint(const engine::Color32& vertex, const engine::Color& tint) {
    return engine::Color32(static_cast<engine::Color>(vertex) * tint);
}

} // namespace Ardentix::Standard
