#pragma once
/// The player's name tag; the player host supplies "YOU" and the device country's flag.

#include "gameplay/tags/HostInfoBehaviour.h"

class PlayerInfoBehaviourBase : public HostInfoBehaviour {
public:
    /// Abstract: the player's figure carries `PlayerInfoBehaviour`.
    ~PlayerInfoBehaviourBase() override = 0;
};
