#pragma once
/// A scene object: name, tag (free text, "Untagged"), layer 0-31, own active flag, its scene, a transform (always the
/// first component) and ordered components. Children are owned through the transform hierarchy; root objects by their
/// scene (or by the asset store for templates, which are dormant: never created, stepped or found).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class Transform;
class ComponentType;

class GameObject final : public Object {
public:
    /// Active, at the top level of the active scene. `rect` makes its transform a `RectTransform`.
    static GameObject* Create(std::string_view name = "GameObject", bool rect = false);
    ~GameObject() override;

    std::string TypeName() const override { return "GameObject"; }

    // --- active state ---
    void SetActive(bool active);
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }

    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string_view tag) { m_tag = tag; }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    engine::Scene Scene() const;
    bool IsPendingDestroy() const { return m_pendingDestroy; }
    /// A dormant template tree (owned by the asset store).
    bool IsTemplate() const { return m_isTemplate; }

    engine::Transform* Transform() const { return m_transform; }

    // --- components ---
    template <class T>
    T* AddComponent() { return static_cast<T*>(AddComponent(ComponentTypeOf<T>())); }
    /// Appended; creation step at once if active in the hierarchy. None (logged) for a second transform, body,
    /// camera, canvas, controller or listener, or for an abstract type.
    Component* AddComponent(const ComponentType& type);
    const std::vector<std::shared_ptr<Component>>& Components() const { return m_components; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    bool TryGetComponent(T*& out) const { out = GetComponent<T>(); return out != nullptr; }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    /// Visits this object and its descendants in pre-order; `includeInactive` false skips inactive descendants.
    template <class Fn>
    void VisitSubtree(bool includeInactive, Fn&& fn) const;

    // --- engine use only ---
    struct Internal;
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return m_children; }
    GameObject* ParentObject() const { return m_parent; }
    static std::shared_ptr<GameObject> MakeDetached(std::string_view name, bool rect);
    void SetPendingDestroyRaw(bool v) { m_pendingDestroy = v; }
    void SetTemplateRaw(bool v) { m_isTemplate = v; }
    void SetActiveSelfRaw(bool v) { m_activeSelf = v; }
    void SetActiveInHierarchyRaw(bool v) { m_activeInHierarchy = v; }
    void SetSceneIdRaw(int id) { m_sceneId = id; }
    int SceneId() const { return m_sceneId; }
    std::vector<std::shared_ptr<Component>>& MutableComponents() { return m_components; }
    std::vector<std::shared_ptr<GameObject>>& MutableChildren() { return m_children; }
    void SetParentRaw(GameObject* parent) { m_parent = parent; }
    void SetTransformRaw(engine::Transform* t) { m_transform = t; }

private:
    template <class T>
    static const ComponentType& ComponentTypeOf();

    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_pendingDestroy = false;
    bool m_isTemplate = false;
    int m_sceneId = 0;
    engine::Transform* m_transform = nullptr;
    GameObject* m_parent = nullptr;
    std::vector<std::shared_ptr<Component>> m_components;
    std::vector<std::shared_ptr<GameObject>> m_children;
};

// ---------------------------------------------------------------------------------------------------------------
// Lookups: enabled flags never filter; subclasses match; depth-first pre-order, siblings in order. The starting
// object is always searched, even when inactive.

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->Life().destroyed) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->Life().destroyed) out.push_back(t);
    return out;
}

template <class Fn>
void GameObject::VisitSubtree(bool includeInactive, Fn&& fn) const {
    fn(const_cast<GameObject*>(this));
    for (const auto& child : m_children)
        if (includeInactive || child->ActiveInHierarchy() || (m_isTemplate && child->ActiveSelf()))
            child->VisitSubtree(includeInactive, fn);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    // A plain recursive search that stops at the first hit.
    struct Search {
        static T* Run(const GameObject* g, bool inc, bool isRoot) {
            if (!isRoot && !inc && !g->ActiveInHierarchy() && !(g->IsTemplate() && g->ActiveSelf())) return nullptr;
            if (T* t = g->GetComponent<T>()) return t;
            for (const auto& child : g->Children())
                if (T* t = Run(child.get(), inc, false)) return t;
            return nullptr;
        }
    };
    found = Search::Run(this, includeInactive, true);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitSubtree(includeInactive, [&](GameObject* g) {
        for (T* t : g->GetComponents<T>()) out.push_back(t);
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* g = this; g; g = g->m_parent) {
        if (g != this && !includeInactive && !g->ActiveInHierarchy() && !g->IsTemplate()) continue;
        if (T* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const GameObject* g = this; g; g = g->m_parent) {
        if (g != this && !includeInactive && !g->ActiveInHierarchy() && !g->IsTemplate()) continue;
        for (T* t : g->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

template <class T>
T* Component::GetComponent() const { return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr; }

} // namespace engine

#include "engine/core/ComponentType.h"

template <class T>
const engine::ComponentType& engine::GameObject::ComponentTypeOf() { return engine::ComponentType::Of<T>(); }
