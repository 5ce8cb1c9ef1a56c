#pragma once
/// An outline of eight offset copies of the glyphs in the effect colour: four diagonal at (±s, ±s) and four straight
/// at 1.5 s, with the glyphs themselves last, on top (nine times the vertices). The optional glint recolours, in every
/// character's six stream vertices, the corners `glintVertex` ± `glintWidth` (wrapping) before the copies are made.

#include "engine/core/math/Color.h"
#include "engine/ui/Shadow.h"

namespace Ardentix::Standard {

class CustomOutline : public engine::ui::Shadow {
public:
    /// The offset s of the copies.
    float m_size = 3.0f;
    bool glintEffect = false;
    /// Stream position (0..5) of the glint's centre within each character.
    int glintVertex = 0;
    /// Positions lit on each side of `glintVertex`.
    int glintWidth = 0;
    engine::Color glintColor{0.0f, 0.0f, 0.0f, 0.0f};

    /// Only while active and enabled. The effect distance of the shadow is not used.
    void ModifyMesh(engine::ui::VertexHelper& vh) override;
};

} // namespace Ardentix::Standard
