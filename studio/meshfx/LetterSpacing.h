#pragma once
/// Extra space between the letters of each line of the text on its element, `spacing` hundredths of the font size
/// per letter, laid so that the line keeps its alignment (left lines grow to the right, centred ones both ways,
/// right ones to the left). Line breaks count as a glyph; wrapped lines are not seen (deliberate).

#include <vector>

#include "engine/ui/MeshModifier.h"
#include "engine/ui/UIVertex.h"

namespace Ardentix::Standard {

class LetterSpacing : public engine::ui::MeshModifier {
public:
    float m_spacing = 0.0f;

    float spacing() const { return m_spacing; }
    /// A different value is stored and the graphic rebuilds; the same value does nothing.
    void SetSpacing(float value);

    /// Only while active: reads the mesh as a triangle stream, spaces it, and puts it back.
    void ModifyMesh(engine::ui::VertexHelper& vh) override;
    /// Spaces the glyphs of a triangle stream (six vertices per glyph). Without a text on the element it logs
    /// "LetterSpacing: Missing Text component" and leaves the stream; it stops at the first glyph beyond the stream.
    void ModifyVertices(std::vector<engine::ui::UIVertex>& verts);
};

} // namespace Ardentix::Standard
