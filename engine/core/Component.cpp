/*
 * Implements the parts of Component that depend on its owner, the world or the type registry.
 * Owner queries fall back to null, empty or false without a game object, and the registry entry is
 * looked up once and cached.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

engine::Transform* Component::Transform() const { return m_gameObject ? m_gameObject->Transform() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (!HasEnabledFlag() || m_enabled == enabled) return;
    m_enabled = enabled;
    World::Get().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_gameObject && m_gameObject->ActiveInHierarchy() && !m_life.destroyed;
}

const ComponentType& Component::Type() const {
    // Not for use in constructors: there typeid sees only the base built so far, and that entry
    // would stay cached.
    if (!m_type) {
        // Most-derived registered type: search by dynamic type.
        const ComponentType* found = ComponentType::FindByTypeId(typeid(*this));
        m_type = found ? found : &ComponentType::Unregistered(typeid(*this));
    }
    return *m_type;
}

std::string Component::TypeName() const { return Type().Name(); }

std::string Component::Tag() const { return m_gameObject ? m_gameObject->Tag() : std::string(); }
bool Component::CompareTag(std::string_view tag) const { return m_gameObject && m_gameObject->CompareTag(tag); }

// Component named as its own base registers a null base, which ends every base walk.
SCOPESHOT_COMPONENT(Component, Component) {}

} // namespace engine
