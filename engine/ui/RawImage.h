#pragma once
/// A texture drawn over the rectangle through `UvRect` (texture coordinates 0..1); without a texture it draws its
/// colour. One quad: lower-left, upper-left, upper-right, lower-right.

#include "engine/core/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    render::Texture2D* Texture() const;
    void SetTexture(render::Texture2D* texture);
    const engine::Rect& UvRect() const { return m_uvRect; }
    void SetUvRect(const engine::Rect& uv);

    render::Texture2D* MainTexture() const override { return Texture(); }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    friend struct RawImageFields;
    Ref<Object> m_texture;
    engine::Rect m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine::ui
