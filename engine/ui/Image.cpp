/*
 * Builds the mesh of a sprite or plain rectangle. Setters store a value and mark the graphic
 * dirty; OnPopulateMesh later picks a rectangle and UV area and hands them to the builder for the
 * current type. Simple, sliced and straight fills end in AddRectQuad, while radial fills go
 * through SweptPolygon, which finds the swept outline on a unit square that is then stretched onto
 * the real rectangle. The sprite is described afresh through RenderLink whenever its texture,
 * size, border or UVs are needed, so no copy of them is kept here.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/math/MathUtil.h"
#include "engine/ui/PropertyField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderLink.h"
#include "engine/ui/UiEnumNames.h"

namespace engine::ui {

namespace {

// Maps a point linearly from the drawn rectangle to the sprite's UV area. A side of zero length
// yields the lower UV edge instead of a division by zero.
Vector4 UvAt(const engine::Rect& rect, const engine::Rect& uv, const Vector2& p) {
    const float nx = rect.width != 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
    const float ny = rect.height != 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
    return Vector4(uv.x + uv.width * nx, uv.y + uv.height * ny, 0.0f, 0.0f);
}

void AddRectQuad(VertexHelper& vh, const Vector2& min, const Vector2& max, const Color32& color, const Vector2& uvMin,
                 const Vector2& uvMax) {
    std::array<UIVertex, 4> quad;
    const Vector2 corners[4] = {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
    const Vector2 uvs[4] = {{uvMin.x, uvMin.y}, {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}};
    for (int i = 0; i < 4; ++i) {
        quad[static_cast<std::size_t>(i)].position = Vector3(corners[i].x, corners[i].y, 0.0f);
        quad[static_cast<std::size_t>(i)].color = color;
        quad[static_cast<std::size_t>(i)].uv0 = Vector4(uvs[i].x, uvs[i].y, 0.0f, 0.0f);
    }
    vh.AddQuad(quad);
}

/// Where a ray from `c` (inside or on the edge of `rect`) along `degrees` leaves the rectangle.
Vector2 ExitPoint(const engine::Rect& rect, const Vector2& c, float degrees) {
    float dx = std::cos(degrees * Math::Deg2Rad);
    float dy = std::sin(degrees * Math::Deg2Rad);
    // Directions along an edge come out of cos/sin a hair off the axis; snap them so they stay on the edge.
    if (std::fabs(dx) < 1e-6f) dx = 0.0f;
    // Without the snap, a ray going up from the lower-left corner could have a tiny negative dx;
    // the left side would then be hit at distance 0 and the exit point would collapse onto c.
    if (std::fabs(dy) < 1e-6f) dy = 0.0f;
    // Each direction component gives the distance to the side it heads for, and the nearest one
    // wins. From (0.5, 0.5) at 45 degrees both are 0.5 / 0.7071, which ends on (1, 1).
    float t = Math::Infinity;
    if (dx > 0.0f) t = std::min(t, (rect.XMax() - c.x) / dx);
    if (dx < 0.0f) t = std::min(t, (rect.XMin() - c.x) / dx);
    if (dy > 0.0f) t = std::min(t, (rect.YMax() - c.y) / dy);
    if (dy < 0.0f) t = std::min(t, (rect.YMin() - c.y) / dy);
    if (!std::isfinite(t) || t < 0.0f) t = 0.0f;
    return Vector2(c.x + dx * t, c.y + dy * t);
}

/// The outline of the part of `rect` swept from `start` degrees through `sweep` degrees (negative: clockwise)
/// around `c`, as a fan: the centre first, then the boundary in sweep order.
std::vector<Vector2> SweptPolygon(const engine::Rect& rect, const Vector2& c, float start, float sweep) {
    const float dir = sweep < 0.0f ? -1.0f : 1.0f;
    const float amount = std::fabs(sweep);
    struct Corner {
        float along;
        Vector2 p;
    };
    std::vector<Corner> corners;
    const Vector2 all[4] = {rect.Min(), Vector2(rect.XMin(), rect.YMax()), rect.Max(),
                            Vector2(rect.XMax(), rect.YMin())};
    for (const Vector2& p : all) {
        const Vector2 d = p - c;
        // A corner that coincides with the centre has no direction, as happens in Radial90; it is
        // already the first point of the fan.
        if (d.SqrMagnitude() < 1e-10f) continue;
        // The angle from the start ray, counted in the direction of the sweep and wrapped into
        // 0..360, so one comparison and one sort order serve both directions.
        float along = (std::atan2(d.y, d.x) * Math::Rad2Deg - start) * dir;
        along = std::fmod(along, 360.0f);
        if (along < 0.0f) along += 360.0f;
        // Corners lying on the start or end ray are skipped within a small tolerance, because
        // ExitPoint supplies those points and they would appear twice.
        if (along > 1e-4f && along < amount - 1e-4f) corners.push_back({along, p});
    }
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.along < b.along; });
    // Example: centre (0.5, 0.5), start -90, sweep -180. The corners (0, 0) and (0, 1) lie 45 and
    // 135 degrees along, the other two at 225 and 315 are dropped, and the outline is the centre,
    // (0.5, 0), (0, 0), (0, 1), (0.5, 1): the left half.
    std::vector<Vector2> polygon{c, ExitPoint(rect, c, start)};
    for (const Corner& k : corners) polygon.push_back(k.p);
    polygon.push_back(ExitPoint(rect, c, start + sweep));
    return polygon;
}

} // namespace

render::Sprite* Image::Sprite() const { return RenderLink::AsSprite(m_sprite.Get()); }

void Image::SetSprite(render::Sprite* sprite) {
    Object* object = RenderLink::AsObject(sprite);
    if (m_sprite.Get() == object) return;
    m_sprite = object;
    // A new sprite can bring another texture as well as other UVs, so more than the vertices is
    // marked, unlike in the other setters.
    SetAllDirty();
}

void Image::SetImageType(ui::ImageType type) {
    m_type = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(ui::FillMethod method) {
    m_fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    m_fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    m_fillClockwise = clockwise;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    const float clamped = std::clamp(amount, 0.0f, 1.0f);
    // Compared after clamping, so setting 1.5 on a full image does not cause a mesh rebuild.
    if (clamped == m_fillAmount) return;
    m_fillAmount = clamped;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    m_preserveAspect = preserve;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
    m_fillCenter = fill;
    SetVerticesDirty();
}

render::Texture2D* Image::MainTexture() const {
    SpriteInfo info;
    return RenderLink::DescribeSprite(Sprite(), info) ? info.texture : nullptr;
}

engine::Rect Image::DrawingRect() const {
    const ui::RectTransform* rectTransform = RectTransform();
    engine::Rect r = rectTransform ? rectTransform->Rect() : engine::Rect();
    SpriteInfo info;
    if (!m_preserveAspect || !RenderLink::DescribeSprite(Sprite(), info) || info.size.x <= 0.0f ||
        info.size.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f)
        return r;
    const Vector2 pivot = rectTransform->Pivot();
    const float spriteRatio = info.size.x / info.size.y;
    const float rectRatio = r.width / r.height;
    // The sprite is relatively wider than the rectangle, so the height shrinks; otherwise the
    // width does. A square sprite in a 200 by 100 rectangle becomes 100 wide, and a pivot of 0.5
    // moves x by half of the freed 100.
    if (spriteRatio > rectRatio) {
        const float height = r.width / spriteRatio;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    } else {
        const float width = r.height * spriteRatio;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    SpriteInfo info;
    const bool hasSprite = RenderLink::DescribeSprite(Sprite(), info);
    const engine::Rect uv = hasSprite ? info.uv : engine::Rect(0.0f, 0.0f, 1.0f, 1.0f);
    switch (m_type) {
    case ui::ImageType::Simple: PopulateSimple(vh, DrawingRect(), uv); break;
    // Takes the full rectangle, not DrawingRect: the stretchable middle absorbs the difference in
    // proportions, so PreserveAspect has no effect here.
    case ui::ImageType::Sliced: PopulateSliced(vh, RectTransform() ? RectTransform()->Rect() : engine::Rect()); break;
    case ui::ImageType::Filled: PopulateFilled(vh, DrawingRect(), uv); break;
    }
}

void Image::PopulateSimple(VertexHelper& vh, const engine::Rect& r, const engine::Rect& uv) const {
    AddRectQuad(vh, r.Min(), r.Max(), VertexColor(), uv.Min(), uv.Max());
}

void Image::PopulateSliced(VertexHelper& vh, const engine::Rect& r) const {
    SpriteInfo info;
    const bool hasSprite = RenderLink::DescribeSprite(Sprite(), info);
    const Vector4 b = info.border;
    if (!hasSprite || (b.x <= 0.0f && b.y <= 0.0f && b.z <= 0.0f && b.w <= 0.0f) || info.size.x <= 0.0f ||
        info.size.y <= 0.0f) {
        PopulateSimple(vh, r, hasSprite ? info.uv : engine::Rect(0.0f, 0.0f, 1.0f, 1.0f));
        return;
    }
    // Borders are in sprite pixels, which are interface units here; a rectangle too small for them squeezes them.
    float left = b.x, bottom = b.y, right = b.z, top = b.w;
    // Both borders are scaled by one factor so that they exactly fill the width: 30 + 30 in a
    // width of 40 gives k = 2/3 and 20 each, leaving a middle column of zero width.
    if (left + right > r.width && left + right > 0.0f) {
        const float k = std::max(r.width, 0.0f) / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0.0f) {
        const float k = std::max(r.height, 0.0f) / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.XMin(), r.XMin() + left, r.XMax() - right, r.XMax()};
    const float ys[4] = {r.YMin(), r.YMin() + bottom, r.YMax() - top, r.YMax()};
    const engine::Rect& uv = info.uv;
    // The UV cuts use the original border, not the squeezed one, so a squeezed corner still shows
    // its whole piece of the sprite, just smaller.
    const float us[4] = {uv.XMin(), uv.XMin() + uv.width * b.x / info.size.x, uv.XMax() - uv.width * b.z / info.size.x,
                         uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + uv.height * b.y / info.size.y,
                         uv.YMax() - uv.height * b.w / info.size.y, uv.YMax()};
    const Color32 color = VertexColor();
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1 && !m_fillCenter) continue;
            AddRectQuad(vh, Vector2(xs[x], ys[y]), Vector2(xs[x + 1], ys[y + 1]), color, Vector2(us[x], vs[y]),
                        Vector2(us[x + 1], vs[y + 1]));
        }
}

void Image::PopulateFilled(VertexHelper& vh, const engine::Rect& r, const engine::Rect& uv) const {
    if (m_fillAmount <= 0.0f) return;
    const Color32 color = VertexColor();
    const float f = m_fillAmount;
    if (m_fillMethod == ui::FillMethod::Horizontal || m_fillMethod == ui::FillMethod::Vertical) {
        Vector2 min = r.Min(), max = r.Max();
        // The double modulo keeps negative origins in range: -1 % 2 is -1, plus 2 is 1, which is
        // the far side.
        const bool fromFar = (m_fillOrigin % 2 + 2) % 2 == 1;
        if (m_fillMethod == ui::FillMethod::Horizontal) {
            if (fromFar) min.x = r.XMax() - r.width * f;
            else max.x = r.XMin() + r.width * f;
        } else {
            if (fromFar) min.y = r.YMax() - r.height * f;
            else max.y = r.YMin() + r.height * f;
        }
        // UVs are taken at the trimmed corners, so a partial fill crops the sprite instead of
        // squashing it.
        const Vector4 uvMin = UvAt(r, uv, min), uvMax = UvAt(r, uv, max);
        AddRectQuad(vh, min, max, color, Vector2(uvMin.x, uvMin.y), Vector2(uvMax.x, uvMax.y));
        return;
    }
    const int origin = (m_fillOrigin % 4 + 4) % 4;
    const float dir = m_fillClockwise ? -1.0f : 1.0f;
    Vector2 centre;
    float start = 0.0f;
    float total = 360.0f;
    if (m_fillMethod == ui::FillMethod::Radial90) {
        static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float bisector[4] = {45.0f, -45.0f, -135.0f, 135.0f};
        centre = corners[origin];
        // The quarter turn is centred on the corner's inward diagonal, so it starts 45 degrees
        // before it. Origin 0 clockwise starts at 45 + 45 = 90 and sweeps down to 0, staying
        // inside the square.
        start = bisector[origin] - dir * 45.0f;
        total = 90.0f;
    } else if (m_fillMethod == ui::FillMethod::Radial180) {
        static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float inward[4] = {90.0f, 0.0f, -90.0f, 180.0f};
        centre = edges[origin];
        // Same idea with a half turn around the inward normal: origin 0 clockwise runs from 180
        // over 90 to 0.
        start = inward[origin] - dir * 90.0f;
        total = 180.0f;
    } else {
        static const float outward[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        centre = Vector2(0.5f, 0.5f);
        start = outward[origin];
    }
    // The turn is swept over the unit square and stretched onto the rectangle, so half a turn covers half of any
    // rectangle and a quarter of a full turn ends on a corner's diagonal whatever the proportions.
    const std::vector<Vector2> polygon =
        SweptPolygon(engine::Rect(0.0f, 0.0f, 1.0f, 1.0f), centre, start, dir * total * f);
    // The helper may already hold vertices, so the triangle indices are offset by the current
    // count.
    const int base = vh.VertexCount();
    for (const Vector2& n : polygon) {
        const Vector2 p = r.NormalizedToPoint(n);
        vh.AddVertex(Vector3(p.x, p.y, 0.0f), color, UvAt(r, uv, p));
    }
    // Vertex base is the centre of the turn and is shared by the whole fan; five outline points
    // give three triangles.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) vh.AddTriangle(base, base + i, base + i + 1);
}

struct ImageFields {
    static void Describe(TypeBuilder<Image>& type) {
        type.Type().AddField(detail::AssetField<Image>("sprite", &Image::m_sprite, &RenderLink::SpriteKind));
        type.Field("type", &Image::m_type);
        type.Field("fillMethod", &Image::m_fillMethod);
        type.Field("fillOrigin", &Image::m_fillOrigin);
        type.Field("fillClockwise", &Image::m_fillClockwise);
        // Goes through SetFillAmount so that a value from content is clamped; fillOrigin can be
        // bound directly because PopulateFilled wraps it on use.
        type.Type().AddField(detail::PropertyField<float, Image>(
            "fillAmount", [](const Image& i) { return i.FillAmount(); },
            [](Image& i, const float& v) { i.SetFillAmount(v); }));
        type.Field("preserveAspect", &Image::m_preserveAspect);
        type.Field("fillCenter", &Image::m_fillCenter);
    }
};

SCOPESHOT_COMPONENT(Image, Graphic) { ImageFields::Describe(type); }

} // namespace engine::ui
