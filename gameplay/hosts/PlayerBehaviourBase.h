#pragma once
/// The player's host: always named "YOU", under the flag of the device's country.

#include "gameplay/hosts/HostBehaviour.h"

class PlayerBehaviourBase : public HostBehaviour {
public:
    /// Abstract: the player's figure carries `PlayerBehaviour`.
    ~PlayerBehaviourBase() override = 0;

    /// "YOU".
    std::string GetName() override;
    /// The flag of the device's country ("United States" in the editor); none when no flag is found.
    engine::render::Sprite* GetCountrySprite() override;
};
