#pragma once
/// A four-corner gradient inside every character quad: each character's top-left corner takes the top-left
/// colour, and so on, wherever the character stands. It multiplies each vertex colour.

#include "engine/core/math/Color.h"
#include "engine/ui/MeshModifier.h"

namespace Ardentix::Standard {

class UITextCornersGradient : public engine::ui::MeshModifier {
public:
    engine::Color m_topLeftColor = engine::Color::White();
    engine::Color m_topRightColor = engine::Color::White();
    engine::Color m_bottomRightColor = engine::Color::White();
    engine::Color m_bottomLeftColor = engine::Color::White();

    /// Only while enabled.
    void ModifyMesh(engine::ui::VertexHelper& vh) override;
};

} // namespace Ardentix::Standard
