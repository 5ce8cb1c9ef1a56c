#pragma once
/// Scene-wide lookups over the loaded scenes and the persistent scene: scene order, then pre-order; never templates.
/// Components not yet created are found too. "Active only" means active in the hierarchy.

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    World::Get().ForEachObject(includeInactive, [&](GameObject& g) {
        if (!found && !g.IsPendingDestroy()) found = g.GetComponent<T>();
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    World::Get().ForEachObject(includeInactive, [&](GameObject& g) {
        for (T* t : g.GetComponents<T>()) out.push_back(t);
    });
    return out;
}

/// The first active object with this exact name, or nullptr.
GameObject* FindGameObject(std::string_view name);
/// Every active object with this tag.
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
GameObject* FindGameObjectWithTag(std::string_view tag);

} // namespace engine
