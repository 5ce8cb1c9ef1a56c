/*
 * Keeps a reference to a mesh and exposes it to content as the field "mesh".
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/ComponentType.h"
#include "engine/render/Mesh.h"

namespace engine::render {

// A friend struct, because the described member is private.
struct MeshFilterFields {
    static void Describe(TypeBuilder<MeshFilter>& type) { type.Field("mesh", &MeshFilter::m_mesh); }
};

SCOPESHOT_COMPONENT(MeshFilter, Component) { MeshFilterFields::Describe(type); }

void MeshFilter::SetMesh(render::Mesh* mesh) { m_mesh = mesh; }

Mesh* MeshFilter::Mesh() const { return m_mesh.Get(); }

} // namespace engine::render
