/*
 * Adds a drop shadow by rewriting the graphic's mesh as a triangle stream of twice the length. The
 * setters store a value and mark the graphic's vertices dirty through Changed; ModifyMesh then
 * fetches the stream, has ApplyShadow double it and puts the result back.
 */
#include "engine/ui/Shadow.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PropertyField.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

void Shadow::Changed() {
    if (ui::Graphic* g = Graphic()) g->SetVerticesDirty();
}

void Shadow::SetEffectColor(const engine::Color& color) {
    m_effectColor = color;
    Changed();
}

void Shadow::SetEffectDistance(const Vector2& distance) {
    m_effectDistance = distance;
    Changed();
}

void Shadow::SetUseGraphicAlpha(bool use) {
    m_useGraphicAlpha = use;
    Changed();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& vertices, const engine::Color& color, int start, int end, float x,
                         float y) const {
    const int count = static_cast<int>(vertices.size());
    start = std::clamp(start, 0, count);
    end = std::clamp(end, start, count);
    // With 6 vertices and the range 0 to 6, slots 0 to 5 become the shadow and slots 6 to 11 hold
    // the untouched originals. Reserving first avoids reallocation while the loop appends.
    vertices.reserve(vertices.size() + static_cast<std::size_t>(end - start));
    const Color32 shadow(color);
    for (int i = start; i < end; ++i) {
        UIVertex v = vertices[static_cast<std::size_t>(i)];
        vertices.push_back(v);
        v.position.x += x;
        v.position.y += y;
        Color32 c = shadow;
        // Must read the vertex's alpha before the colour is replaced below. The division
        // truncates: shadow alpha 128 on a vertex of alpha 128 gives 16384 / 255 = 64.
        if (m_useGraphicAlpha) c.a = static_cast<std::uint8_t>(c.a * v.color.a / 255);
        v.color = c;
        vertices[static_cast<std::size_t>(i)] = v;
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    vh.GetTriangleStream(stream);
    ApplyShadow(stream, m_effectColor, 0, static_cast<int>(stream.size()), m_effectDistance.x, m_effectDistance.y);
    vh.ReplaceWithTriangleStream(stream);
}

struct ShadowFields {
    static void Describe(TypeBuilder<Shadow>& type) {
        type.Field("effectColor", &Shadow::m_effectColor);
        type.Field("effectDistance", &Shadow::m_effectDistance);
        type.Field("useGraphicAlpha", &Shadow::m_useGraphicAlpha);
    }
};

SCOPESHOT_COMPONENT(Shadow, MeshModifier) { ShadowFields::Describe(type); }

} // namespace engine::ui
