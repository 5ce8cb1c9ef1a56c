#include "studio/meshfx/CustomOutline.h"

#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/ui/VertexHelper.h"

namespace Ardentix::Standard {

void CustomOutline::ModifyMesh(engine::ui::VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<engine::ui::UIVertex> stream;
    vh.GetTriangleStream(stream);
    const int n = static_cast<int>(stream.size());
    stream.reserve(static_cast<std::size_t>(n) * 9);

    if (glintEffect) {
        // Deliberate: with use-graphic-alpha, a glint colour of alpha 0 also clears the copies at those corners.
        const engine::Color32 glint(glintColor);
        for (int v = 0; v < n; ++v) {
            for (int k = -glintWidth; k <= glintWidth; ++k) {
                const int corner = ((glintVertex + k) % 6 + 6) % 6;
                if (corner == v % 6) stream[static_cast<std::size_t>(v)].color = glint;
            }
        }
    }

    const float s = m_size;
    const float offsets[8][2] = {{s, s},  {s, -s}, {-s, s},        {-s, -s},
                                 {0, 1.5f * s}, {1.5f * s, 0}, {-1.5f * s, 0}, {0, -1.5f * s}};
    // Each step turns the last block (the unshifted glyphs) into a copy and appends the glyphs after it.
    for (int i = 0; i < 8; ++i) ApplyShadow(stream, EffectColor(), i * n, (i + 1) * n, offsets[i][0], offsets[i][1]);
    vh.ReplaceWithTriangleStream(stream);
}

SCOPESHOT_COMPONENT(CustomOutline, engine::ui::Shadow) {
    type.Field("m_size", &CustomOutline::m_size);
    type.Field("glintEffect", &CustomOutline::glintEffect);
    type.Field("glintVertex", &CustomOutline::glintVertex);
    type.Field("glintWidth", &CustomOutline::glintWidth);
    type.Field("glintColor", &CustomOutline::glintColor);
}

} // namespace Ardentix::Standard
