#pragma once
/// Builds the geometry of the built-in primitives (sizes in `PrimitiveType`'s comment). Every triangle winds
/// clockwise seen from outside, matching the renderer's front faces.

#include "engine/render/Mesh.h"

namespace engine::render {

class PrimitiveMeshes {
public:
    /// Replaces `mesh`'s contents with the primitive's vertices, normals, uvs and one sub-mesh of triangles.
    static void Build(PrimitiveType type, Mesh& mesh);
};

} // namespace engine::render
