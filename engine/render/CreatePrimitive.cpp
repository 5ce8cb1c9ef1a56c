#include "engine/render/CreatePrimitive.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine::render {

namespace {
/// Sets one registered field of a component from a content value; silently nothing when the field is unknown.
void SetField(Component& component, const char* field, const nlohmann::json& value) {
    const FieldInfo* info = component.Type().FindField(field);
    if (!info) return;
    ReadContext ctx;
    std::string error;
    if (!info->read(&component, value, ctx, error))
        Log::Warning(std::string("CreatePrimitive: ") + component.TypeName() + "." + field + ": " + error);
}
} // namespace

GameObject* CreatePrimitive(PrimitiveType type) {
    GameObject* object = GameObject::Create(Mesh::PrimitiveName(type));
    // Built inactive, so that the collider's creation step already sees the plane's size.
    object->SetActive(false);
    object->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive(type));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Default());
    // The physics module registers its colliders by name; without it the primitive simply has none.
    const char* collider = nullptr;
    switch (type) {
    case PrimitiveType::Cube:
    case PrimitiveType::Plane: collider = "BoxCollider"; break;
    case PrimitiveType::Sphere: collider = "SphereCollider"; break;
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder: collider = "CapsuleCollider"; break;
    case PrimitiveType::Quad: break;
    }
    const ComponentType* colliderType = collider ? ComponentType::Find(collider) : nullptr;
    if (colliderType && !colliderType->IsAbstract()) {
        Component* c = object->AddComponent(*colliderType);
        if (c && type == PrimitiveType::Plane) SetField(*c, "size", nlohmann::json::array({10, 0, 10}));
    }
    object->SetActive(true);
    return object;
}

} // namespace engine::render
