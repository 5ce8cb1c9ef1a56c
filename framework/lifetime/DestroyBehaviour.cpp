/*
 * Settles the delay in `Awake`, then uses it up frame by frame in `Update`.
 */
#include "framework/lifetime/DestroyBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "framework/util/Utility.h"

void DestroyBehaviour::Awake() {
    if (delay > 0.0f) return;
    // With no particle system found the delay stays at 0 or less, so the first `Update` destroys
    // the object.
    if (engine::GameObject* own = GameObject())
        if (auto* particles = own->GetComponentInChildren<engine::render::ParticleSystem>()) delay = particles->Duration();
}

void DestroyBehaviour::Update() {
    delay -= engine::Time::DeltaTime();
    if (delay <= 0.0f) Utility::Destroy(GameObject());
}

SCOPESHOT_COMPONENT(DestroyBehaviour, engine::Component) { type.Field("delay", &DestroyBehaviour::delay); }
