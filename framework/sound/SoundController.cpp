/*
 * Adds one more named sound to those the base collects.
 */
#include "framework/sound/SoundController.h"

#include "engine/core/ComponentType.h"

void SoundController::Start() {
    // This override replaces the base's step, so without this call the other four fields would not
    // be set.
    SoundControllerBase::Start();
    Shield = FindSound("Shield");
}

SCOPESHOT_COMPONENT(SoundController, SoundControllerBase) {}
