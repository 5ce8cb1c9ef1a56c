#pragma once
/// The player's host.
///
/// Stand-in: adds nothing yet; the name "YOU" and the device's flag arrive with the hosts and the player.

#include "gameplay/hosts/HostBehaviour.h"

class PlayerBehaviourBase : public HostBehaviour {
public:
    /// Abstract: the player's figure carries `PlayerBehaviour`.
    ~PlayerBehaviourBase() override = 0;
};
