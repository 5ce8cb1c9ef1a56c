/*
 * Shows the object through `Utility` and hides it directly. A queued hide ends in the same
 * `Inactive` as an event-bound one, and hiding an object already inactive does nothing.
 */
#include "framework/lifetime/TrailBehaviour.h"

#include "engine/core/ComponentType.h"
#include "framework/util/Utility.h"

void TrailBehaviour::Active() { Utility::Activate(GameObject()); }

void TrailBehaviour::Inactive() {
    engine::GameObject* own = GameObject();
    if (own && own->ActiveSelf()) own->SetActive(false);
}

void TrailBehaviour::funcInactive(engine::BoxPtr, engine::BoxPtr) { Inactive(); }

SCOPESHOT_COMPONENT(TrailBehaviour, TransformBehaviour) {
    type.Method("Active", &TrailBehaviour::Active);
    type.Method("Inactive", &TrailBehaviour::Inactive);
}
