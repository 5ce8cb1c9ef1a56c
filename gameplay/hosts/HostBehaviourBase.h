#pragma once
/// A contestant of the arena and race modes: a humanoid character that stands in the host registry.
///
/// Stand-in: only what the stage, the figures and the game camera use (the start hook and the player test); the
/// names, flags, name tags and scores arrive with the hosts and the player.

#include "gameplay/characters/CharacterBehaviour.h"

class HostBehaviourBase : public CharacterBehaviour {
public:
    /// Abstract: hosts carry `HostBehaviour` or `PlayerBehaviour`.
    ~HostBehaviourBase() override = 0;

    /// Play started (the stage calls it for every registered host). The name tag it shows arrives with the tags.
    virtual void OnStart() {}
    /// This host is the player.
    bool IsPlayer() const;
};
