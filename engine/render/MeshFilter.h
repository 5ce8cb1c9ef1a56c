#pragma once
/// Holds the mesh its object's `MeshRenderer` draws. Content: {"type": "MeshFilter", "fields": {"mesh":
/// "Primitives/Cube"}} (any mesh resource path).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::render {

class Mesh;

class MeshFilter : public Component {
public:
    render::Mesh* Mesh() const;
    void SetMesh(render::Mesh* mesh);

private:
    friend struct MeshFilterFields;
    Ref<render::Mesh> m_mesh;
};

} // namespace engine::render
