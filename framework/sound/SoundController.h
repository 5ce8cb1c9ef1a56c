#pragma once
/// The game's sound controller: the base's four named sounds plus "Shield" (a host's bounce). Placed in the main
/// interface scene with children of exactly these names carrying the sound components.

#include "engine/core/Ref.h"
#include "framework/sound/SoundControllerBase.h"

class SoundController : public SoundControllerBase {
public:
    inline static engine::Ref<SoundComponent> Shield;

    /// The first-frame step: the base's four sounds, then `Shield` from `FindSound` "Shield".
    void Start() override;
};
