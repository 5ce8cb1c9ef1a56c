#pragma once
/// A drop shadow: the graphic's mesh is drawn once more, moved by `EffectDistance` and in `EffectColor`, beneath
/// the original.

#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/UIVertex.h"

namespace engine::ui {

class Shadow : public MeshModifier {
public:
    const engine::Color& EffectColor() const { return m_effectColor; }
    void SetEffectColor(const engine::Color& color);
    Vector2 EffectDistance() const { return m_effectDistance; }
    void SetEffectDistance(const Vector2& distance);
    /// With it the shadow's alpha is the effect alpha times each vertex's own alpha.
    bool UseGraphicAlpha() const { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool use);

    /// Only while active and enabled: one shadow copy under the mesh.
    void ModifyMesh(VertexHelper& vh) override;

protected:
    /// The shadow step on the triangle stream `vertices`: appends an unchanged copy of [start, end) after the end of
    /// the stream and turns the originals into the shadow (moved by (x, y), in `color`; with UseGraphicAlpha its
    /// alpha is scaled by each vertex's alpha / 255), so that the copy draws on top. Out-of-range bounds are clamped.
    void ApplyShadow(std::vector<UIVertex>& vertices, const engine::Color& color, int start, int end, float x,
                     float y) const;

private:
    friend struct ShadowFields;
    void Changed();

    engine::Color m_effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 m_effectDistance{1.0f, -1.0f};
    bool m_useGraphicAlpha = true;
};

} // namespace engine::ui
