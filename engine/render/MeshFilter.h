#pragma once
/// Holds the mesh its object's `MeshRenderer` draws. Content: {"type": "MeshFilter", "fields": {"mesh":
/// "Primitives/Cube"}} (any mesh resource path).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::render {

class Mesh;

class MeshFilter : public Component {
public:
    /// The mesh, or nullptr.
    render::Mesh* Mesh() const;
    /// Replaces the mesh (nullptr: nothing is drawn).
    void SetMesh(render::Mesh* mesh);

private:
    friend struct MeshFilterFields;
    Ref<render::Mesh> m_mesh;
};

} // namespace engine::render
