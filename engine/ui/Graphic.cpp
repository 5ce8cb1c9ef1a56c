/*
 * Tracks when a graphic's mesh or material is out of date and rebuilds the mesh on demand. Setters
 * only raise flags; UpdateGeometry does the work, and only if IsVerticesDirty finds a raised flag,
 * a stale source or a changed layout version. The subclass fills the mesh first, then the
 * modifiers edit it in place.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/PropertyField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderLink.h"

namespace engine::ui {

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::SetColor(const engine::Color& color) {
    // Exact comparison: the approximate Color equality would swallow tiny animated steps.
    if (m_color.r == color.r && m_color.g == color.g && m_color.b == color.b && m_color.a == color.a) return;
    m_color = color;
    SetVerticesDirty();
}

render::Material* Graphic::Material() const {
    if (render::Material* own = MaterialOverride()) return own;
    return RenderLink::DefaultMaterial();
}

render::Material* Graphic::MaterialOverride() const { return RenderLink::AsMaterial(m_material.Get()); }

// Setting the material already held returns early, so MaterialChanged is not raised for it.
void Graphic::SetMaterial(render::Material* material) {
    Object* object = RenderLink::AsObject(material);
    if (m_material.Get() == object) return;
    m_material = object;
    SetMaterialDirty();
}

void Graphic::SetVerticesDirty() { m_verticesDirty = true; }

void Graphic::SetMaterialDirty() {
    m_materialDirty = true;
    m_materialChanged.Invoke();
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetMaterialDirty();
}

bool Graphic::IsVerticesDirty() const {
    if (m_verticesDirty || IsGeometryStale()) return true;
    const ui::RectTransform* rect = RectTransform();
    // The layout is polled through its version: a mesh built at version 3 is dirty once the
    // rectangle reports 4.
    return rect && rect->LayoutVersion() != m_builtLayoutVersion;
}

ui::RectTransform* Graphic::RectTransform() const { return dynamic_cast<ui::RectTransform*>(Transform()); }

ui::Canvas* Graphic::Canvas() const {
    engine::GameObject* g = GameObject();
    return g ? g->GetComponentInParent<ui::Canvas>(true) : nullptr;
}

render::Texture2D* Graphic::MainTexture() const { return nullptr; }

void Graphic::UpdateGeometry() {
    if (!IsVerticesDirty()) return;
    const ui::RectTransform* rect = RectTransform();
    // Version and flag are settled before the mesh is filled, so a SetVerticesDirty made by
    // OnPopulateMesh or a modifier survives and causes another rebuild at the next call.
    m_builtLayoutVersion = rect ? rect->LayoutVersion() : 0;
    m_verticesDirty = false;
    m_mesh.Clear();
    OnPopulateMesh(m_mesh);
    if (engine::GameObject* g = GameObject()) {
        // A snapshot: a modifier may add or remove components while it runs.
        const auto components = g->Components();
        for (const auto& c : components) {
            auto* modifier = dynamic_cast<MeshModifier*>(c.get());
            // Checked just before each call, because an earlier modifier may have disabled or
            // destroyed this one while the snapshot still holds it.
            if (modifier && modifier->Enabled() && !modifier->Life().destroyed) modifier->ModifyMesh(m_mesh);
        }
    }
    m_materialDirty = false;
}

void Graphic::OnEnable() { SetAllDirty(); }

// A friend of Graphic, so it can bind private members. Colour goes through its setter and material
// has a change callback, so both mark the graphic dirty; raycastTarget does not affect the mesh
// and is bound directly.
struct GraphicFields {
    static void Describe(TypeBuilder<Graphic>& type) {
        auto& t = type.Type();
        t.AddField(detail::PropertyField<engine::Color, Graphic>(
            "color", [](const Graphic& g) { return g.Color(); },
            [](Graphic& g, const engine::Color& c) { g.SetColor(c); }));
        t.AddField(detail::AssetField<Graphic>("material", &Graphic::m_material, &RenderLink::MaterialKind,
                                               [](Graphic& g) { g.SetMaterialDirty(); }));
        type.Field("raycastTarget", &Graphic::m_raycastTarget);
    }
};

SCOPESHOT_COMPONENT(Graphic, Component) {
    type.RequiresRect();
    GraphicFields::Describe(type);
}

} // namespace engine::ui
