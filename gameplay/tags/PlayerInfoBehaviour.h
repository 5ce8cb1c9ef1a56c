#pragma once
/// The name tag the player's figure carries; adds nothing.

#include "gameplay/tags/PlayerInfoBehaviourBase.h"

class PlayerInfoBehaviour : public PlayerInfoBehaviourBase {};
