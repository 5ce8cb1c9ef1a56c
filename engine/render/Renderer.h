#pragma once
/// Base of the components that draw a mesh with materials (one per sub-mesh). `SharedMaterials()` are the assets as
/// assigned; the first `Materials()` read gives the renderer its own copies, named "<name> (Instance)", which it owns
/// and frees with itself, so a colour or shader change on them never reaches other objects.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"

namespace engine::render {

class Material;
class Mesh;

class Renderer : public Component {
public:
    /// Frees the copies it owns.
    ~Renderer() override;
    void OnDestroy() override;

    /// The materials as assigned (after a `Materials()` read: this renderer's copies). Missing entries are nullptr.
    std::vector<render::Material*> SharedMaterials() const;
    void SetSharedMaterials(const std::vector<render::Material*>& materials);
    /// The first shared material, or nullptr.
    render::Material* SharedMaterial() const;
    /// Replaces the first slot (adds one when there is none).
    void SetSharedMaterial(render::Material* material);
    /// This renderer's own copies of its materials, made on first need (each assigned material once).
    std::vector<render::Material*> Materials();
    /// The first of `Materials()`, or nullptr.
    render::Material* Material();
    /// True when `material` is one of the copies this renderer owns.
    bool OwnsMaterial(const render::Material* material) const;

    /// World-space box around the drawn mesh (a zero box at the object's position without one).
    engine::Bounds Bounds() const;

    /// The mesh this renderer draws, or nullptr.
    virtual render::Mesh* DrawnMesh() const = 0;

private:
    friend struct RendererFields;
    void FreeInstances();
    std::vector<Ref<render::Material>> m_materials;
    std::vector<Ref<render::Material>> m_instances;
};

} // namespace engine::render
