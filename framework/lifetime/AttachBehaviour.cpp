/*
 * Measures the offset once in `Start` and reapplies it in every `LateUpdate`. With no target at
 * start, `vOffset` keeps the value it already had.
 */
#include "framework/lifetime/AttachBehaviour.h"

#include "engine/core/ComponentType.h"

void AttachBehaviour::Start() {
    engine::Transform* own = Transform();
    if (target && own) vOffset = own->Position() - target->Position();
}

void AttachBehaviour::LateUpdate() {
    engine::Transform* own = Transform();
    if (target && own) own->SetLocalPosition(target->LocalPosition() + vOffset);
}

SCOPESHOT_COMPONENT(AttachBehaviour, TransformBehaviour) {
    type.Field("target", &AttachBehaviour::target);
    type.Field("vOffset", &AttachBehaviour::vOffset);
}
