/*
 * Keeps one wallet view reachable through a shared instance and supplies the world position that
 * coin bursts aim at. OFF deactivates the object but leaves the instance set, so a hidden wallet
 * can still be a target and ON brings it back instead of loading another.
 */
#include "interface/wallet/Wallet.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/util/Utility.h"

void Wallet::ON() {
    if (Wallet* wallet = instance.Get()) {
        Utility::Activate(wallet->GameObject());
        wallet->Fore();
        return;
    }
    InterfaceLoader::Open("Wallet");
}

void Wallet::OFF() {
    if (Wallet* wallet = instance.Get())
        if (engine::GameObject* own = wallet->GameObject()) own->SetActive(false);
}

engine::Vector3 Wallet::GetPosition() {
    engine::GameObject* own = GameObject();
    return own ? own->Transform()->Position() : engine::Vector3(0.0f, 0.0f, 0.0f);
}

void Wallet::Awake() {
    instance = this;
    ViewBehaviour::Awake();
}

void Wallet::OnDestroy() {
    ViewBehaviour::OnDestroy();
    // A wallet that registered itself later keeps its place.
    if (instance.Raw() == this) instance = nullptr;
}

SCOPESHOT_COMPONENT(Wallet, ViewBehaviour) {
    type.Static("ON", &Wallet::ON);
    type.Static("OFF", &Wallet::OFF);
}
