/*
 * Reads a handle's world position from its transform, or zero without one, and registers the
 * component.
 */
#include "gameplay/helpers/HelperBehaviourBase.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

engine::Vector3 HelperBehaviourBase::GetPosition() {
    engine::Transform* own = Transform();
    return own ? own->Position() : engine::Vector3();
}

SCOPESHOT_COMPONENT(HelperBehaviourBase, TransformBehaviour) {}
