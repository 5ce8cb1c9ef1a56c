/*
 * Copies a world pose and later tests a live transform against it.
 */
#include "framework/lifetime/tagTransformState.h"

tagTransformState::tagTransformState(const engine::Transform* transform) { Save(transform); }

void tagTransformState::Save(const engine::Transform* transform) {
    if (!transform) return;
    vPosition = transform->Position();
    qRotation = transform->Rotation();
}

bool tagTransformState::IsSame(const engine::Transform* transform) const {
    if (!transform) return false;
    // Compares squared lengths: an offset of 0.00002 gives 4e-10 and differs. A never-saved zero
    // rotation gives dot 0, so it matches nothing.
    return (vPosition - transform->Position()).SqrMagnitude() < 9.9999994e-11f &&
           engine::Quaternion::Dot(qRotation, transform->Rotation()) > 0.999999f;
}
