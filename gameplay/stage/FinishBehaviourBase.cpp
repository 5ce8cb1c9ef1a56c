/*
 * Reports where the finish marker stands, falling back to the zero vector when it has no
 * transform.
 */
#include "gameplay/stage/FinishBehaviourBase.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

FinishBehaviourBase::~FinishBehaviourBase() = default;

engine::Vector3 FinishBehaviourBase::GetPosition() {
    engine::Transform* own = Transform();
    return own ? own->Position() : engine::Vector3();
}

SCOPESHOT_COMPONENT(FinishBehaviourBase, TransformBehaviour) {}
