#pragma once
/// Base of everything an interface canvas draws. A graphic builds a mesh in its rectangle's space when it is dirty
/// (its own settings, its rectangle's size, its modifiers changed): first its base mesh, then each enabled
/// `MeshModifier` on its object in component order. Drawing multiplies the vertex colours by the tint of a
/// selectable transition and by the alpha of the canvas groups above, and clamps them.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/VertexHelper.h"

namespace engine::render {
class Material;
class Texture2D;
} // namespace engine::render

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Graphic();
    ~Graphic() override;

    /// Stored unclamped (an alpha of 1.5 reads back 1.5); clamped only in the mesh's bytes.
    const engine::Color& Color() const { return m_color; }
    void SetColor(const engine::Color& color);
    /// The material set on this graphic, or the interface default when none is.
    virtual render::Material* Material() const;
    /// The material set on this graphic (nullptr: none, the default is used).
    render::Material* MaterialOverride() const;
    /// Sets or clears (nullptr) the material; dirties the material.
    void SetMaterial(render::Material* material);
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

    void SetVerticesDirty();
    /// Marks the material dirty and raises MaterialChanged.
    void SetMaterialDirty();
    void SetAllDirty();
    bool IsVerticesDirty() const;
    /// Raised whenever the material is marked dirty (a material change, a rebuilt font atlas).
    Event<>& MaterialChanged() { return m_materialChanged; }

    /// The graphic's rectangle (nullptr on a plain transform).
    ui::RectTransform* RectTransform() const;
    /// The nearest canvas on the object or above it, or nullptr.
    ui::Canvas* Canvas() const;
    /// The texture drawn (nullptr: plain white).
    virtual render::Texture2D* MainTexture() const;

    /// Rebuilds the mesh now when it is dirty.
    void UpdateGeometry();
    /// The mesh of the last rebuild, modifiers applied (call UpdateGeometry first for a current one).
    const VertexHelper& Mesh() const { return m_mesh; }

    /// The tint a selectable transition applies at draw time (white: none); not part of the mesh.
    const engine::Color& TintColor() const { return m_tint; }
    void SetTintColor(const engine::Color& tint) { m_tint = tint; }

    void OnEnable() override;

protected:
    /// Fills `vh` (already cleared) with the base mesh in the rectangle's space.
    virtual void OnPopulateMesh(VertexHelper& vh) = 0;
    /// True when something outside the graphic's own setters made the mesh stale (a font atlas rebuilt).
    virtual bool IsGeometryStale() const { return false; }
    /// The colour as mesh bytes.
    Color32 VertexColor() const { return Color32(m_color); }

private:
    friend struct GraphicFields;
    engine::Color m_color = engine::Color::White();
    Ref<Object> m_material;
    bool m_raycastTarget = true;
    engine::Color m_tint = engine::Color::White();
    bool m_verticesDirty = true;
    bool m_materialDirty = true;
    std::uint32_t m_builtLayoutVersion = 0;
    VertexHelper m_mesh;
    Event<> m_materialChanged;
};

} // namespace engine::ui
