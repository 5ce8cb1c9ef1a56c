/*
 * Copies the main camera's orientation to the object after the frame's updates, finding the shared
 * camera transform again when it is missing.
 */
#include "studio/units/Billboard.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Ardentix::Standard {

void Billboard::FindCamera() {
    if (mainCamera) return;
    if (engine::render::Camera* camera = engine::render::Camera::Main()) mainCamera = camera->Transform();
}

void Billboard::Awake() {
    trans = Transform();
    FindCamera();
}

void Billboard::LateUpdate() {
    FindCamera();
    engine::Transform* camera = mainCamera.Get();
    engine::Transform* own = trans.Get();
    if (!camera || !own) return;
    const engine::Vector3 toObject = own->Position() - camera->Position();
    // The length test avoids dividing by almost zero. The result is only stored; the turn below
    // does not use it.
    direction = toObject.Magnitude() > 0.00001f ? toObject.Normalized() : engine::Vector3::Zero();
    // Aiming along the camera's forward axis keeps billboards parallel to each other, wherever
    // they stand on screen.
    own->LookAt(own->Position() + camera->Forward(), camera->Up());
}

SCOPESHOT_COMPONENT(Billboard, engine::Component) {}

} // namespace Ardentix::Standard
