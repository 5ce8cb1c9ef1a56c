/*
 * Finds the mesh to draw by asking the object's MeshFilter on every call, so a replaced mesh shows
 * immediately.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine::render {

SCOPESHOT_COMPONENT(MeshRenderer, Renderer) {}

Mesh* MeshRenderer::DrawnMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->Mesh() : nullptr;
}

} // namespace engine::render
