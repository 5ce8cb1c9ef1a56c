/*
 * Turns the object a little each frame, multiplying on the right so that the step follows the
 * object's own axes; 90 degrees a second over 0.02 s adds 1.8.
 */
#include "framework/visual/Rotation.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"

void Rotation::Update() {
    if (engine::Transform* own = Transform())
        own->SetLocalRotation(own->LocalRotation() * engine::Quaternion::Euler(vRotation * engine::Time::DeltaTime()));
}

SCOPESHOT_COMPONENT(Rotation, TransformBehaviour) { type.Field("vRotation", &Rotation::vRotation); }
