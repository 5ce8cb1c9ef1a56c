/*
 * Keeps two lists of material references: the slots the mesh is drawn with, and the copies this
 * renderer has made. Materials() swaps an assigned material in a slot for a private copy and
 * records that copy in the second list, which is how owned materials are later told from shared
 * ones. The setters touch only the slots, so a copy that has been replaced there stays owned until
 * OnDestroy or the destructor frees it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RuntimeAssets.h"

namespace engine::render {

struct RendererFields {
    static void Describe(TypeBuilder<Renderer>& type) { type.Field("materials", &Renderer::m_materials); }
};

SCOPESHOT_COMPONENT(Renderer, Component) { RendererFields::Describe(type); }

Renderer::~Renderer() { FreeInstances(); }

void Renderer::OnDestroy() { FreeInstances(); }

// Runs from both OnDestroy and the destructor; the cleared list makes the second run do nothing.
// Copies already destroyed elsewhere are skipped, as RuntimeAssets::Destroy would log a warning
// for them.
void Renderer::FreeInstances() {
    for (auto& instance : m_instances)
        if (render::Material* m = instance.Get(); m && RuntimeAssets::IsRuntime(*m)) RuntimeAssets::Destroy(*m);
    m_instances.clear();
}

std::vector<Material*> Renderer::SharedMaterials() const {
    std::vector<render::Material*> out;
    out.reserve(m_materials.size());
    for (const auto& m : m_materials) out.push_back(m.Get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<render::Material*>& materials) {
    m_materials.clear();
    for (render::Material* m : materials) m_materials.emplace_back(m);
}

Material* Renderer::SharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front().Get(); }

void Renderer::SetSharedMaterial(render::Material* material) {
    if (m_materials.empty()) m_materials.emplace_back(material);
    else m_materials.front() = material;
}

bool Renderer::OwnsMaterial(const render::Material* material) const {
    if (!material) return false;
    return std::any_of(m_instances.begin(), m_instances.end(),
                       [&](const Ref<render::Material>& r) { return r.Get() == material; });
}

std::vector<Material*> Renderer::Materials() {
    for (auto& slot : m_materials) {
        render::Material* m = slot.Get();
        // Skipping owned copies keeps repeated calls from copying a copy; a material assigned
        // since the last call is still copied here.
        if (!m || OwnsMaterial(m)) continue;
        render::Material* copy = render::Material::Copy(*m);
        copy->SetName(m->Name() + " (Instance)");
        m_instances.emplace_back(copy);
        // The same shared material in two slots becomes two copies, as each slot is its own.
        slot = copy;
    }
    return SharedMaterials();
}

Material* Renderer::Material() {
    const auto all = Materials();
    return all.empty() ? nullptr : all.front();
}

Bounds Renderer::Bounds() const {
    const engine::Transform* t = Transform();
    const render::Mesh* mesh = DrawnMesh();
    if (!t) return {};
    if (!mesh) return engine::Bounds(t->Position(), Vector3::Zero());
    const engine::Bounds local = mesh->Bounds();
    const Matrix4x4 m = t->LocalToWorldMatrix();
    const Vector3 lo = local.Min(), hi = local.Max();
    // Starting from a real corner keeps the world origin out of the box. The bits of i pick the
    // other seven: i = 5 takes hi.x, lo.y, hi.z. All eight are needed because a rotation can make
    // any of them the outermost.
    engine::Bounds out(m.MultiplyPoint3x4(lo), Vector3::Zero());
    for (int i = 1; i < 8; ++i)
        out.Encapsulate(m.MultiplyPoint3x4({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    return out;
}

} // namespace engine::render
