/*
 * Tints each vertex by where it lies in the element's rectangle. ModifyMesh builds one map from
 * local position to normalised place, blends the four corner colours there and multiplies the
 * result into the vertex colour.
 */
#include "studio/meshfx/UICornersGradient.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "studio/meshfx/UIGradientUtils.h"

namespace Ardentix::Standard {

void UICornersGradient::ModifyMesh(engine::ui::VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    engine::ui::Graphic* graphic = Graphic();
    engine::ui::RectTransform* rectTransform = graphic ? graphic->RectTransform() : nullptr;
    if (!rectTransform) return;
    const engine::Rect rect = rectTransform->Rect();
    // The map divides by both sizes, so this test has to come before it is built.
    if (rect.width == 0.0f || rect.height == 0.0f) return;

    // Direction (1, 0): the map gives each point's normalised place in the rectangle.
    const Matrix2x3 map = UIGradientUtils::LocalPositionMatrix(rect, {1.0f, 0.0f});
    for (int i = 0; i < vh.VertexCount(); ++i) {
        engine::ui::UIVertex v = vh.GetVertex(i);
        // For a rectangle with x -50 and width 100, a vertex at x 25 maps to 0.75. Vertices
        // outside the rectangle fall outside 0..1 and extrapolate the colours, as nothing clamps
        // the place here.
        const engine::Vector2 at = map * engine::Vector2{v.position.x, v.position.y};
        v.color = UIGradientUtils::Tint(v.color, UIGradientUtils::Bilerp(m_bottomLeftColor, m_bottomRightColor,
                                                                         m_topLeftColor, m_topRightColor, at));
        vh.SetVertex(i, v);
    }
}

SCOPESHOT_COMPONENT(UICornersGradient, engine::ui::MeshModifier) {
    type.Field("m_topLeftColor", &UICornersGradient::m_topLeftColor);
    type.Field("m_topRightColor", &UICornersGradient::m_topRightColor);
    type.Field("m_bottomRightColor", &UICornersGradient::m_bottomRightColor);
    type.Field("m_bottomLeftColor", &UICornersGradient::m_bottomLeftColor);
}

} // namespace Ardentix::Standard
