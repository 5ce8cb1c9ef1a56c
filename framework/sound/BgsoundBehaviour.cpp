/*
 * Registers the wrapper under `SoundBehaviour`, which supplies `Play` and `Pause`.
 */
#include "framework/sound/BgsoundBehaviour.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(BgsoundBehaviour, SoundBehaviour) {}
