/*
 * Reads the shield's position and facing from its transform on each call, with fixed fallbacks
 * when there is no transform.
 */
#include "gameplay/field/ShieldBehaviour.h"

#include "engine/core/ComponentType.h"

engine::Vector3 ShieldBehaviour::GetPosition() {
    engine::Transform* own = Transform();
    return own ? own->Position() : engine::Vector3();
}

engine::Vector3 ShieldBehaviour::Forward() {
    engine::Transform* own = Transform();
    return own ? own->Forward() : engine::Vector3::Forward();
}

SCOPESHOT_COMPONENT(ShieldBehaviour, TransformBehaviour) {}
