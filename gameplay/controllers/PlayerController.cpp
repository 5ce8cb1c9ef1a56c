#include "gameplay/controllers/PlayerController.h"

#include "engine/core/ComponentType.h"

void PlayerController::Awake() {
    instance = this;
    PlayerControllerBase::Awake();
}

void PlayerController::OnDestroy() {
    PlayerControllerBase::OnDestroy();
    if (instance.Raw() == this) instance = nullptr;
}

SCOPESHOT_COMPONENT(PlayerController, PlayerControllerBase) {}
