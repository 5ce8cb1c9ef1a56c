/*
 * Records a home position in `Start` and measures the distance from it in each `Update`.
 */
#include "framework/lifetime/ResetPosition.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

void ResetPosition::Start() { vHome = Transform()->Position(); }

void ResetPosition::Update() {
    engine::Transform* own = Transform();
    // The limit itself counts: with 5, a distance of exactly 5 resets.
    if (engine::Vector3::Distance(vHome, own->Position()) >= distanceToReset) own->SetPosition(vHome);
}

SCOPESHOT_COMPONENT(ResetPosition, engine::Component) {
    type.Field("distanceToReset", &ResetPosition::distanceToReset);
    type.Field("vHome", &ResetPosition::vHome);
}
