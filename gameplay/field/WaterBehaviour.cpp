/*
 * Registers the water marker in a static reference when it awakes and reads its position, zero
 * without a transform.
 */
#include "gameplay/field/WaterBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

void WaterBehaviour::Awake() {
    instance = this;
    TransformBehaviour::Awake();
}

engine::Vector3 WaterBehaviour::GetPosition() {
    engine::Transform* own = Transform();
    return own ? own->Position() : engine::Vector3();
}

SCOPESHOT_COMPONENT(WaterBehaviour, TransformBehaviour) {}
