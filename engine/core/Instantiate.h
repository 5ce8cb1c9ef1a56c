#pragma once
/// Copies of objects and templates. The copy repeats the tree: names, tags, layers, own active flags, component
/// types, enabled flags and registered field values; references into the tree point to the copies, others keep their
/// target; unregistered members take construction defaults; routines are not copied. The copy's root is named
/// original name + "(Clone)". Creation steps of the copy's active components run before these return.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class Transform;

/// At the original's world pose, top level of the active scene. None (logged) for a missing original.
GameObject* Instantiate(const GameObject* original);
/// The original's local values under `parent` (rectangles keep anchors, pivot, anchored position and size);
/// `worldPositionStays` keeps the original's world pose instead.
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays = false);
/// At that world pose, optionally under `parent`.
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

/// The same for a component: returns the copy's matching component.
template <class T, class... Args>
T* Instantiate(const T* original, Args&&... args) requires std::is_base_of_v<Component, T> {
    if (!original) return nullptr;
    CopyContext ctx;
    GameObject* copy = Instantiate(original->GameObject(), std::forward<Args>(args)...);
    if (!copy) return nullptr;
    // Find the component at the same place in the copy.
    const auto& src = original->GameObject()->Components();
    for (std::size_t i = 0; i < src.size(); ++i)
        if (src[i].get() == original && i < copy->Components().size())
            return dynamic_cast<T*>(copy->Components()[i].get());
    return copy->GetComponent<T>();
}

// --- engine use only ---
/// A detached copy of `original`'s tree (no scene, no creation steps), every object and component mapped in `ctx`.
/// `asTemplate` keeps the copy dormant.
std::shared_ptr<GameObject> CloneTree(const GameObject& original, CopyContext& ctx, bool asTemplate);

} // namespace engine
