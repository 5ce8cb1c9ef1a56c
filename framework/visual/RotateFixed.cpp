/*
 * Stores the rotation in Start and reapplies it in LateUpdate, after the frame's Update calls may
 * have turned the parent.
 */
#include "framework/visual/RotateFixed.h"

#include "engine/core/ComponentType.h"

void RotateFixed::Start() {
    if (engine::Transform* own = Transform()) qRotation = own->Rotation();
}

void RotateFixed::LateUpdate() {
    if (engine::Transform* own = Transform()) own->SetRotation(qRotation);
}

SCOPESHOT_COMPONENT(RotateFixed, TransformBehaviour) {}
