/*
 * Overrides the host lookup, so the marker asks for the live player on each update.
 */
#include "interface/trackmap/TrackMapPlayerBehaviour.h"

#include "engine/core/ComponentType.h"
#include "gameplay/hosts/PlayerBehaviour.h"

HostBehaviour* TrackMapPlayerBehaviour::GetHost() { return PlayerBehaviour::Get(); }

SCOPESHOT_COMPONENT(TrackMapPlayerBehaviour, TrackMapHostBehaviour) { type.RequiresRect(); }
