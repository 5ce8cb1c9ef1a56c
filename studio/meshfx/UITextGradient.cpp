/*
 * Repeats a two-colour gradient in each character by looking up unit-quad corners by vertex
 * number. One map of the unit square, built before the loop, serves all characters, whatever their
 * size or place.
 */
#include "studio/meshfx/UITextGradient.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/ui/VertexHelper.h"
#include "studio/meshfx/UIGradientUtils.h"

namespace Ardentix::Standard {

void UITextGradient::ModifyMesh(engine::ui::VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    const Matrix2x3 map =
        UIGradientUtils::LocalPositionMatrix(engine::Rect(0.0f, 0.0f, 1.0f, 1.0f), UIGradientUtils::RotationDir(m_angle));
    const auto& corners = UIGradientUtils::VerticePositions();
    for (int i = 0; i < vh.VertexCount(); ++i) {
        engine::ui::UIVertex v = vh.GetVertex(i);
        // At 45 degrees the top left corner gives 0.5, while the top right gives about 1.21 and is
        // clamped to 1.
        const float t = std::clamp((map * corners[static_cast<std::size_t>(i % 4)]).y, 0.0f, 1.0f);
        v.color = UIGradientUtils::Tint(v.color, UIGradientUtils::LerpColor(m_color2, m_color1, t));
        vh.SetVertex(i, v);
    }
}

SCOPESHOT_COMPONENT(UITextGradient, engine::ui::MeshModifier) {
    type.Field("m_color1", &UITextGradient::m_color1);
    type.Field("m_color2", &UITextGradient::m_color2);
    type.Field("m_angle", &UITextGradient::m_angle);
}

} // namespace Ardentix::Standard
