#pragma once
/// Makes a scene object showing a primitive: named after it ("Cube", ...), with a `MeshFilter` holding the shared
/// primitive mesh, a `MeshRenderer` with the default material and, when the physics module is present, the matching
/// collider (box for cube and plane, sphere for sphere, capsule for capsule and cylinder; none for a quad).

#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
}

namespace engine::render {

/// The new object, active, at the top level of the active scene.
GameObject* CreatePrimitive(PrimitiveType type);

} // namespace engine::render
