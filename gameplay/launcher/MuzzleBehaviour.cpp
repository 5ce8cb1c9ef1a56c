/*
 * Reads the muzzle's place from its transform and registers the component type without fields.
 */
#include "gameplay/launcher/MuzzleBehaviour.h"

#include "engine/core/ComponentType.h"

engine::Vector3 MuzzleBehaviour::GetPosition() {
    engine::Transform* own = Transform();
    return own ? own->Position() : engine::Vector3();
}

SCOPESHOT_COMPONENT(MuzzleBehaviour, TransformBehaviour) {}
