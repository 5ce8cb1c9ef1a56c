/*
 * Replaces a host's random identity with a fixed one, bypassing the draws and stored strings of
 * HostBehaviourBase.
 */
#include "gameplay/hosts/PlayerBehaviourBase.h"

#include "engine/core/ComponentType.h"
#include "framework/util/PlatformUtility.h"
#include "studio/managers/DeviceManager.h"
#include "studio/managers/IoGameManager.h"

PlayerBehaviourBase::~PlayerBehaviourBase() = default;

std::string PlayerBehaviourBase::GetName() { return "YOU"; }

// Nothing is stored: the country is looked up on every call, and the editor branch avoids asking
// the device.
engine::render::Sprite* PlayerBehaviourBase::GetCountrySprite() {
    if (PlatformUtility::IsEditor()) return Ardentix::Standard::IoGameManager::GetCountryFlag("United States");
    return Ardentix::Standard::IoGameManager::GetCountryFlag(Ardentix::Standard::DeviceManager::GetCountryName());
}

SCOPESHOT_COMPONENT(PlayerBehaviourBase, HostBehaviour) {}
