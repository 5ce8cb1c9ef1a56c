/*
 * Projects each vertex onto a gradient direction and tints it with the blend of two colours found
 * there. ModifyMesh turns the angle into a direction, optionally corrects it for the element's
 * shape, and builds one map that serves all vertices.
 */
#include "studio/meshfx/UIGradient.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "studio/meshfx/UIGradientUtils.h"

namespace Ardentix::Standard {

void UIGradient::ModifyMesh(engine::ui::VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    engine::ui::Graphic* graphic = Graphic();
    engine::ui::RectTransform* rectTransform = graphic ? graphic->RectTransform() : nullptr;
    if (!rectTransform) return;
    const engine::Rect rect = rectTransform->Rect();
    // The map divides by the size: a collapsed element keeps its colours rather than turning them into NaN.
    if (rect.width == 0.0f || rect.height == 0.0f) return;

    engine::Vector2 dir = UIGradientUtils::RotationDir(m_angle);
    if (!m_ignoreRatio) dir = UIGradientUtils::CompensateAspectRatio(rect, dir);
    const Matrix2x3 map = UIGradientUtils::LocalPositionMatrix(rect, dir);
    for (int i = 0; i < vh.VertexCount(); ++i) {
        engine::ui::UIVertex v = vh.GetVertex(i);
        const engine::Vector2 local = map * engine::Vector2{v.position.x, v.position.y};
        // The y of the mapped point runs along the gradient: at angle 0 it is 0 at the bottom edge
        // and 1 at the top. At 45 degrees, uncorrected, the top right corner reaches about 1.21,
        // so the clamp holds it at m_color1.
        const float t = std::clamp(local.y, 0.0f, 1.0f);
        v.color = UIGradientUtils::Tint(v.color, m_color2 + (m_color1 - m_color2) * t);
        vh.SetVertex(i, v);
    }
}

SCOPESHOT_COMPONENT(UIGradient, engine::ui::MeshModifier) {
    type.Field("m_color1", &UIGradient::m_color1);
    type.Field("m_color2", &UIGradient::m_color2);
    type.Field("m_angle", &UIGradient::m_angle);
    type.Field("m_ignoreRatio", &UIGradient::m_ignoreRatio);
}

} // namespace Ardentix::Standard
