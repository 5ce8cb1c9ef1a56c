#pragma once
/// A four-corner (bilinear) gradient across its whole element; it multiplies each vertex colour.

#include "engine/core/math/Color.h"
#include "engine/ui/MeshModifier.h"

namespace Ardentix::Standard {

class UICornersGradient : public engine::ui::MeshModifier {
public:
    engine::Color m_topLeftColor = engine::Color::White();
    engine::Color m_topRightColor = engine::Color::White();
    engine::Color m_bottomRightColor = engine::Color::White();
    engine::Color m_bottomLeftColor = engine::Color::White();

    /// Only while enabled, and not on a rectangle of zero size.
    void ModifyMesh(engine::ui::VertexHelper& vh) override;
};

} // namespace Ardentix::Standard
