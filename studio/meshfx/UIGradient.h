#pragma once
/// A two-colour linear gradient across its whole element at an angle: at angle 0 `m_color1` lies on the top edge and
/// `m_color2` on the bottom one; larger angles turn it clockwise. The gradient multiplies each vertex colour.

#include "engine/core/math/Color.h"
#include "engine/ui/MeshModifier.h"

namespace Ardentix::Standard {

class UIGradient : public engine::ui::MeshModifier {
public:
    engine::Color m_color1 = engine::Color::White();
    engine::Color m_color2 = engine::Color::White();
    /// Degrees.
    float m_angle = 0.0f;
    /// Lay the direction on the unit square, not corrected for the element's shape.
    bool m_ignoreRatio = true;

    /// Only while enabled, and not on a rectangle of zero size.
    void ModifyMesh(engine::ui::VertexHelper& vh) override;
};

} // namespace Ardentix::Standard
