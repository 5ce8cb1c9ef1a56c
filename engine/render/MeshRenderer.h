#pragma once
/// Draws the mesh of its object's `MeshFilter` with its materials (sub-mesh i with material i; sub-meshes without a
/// material are not drawn), for every camera whose culling mask holds the object's layer.

#include "engine/render/Renderer.h"

namespace engine::render {

class MeshRenderer : public Renderer {
public:
    /// The mesh of the `MeshFilter` on the same object, or nullptr.
    render::Mesh* DrawnMesh() const override;
};

} // namespace engine::render
