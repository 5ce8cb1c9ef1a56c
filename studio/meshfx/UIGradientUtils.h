#pragma once
/// The geometry and colour helpers of the gradient effects: a direction from an angle, the map that centres a point
/// on a rectangle, normalises it and turns it, and colour blends.

#include <array>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/UIVertex.h"
#include "studio/meshfx/Matrix2x3.h"

namespace Ardentix::Standard {

class UIGradientUtils {
public:
    /// The corners of a unit character quad in quad order: (0, 1), (1, 1), (1, 0), (0, 0).
    static const std::array<engine::Vector2, 4>& VerticePositions() { return ms_verticesPositions; }

    /// (cos a, sin a) of `angle` degrees.
    static engine::Vector2 RotationDir(float angle);
    /// (dir.x × height / width, dir.y) normalised; (0, 0) when shorter than 0.00001 (or the rect has no width).
    static engine::Vector2 CompensateAspectRatio(const engine::Rect& rect, const engine::Vector2& dir);
    /// The map of a point of `rect` to (d.x u − d.y v + 0.5, d.y u + d.x v + 0.5), u and v the point's offset from
    /// the centre in units of the size. Needs a rect of non-zero size.
    static Matrix2x3 LocalPositionMatrix(const engine::Rect& rect, const engine::Vector2& dir);
    /// lerp(lerp(a1, a2, t.x), lerp(b1, b2, t.x), t.y), not clamped.
    static engine::Color Bilerp(const engine::Color& a1, const engine::Color& a2, const engine::Color& b1,
                                const engine::Color& b2, const engine::Vector2& t);
    /// (v − a) / (b − a), not clamped; 0 when a equals b.
    static float InverseLerp(float a, float b, float v);
    /// The vertex between `a` and `b` at `t` (position, normal, tangent, uv0 and uv1 x y z; their w 0; each colour
    /// channel truncated).
    static void Lerp(const engine::ui::UIVertex& a, const engine::ui::UIVertex& b, float t, engine::ui::UIVertex& c);

    /// The colour of `vertex` (bytes / 255) times `tint`, back to bytes (clamped, halves to even, NaN to 0).
    static engine::Color32 Tint(const engine::Color32& vertex, const engine::Color& tint);
    /// Plain colour lerp, not clamped.
    static engine::Color LerpColor(const engine::Color& a, const engine::Color& b, float t);

private:
    static const std::array<engine::Vector2, 4> ms_verticesPositions;
};

} // namespace Ardentix::Standard
