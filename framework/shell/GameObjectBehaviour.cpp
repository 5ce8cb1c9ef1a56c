/*
 * Fills the scene object cache on first need, from the creation step or from the accessor.
 */
#include "framework/shell/GameObjectBehaviour.h"

#include "engine/core/ComponentType.h"

GameObjectBehaviour::~GameObjectBehaviour() = default;

void GameObjectBehaviour::Awake() {
    // Qualified on purpose: the unqualified name is this class's accessor, which would call
    // `Awake` again without end while the cache is empty.
    if (!m_gameObject) m_gameObject = engine::Component::GameObject();
}

engine::GameObject* GameObjectBehaviour::GameObject() {
    if (!m_gameObject) Awake();
    return m_gameObject.Get();
}

SCOPESHOT_COMPONENT(GameObjectBehaviour, engine::Component) {}
