#pragma once
/// The player's marker on the track map: it always follows the player, whatever host it was given.

#include "interface/trackmap/TrackMapHostBehaviour.h"

class TrackMapPlayerBehaviour : public TrackMapHostBehaviour {
public:
    /// The live player, or none.
    HostBehaviour* GetHost() override;
};
