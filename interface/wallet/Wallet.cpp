#include "interface/wallet/Wallet.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

void Wallet::OFF() {
    if (Wallet* wallet = instance.Get())
        if (engine::GameObject* own = wallet->GameObject()) own->SetActive(false);
}

void Wallet::Awake() {
    instance = this;
    ViewBehaviour::Awake();
}

void Wallet::OnDestroy() {
    ViewBehaviour::OnDestroy();
    if (instance.Raw() == this) instance = nullptr;
}

SCOPESHOT_COMPONENT(Wallet, ViewBehaviour) {}
