/*
 * Adds the field of view to the transform snapshot. Both methods replace a null transform by the
 * camera's own, so a null save and a null comparison look at the same transform.
 */
#include "framework/lifetime/tagCameraState.h"

void tagCameraState::Save(const engine::render::Camera* camera, const engine::Transform* transform) {
    if (!camera) return;
    if (!transform) transform = camera->Transform();
    tagTransformState::Save(transform);
    fFieldOfView = camera->FieldOfView();
}

bool tagCameraState::IsSame(const engine::render::Camera* camera, const engine::Transform* transform) const {
    if (!camera) return false;
    if (!transform) transform = camera->Transform();
    return fFieldOfView == camera->FieldOfView() && tagTransformState::IsSame(transform);
}
