#pragma once
/// A sprite (or, without one, a plain colour) drawn over the rectangle.
///   - Simple: one quad, vertices lower-left, upper-left, upper-right, lower-right.
///   - Sliced: nine quads cut by the sprite's border (column by column, left to right, each bottom to top; the
///     centre is left out without FillCenter). Borders shrink in proportion when the rectangle is too small for
///     them. A sprite without a border draws as Simple.
///   - Filled: the part FillAmount (0..1) of the rectangle: Horizontal (origin 0 left, 1 right) and Vertical
///     (0 bottom, 1 top) as one quad; Radial90 (around corner 0 lower-left, 1 upper-left, 2 upper-right,
///     3 lower-right), Radial180 (around the middle of edge 0 bottom, 1 left, 2 top, 3 right) and Radial360
///     (around the centre, starting at 0 bottom, 1 right, 2 top, 3 left) as a fan of triangles from the centre of
///     the turn, clockwise or not. Turns are measured on the rectangle stretched to a square, so a half fill covers
///     half the rectangle. A fill amount of 0 draws nothing.
/// PreserveAspect (Simple and Filled) shrinks the drawn rectangle to the sprite's proportions around the pivot.

#include "engine/core/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine::render {
class Sprite;
}

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    render::Sprite* Sprite() const;
    void SetSprite(render::Sprite* sprite);
    ui::ImageType ImageType() const { return m_type; }
    void SetImageType(ui::ImageType type);
    ui::FillMethod FillMethod() const { return m_fillMethod; }
    void SetFillMethod(ui::FillMethod method);
    /// Which edge or corner the fill starts from (see the file comment); taken modulo the method's count.
    int FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise);
    float FillAmount() const { return m_fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve);
    bool FillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill);

    render::Texture2D* MainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    friend struct ImageFields;
    void PopulateSimple(VertexHelper& vh, const engine::Rect& rect, const engine::Rect& uv) const;
    void PopulateSliced(VertexHelper& vh, const engine::Rect& rect) const;
    void PopulateFilled(VertexHelper& vh, const engine::Rect& rect, const engine::Rect& uv) const;
    engine::Rect DrawingRect() const;

    Ref<Object> m_sprite;
    ui::ImageType m_type = ui::ImageType::Simple;
    ui::FillMethod m_fillMethod = ui::FillMethod::Radial360;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    float m_fillAmount = 1.0f;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
};

} // namespace engine::ui
