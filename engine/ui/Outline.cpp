#include "engine/ui/Outline.h"

#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    vh.GetTriangleStream(stream);
    const Vector2 d = EffectDistance();
    const float offsets[4][2] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    // Each step shadows the block the previous step appended (the unshifted mesh), so the original ends up last.
    int start = 0;
    for (const auto& o : offsets) {
        const int end = static_cast<int>(stream.size());
        ApplyShadow(stream, EffectColor(), start, end, o[0], o[1]);
        start = end;
    }
    vh.ReplaceWithTriangleStream(stream);
}

SCOPESHOT_COMPONENT(Outline, Shadow) {}

} // namespace engine::ui
