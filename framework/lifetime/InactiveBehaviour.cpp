/*
 * Settles the delay in `Awake`, then counts it down in `Update` and deactivates the object.
 */
#include "framework/lifetime/InactiveBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "framework/util/Utility.h"

void InactiveBehaviour::Awake() {
    if (delay > 0.0f) return;
    if (engine::GameObject* own = GameObject())
        if (auto* particles = own->GetComponentInChildren<engine::render::ParticleSystem>()) delay = particles->Duration();
}

void InactiveBehaviour::Update() {
    delay -= engine::Time::DeltaTime();
    // A delay of 0.05 with frames of 0.02 seconds reaches -0.01 on the third frame, which
    // deactivates the object.
    if (delay <= 0.0f) Utility::Deactivate(GameObject());
}

SCOPESHOT_COMPONENT(InactiveBehaviour, engine::Component) { type.Field("delay", &InactiveBehaviour::delay); }
