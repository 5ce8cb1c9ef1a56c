/*
 * Builds scene objects, hands them to the world and adds components under the rules each component
 * type declares. An object is assembled detached, with its transform in the first component slot,
 * and only then placed in a scene and refreshed. Templates take the same calls but skip the
 * world's activation and creation steps.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

std::shared_ptr<GameObject> GameObject::MakeDetached(std::string_view name, bool rect) {
    auto object = std::make_shared<GameObject>();
    object->SetName(name);
    std::shared_ptr<Component> transform;
    if (rect) {
        if (const ComponentType* rectType = ComponentType::Find("RectTransform")) transform = rectType->Create();
    }
    // Reached for a plain object, and also when the rectangle type is not registered or yields
    // nothing, so an object always gets a transform. `m_components` owns it; `m_transform` is a
    // raw shortcut to the first slot and must change together with it.
    if (!transform) transform = std::make_shared<engine::Transform>();
    transform->AttachTo(object.get());
    object->m_transform = static_cast<engine::Transform*>(transform.get());
    object->m_components.push_back(std::move(transform));
    return object;
}

GameObject* GameObject::Create(std::string_view name, bool rect) {
    auto object = MakeDetached(name, rect);
    World& world = World::Get();
    // Taken before the move, which leaves `object` empty.
    GameObject* raw = object.get();
    world.AddRoot(world.SceneForNewObjects(), std::move(object));
    world.RefreshActive(*raw);
    return raw;
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // A template only stores the flag, since it takes no part in the world's active state.
    if (!m_isTemplate) World::Get().RefreshActive(*this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("A layer must be between 0 and 31 (" + Name() + ")");
        return;
    }
    m_layer = layer;
}

Scene GameObject::Scene() const { return m_isTemplate ? engine::Scene() : engine::Scene(m_sceneId); }

static bool IsSingleClash(const GameObject& object, const ComponentType& type) {
    const SingleRule rule = type.InheritedSingle();
    if (rule == SingleRule::None) return false;
    // Compares rules, not types, so two different types sharing a rule clash. Components already
    // marked destroyed do not count, which lets a replacement be added.
    for (const auto& c : object.Components())
        if (!c->Life().destroyed && c->Type().InheritedSingle() == rule) return true;
    return false;
}

Component* GameObject::AddComponent(const ComponentType& type) {
    if (type.IsAbstract()) {
        Log::Warning("Cannot add the abstract component type " + type.Name() + " to " + Name());
        return nullptr;
    }
    if (type.InheritedSingle() == SingleRule::Transform) {
        Log::Warning("Cannot add a second transform to " + Name());
        return nullptr;
    }
    if (IsSingleClash(*this, type)) {
        Log::Warning("Cannot add a second " + type.Name() + " to " + Name() + ": one is already there");
        return nullptr;
    }
    // Runs after all refusals, so a rejected component never alters the transform.
    if (type.InheritedRequiresRect() && !m_transform->Type().InheritedRequiresRect()) {
        // An interface component turns a plain transform into a rectangle, keeping the local pose.
        if (const ComponentType* rectType = ComponentType::Find("RectTransform")) {
            std::shared_ptr<Component> rect = rectType->Create();
            auto* t = static_cast<engine::Transform*>(rect.get());
            rect->AttachTo(this);
            t->SetLocalPosition(m_transform->LocalPosition());
            t->SetLocalRotation(m_transform->LocalRotation());
            t->SetLocalScale(m_transform->LocalScale());
            // Holds the old transform alive after its slot is overwritten, because the steps below
            // still use it.
            std::shared_ptr<Component> old = m_components.front();
            m_components.front() = rect;
            m_transform = t;
            if (old->Life().awoken) {
                old->Life().destroyed = true;
                old->MarkGone();
                World::Get().ForgetComponent(*old);  // it is freed when `old` goes, below
            }
            if (m_activeInHierarchy && !m_isTemplate) World::Get().CreateComponent(*rect);
            t->OnParentChanged();
            // The children's parent transform is now a different object, so they are told as well.
            for (auto& child : m_children) child->Transform()->OnParentChanged();
        }
    }
    std::shared_ptr<Component> component = type.Create();
    component->AttachTo(this);
    component->SetCachedType(&type);
    m_components.push_back(component);
    // The component is already in the list, so its creation step can find it through lookups. On
    // an inactive object or a template that step is not run here.
    if (m_activeInHierarchy && !m_isTemplate) World::Get().CreateComponent(*component);
    return component.get();
}

} // namespace engine
