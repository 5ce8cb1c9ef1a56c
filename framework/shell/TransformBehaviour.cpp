/*
 * Adds the transform to the scene object cache, filled by the creation step or by the first read.
 */
#include "framework/shell/TransformBehaviour.h"

#include "engine/core/ComponentType.h"

void TransformBehaviour::Awake() {
    if (m_transform) return;
    GameObjectBehaviour::Awake();
    m_transform = engine::Component::Transform();
}

engine::Transform* TransformBehaviour::Transform() {
    if (!m_transform) Awake();
    return m_transform.Get();
}

SCOPESHOT_COMPONENT(TransformBehaviour, GameObjectBehaviour) {}
