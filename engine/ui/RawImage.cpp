/*
 * Draws one textured quad over the object's rectangle and describes the texture and its coordinate
 * rectangle as content fields. The setters skip equal values and otherwise mark the graphic dirty,
 * so the quad is built again from the current state in OnPopulateMesh.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/PropertyField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderLink.h"

namespace engine::ui {

render::Texture2D* RawImage::Texture() const { return RenderLink::AsTexture(m_texture.Get()); }

void RawImage::SetTexture(render::Texture2D* texture) {
    Object* object = RenderLink::AsObject(texture);
    if (m_texture.Get() == object) return;
    m_texture = object;
    // The texture is also read outside the mesh, through MainTexture, so dirtying the vertices
    // alone would not be enough; SetUvRect changes only vertex data.
    SetAllDirty();
}

void RawImage::SetUvRect(const engine::Rect& uv) {
    if (uv == m_uvRect) return;
    m_uvRect = uv;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const ui::RectTransform* rect = RectTransform();
    // Without a rectangle transform the quad is built from a default Rect.
    const engine::Rect r = rect ? rect->Rect() : engine::Rect();
    const Color32 color = VertexColor();
    const Vector2 corners[4] = {{r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
    // Must keep the order of `corners`, as corner i takes uv i. A UvRect of (0, 0, 0.5, 1) gives u
    // = 0, 0, 0.5, 0.5, which stretches the left half of the texture over the whole rectangle.
    const Vector2 uvs[4] = {{m_uvRect.XMin(), m_uvRect.YMin()}, {m_uvRect.XMin(), m_uvRect.YMax()},
                            {m_uvRect.XMax(), m_uvRect.YMax()}, {m_uvRect.XMax(), m_uvRect.YMin()}};
    std::array<UIVertex, 4> quad;
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i].position = Vector3(corners[i].x, corners[i].y, 0.0f);
        quad[i].color = color;
        quad[i].uv0 = Vector4(uvs[i].x, uvs[i].y, 0.0f, 0.0f);
    }
    vh.AddQuad(quad);
}

struct RawImageFields {
    static void Describe(TypeBuilder<RawImage>& type) {
        type.Type().AddField(detail::AssetField<RawImage>("texture", &RawImage::m_texture, &RenderLink::TextureKind));
        // Content writes the rectangle as [x, y, width, height].
        type.Type().AddField(detail::PropertyField<Vector4, RawImage>(
            "uvRect",
            [](const RawImage& i) {
                const engine::Rect& r = i.UvRect();
                return Vector4(r.x, r.y, r.width, r.height);
            },
            [](RawImage& i, const Vector4& v) { i.SetUvRect(engine::Rect(v.x, v.y, v.z, v.w)); }));
    }
};

SCOPESHOT_COMPONENT(RawImage, Graphic) { RawImageFields::Describe(type); }

} // namespace engine::ui
