/*
 * Scales the velocity by frame time, so 2 units per second over 0.02 seconds moves 0.04 units.
 */
#include "framework/motion/MoveBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"

void MoveBehaviour::Update() {
    if (engine::Transform* own = Transform()) own->SetPosition(own->Position() + vTranslate * engine::Time::DeltaTime());
}

SCOPESHOT_COMPONENT(MoveBehaviour, TransformBehaviour) { type.Field("vTranslate", &MoveBehaviour::vTranslate); }
