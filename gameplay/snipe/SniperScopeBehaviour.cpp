/*
 * Shows and hides the scope overlay by activating its object, and keeps the opening time and the
 * fired latch that `SnipeController` reads to decide on a shot. `ON` must run for each new
 * opening, since it alone re-arms the latch.
 */
#include "gameplay/snipe/SniperScopeBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

SniperScopeBehaviour* SniperScopeBehaviour::Get() {
    // The overlay starts inactive, so it has not registered itself before its first opening.
    if (!instance) instance = engine::FindObjectOfType<SniperScopeBehaviour>(true);
    return instance.Get();
}

void SniperScopeBehaviour::Awake() {
    instance = this;
    RectTransformBehaviour::Awake();
}

void SniperScopeBehaviour::OnDestroy() {
    if (instance.Raw() == this) instance = nullptr;
}

void SniperScopeBehaviour::ON() {
    if (engine::GameObject* own = GameObject()) own->SetActive(true);
    fOpenTime = engine::Time::GameTime();
    isFired = false;
}

void SniperScopeBehaviour::OFF() {
    if (engine::GameObject* own = GameObject()) own->SetActive(false);
}

// Tests the object's own switch, so an inactive parent does not make the scope count as closed.
bool SniperScopeBehaviour::Is() {
    engine::GameObject* own = GameObject();
    return own && own->ActiveSelf();
}

SCOPESHOT_COMPONENT(SniperScopeBehaviour, RectTransformBehaviour) { type.RequiresRect(); }
