#pragma once
/// An underline quad below the text on its element: one straight quad from the first character's left edge to the
/// last one's right edge, `LineOffset` below their bottom edge and `LineThickness` high, textured from a solid spot
/// of the "*" glyph. A text of several lines still gets one straight quad (deliberate).

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/UIVertex.h"

namespace engine::ui {
class Text;
}

namespace Ardentix::Standard {

class Underline : public engine::ui::MeshModifier {
public:
    /// Reused by every rebuild instead of allocating.
    inline static std::vector<engine::ui::UIVertex> verts;
    inline static std::array<engine::ui::UIVertex, 4> data;

    /// The text on the same element, at creation.
    engine::Ref<engine::ui::Text> text;
    engine::Color UnderlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float LineOffset = 1.0f;
    float LineThickness = 2.0f;

    /// Takes the text; without a text or font it logs "Text.font is null" and removes itself. Otherwise it asks the
    /// font for the "*" glyph now and again whenever the text's material changes (the atlas may have been rebuilt).
    void Awake() override;
    void OnDestroy() override;
    /// Only while active, on a mesh of at least one character quad: adds the underline quad.
    void ModifyMesh(engine::ui::VertexHelper& vh) override;

private:
    void RequestGlyph();
    engine::ListenerToken m_materialToken;
    bool m_requesting = false;
};

} // namespace Ardentix::Standard
