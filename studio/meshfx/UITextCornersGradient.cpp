/*
 * Gives each character the same four-corner tint by using a vertex's number, not its position.
 * That needs no rectangle, but it does need exactly four vertices per character in the helper when
 * ModifyMesh runs.
 */
#include "studio/meshfx/UITextCornersGradient.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/VertexHelper.h"
#include "studio/meshfx/UIGradientUtils.h"

namespace Ardentix::Standard {

void UITextCornersGradient::ModifyMesh(engine::ui::VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    const auto& corners = UIGradientUtils::VerticePositions();
    for (int i = 0; i < vh.VertexCount(); ++i) {
        engine::ui::UIVertex v = vh.GetVertex(i);
        // The bottom colours go first because y is 0 at the bottom. Vertex 6 has remainder 2, the
        // corner (1, 0), and so takes m_bottomRightColor.
        v.color = UIGradientUtils::Tint(
            v.color, UIGradientUtils::Bilerp(m_bottomLeftColor, m_bottomRightColor, m_topLeftColor, m_topRightColor,
                                             corners[static_cast<std::size_t>(i % 4)]));
        vh.SetVertex(i, v);
    }
}

SCOPESHOT_COMPONENT(UITextCornersGradient, engine::ui::MeshModifier) {
    type.Field("m_topLeftColor", &UITextCornersGradient::m_topLeftColor);
    type.Field("m_topRightColor", &UITextCornersGradient::m_topRightColor);
    type.Field("m_bottomRightColor", &UITextCornersGradient::m_bottomRightColor);
    type.Field("m_bottomLeftColor", &UITextCornersGradient::m_bottomLeftColor);
}

} // namespace Ardentix::Standard
