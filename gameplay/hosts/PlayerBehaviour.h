#pragma once
/// The live player.
///
/// Stand-in: the singleton only; aiming, firing and landing arrive with the hosts and the player.

#include "engine/core/Ref.h"
#include "gameplay/hosts/PlayerBehaviourBase.h"

class PlayerBehaviour : public PlayerBehaviourBase {
public:
    /// The live player, or none.
    static PlayerBehaviour* Get() { return instance.Get(); }

    /// Registers the player first, then the host's initialisation.
    void Awake() override;
    /// Clears the instance when it is this player, then the host's destruction.
    void OnDestroy() override;

private:
    inline static engine::Ref<PlayerBehaviour> instance;
};
