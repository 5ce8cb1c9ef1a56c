/*
 * Shifts glyph quads sideways in the mesh's triangle stream to widen or tighten the gaps between
 * letters. ModifyMesh unpacks the stream, ModifyVertices walks the text line by line and moves six
 * vertices per character, and the result replaces the mesh. The walk relies on the stream holding
 * one glyph per decoded character, line breaks included, in text order.
 */
#include "studio/meshfx/LetterSpacing.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/VertexHelper.h"
#include "engine/ui/text/Utf8.h"

namespace Ardentix::Standard {

namespace {

// The share of a line's total added width by which the whole line is moved back to the left.
float AlignmentFactor(engine::ui::TextAnchor alignment) {
    switch (alignment) {
    case engine::ui::TextAnchor::UpperLeft:
    case engine::ui::TextAnchor::MiddleLeft:
    case engine::ui::TextAnchor::LowerLeft: return 0.0f;
    case engine::ui::TextAnchor::UpperCenter:
    case engine::ui::TextAnchor::MiddleCenter:
    case engine::ui::TextAnchor::LowerCenter: return 0.5f;
    default: return 1.0f;
    }
}

} // namespace

void LetterSpacing::SetSpacing(float value) {
    if (m_spacing == value) return;
    m_spacing = value;
    if (engine::ui::Graphic* graphic = Graphic()) graphic->SetVerticesDirty();
}

void LetterSpacing::ModifyMesh(engine::ui::VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<engine::ui::UIVertex> stream;
    vh.GetTriangleStream(stream);
    ModifyVertices(stream);
    vh.ReplaceWithTriangleStream(stream);
}

void LetterSpacing::ModifyVertices(std::vector<engine::ui::UIVertex>& verts) {
    if (!IsActiveAndEnabled()) return;
    auto* text = GetComponent<engine::ui::TextGraphic>();
    if (!text) {
        engine::Log::Warning("LetterSpacing: Missing Text component");
        return;
    }
    const std::u32string content = engine::ui::Utf8::Decode(text->Content());
    const float letterOffset = m_spacing * static_cast<float>(text->FontSize()) / 100.0f;
    const float factor = AlignmentFactor(text->Alignment());
    const std::size_t count = verts.size();

    std::size_t glyph = 0;
    std::size_t lineStart = 0;
    while (lineStart <= content.size()) {
        std::size_t lineEnd = content.find(U'\n', lineStart);
        if (lineEnd == std::u32string::npos) lineEnd = content.size();
        const std::size_t length = lineEnd - lineStart;
        for (std::size_t c = 0; c < length; ++c) {
            const std::size_t first = (glyph + c) * 6;
            if (first + 5 >= count) return;
            // With three letters, an offset of 2 and centred text, dx is -2, 0 and 2, so the
            // middle letter stays put. An empty line skips this loop, so length - 1 is not taken
            // from an unsigned zero.
            const float dx =
                letterOffset * static_cast<float>(c) - factor * letterOffset * static_cast<float>(length - 1);
            for (std::size_t k = first; k < first + 6; ++k) verts[k].position.x += dx;
        }
        // The extra one steps over the line break's own six vertices; without it the following
        // lines would move the wrong glyphs.
        glyph += length + 1;
        lineStart = lineEnd + 1;
    }
}

SCOPESHOT_COMPONENT(LetterSpacing, engine::ui::MeshModifier) { type.Field("m_spacing", &LetterSpacing::m_spacing); }

} // namespace Ardentix::Standard
