#pragma once
/// A two-colour gradient at an angle inside every character quad (four vertices per character), so that each
/// character carries the whole gradient; at angle 0 `m_color1` is on top. It multiplies each vertex colour.

#include "engine/core/math/Color.h"
#include "engine/ui/MeshModifier.h"

namespace Ardentix::Standard {

class UITextGradient : public engine::ui::MeshModifier {
public:
    engine::Color m_color1 = engine::Color::White();
    engine::Color m_color2 = engine::Color::White();
    /// Degrees.
    float m_angle = 0.0f;

    /// Only while enabled.
    void ModifyMesh(engine::ui::VertexHelper& vh) override;
};

} // namespace Ardentix::Standard
