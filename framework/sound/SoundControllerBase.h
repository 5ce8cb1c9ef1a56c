#pragma once
/// Collects the scene's named sounds into static fields for the gameplay and interface code: the `SoundComponent`
/// on (or below) the direct children "Button", "Coin", "Reload" and "Shoot" of its object. The fields are set in the
/// first-frame step and keep their values until another controller runs that step; they are not cleared when the
/// controller goes (a destroyed component reads as missing). A sound that was not found plays nothing.

#include <string_view>

#include "engine/core/Ref.h"
#include "framework/shell/TransformBehaviour.h"
#include "framework/sound/SoundComponent.h"

class SoundControllerBase : public TransformBehaviour {
public:
    inline static engine::Ref<SoundComponent> Button;
    inline static engine::Ref<SoundComponent> Coin;
    inline static engine::Ref<SoundComponent> Reload;
    inline static engine::Ref<SoundComponent> Shoot;

    /// The first-frame step: the four fields from `FindSound` of their names.
    void Start() override;

    /// The first `SoundComponent` on the direct child of exactly that name or below it; none when no direct child
    /// has the name (deeper objects of that name do not count).
    SoundComponent* FindSound(std::string_view name);
};
