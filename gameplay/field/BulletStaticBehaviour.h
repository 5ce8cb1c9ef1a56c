#pragma once
/// Weapon and balance records that stage content can carry. No code of the game reads them; they are part of the
/// data model and of the values stored in scenes.

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ControllerAsset.h"
#include "engine/render/Sprite.h"
#include "framework/shell/TransformBehaviour.h"

class BulletStaticBehaviour;

/// One weapon's or bullet's settings.
class tagBulletStatic {
public:
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::render::ControllerAsset> animatorcontroller;
    engine::Ref<engine::render::Sprite> sprite;
    float fFireDelay = 0.15f;
    float fDamage = 1.0f;
    float fDamageActionWeight = 1.0f;
    bool isAutomatic = true;
    std::int32_t automaticFires = 0;
    float automaticDelay = 0.0f;
    std::int32_t nPrice = 100;
    bool HitAndKnockdown = false;
    bool allowUpgradeBonus = true;
    engine::Ref<engine::audio::AudioClip> fire_audioclip;
    std::int32_t nOrder = 0;
    bool isSniper = false;

    /// The text form of `model`; empty (logged) when there is no model.
    std::string ToString() const;
};

/// A weapon's share in a balance table.
class tagBulletBallance {
public:
    bool enable = true;
    engine::Ref<BulletStaticBehaviour> bulletstaticbehaviour;
    std::int32_t nCount = 0;
    float fRate = 1.0f;

    /// The behaviour's text form (empty when missing), then " (", the count, ", ", the rate and ")".
    std::string ToString() const;
    /// The referenced behaviour's record, or none without a behaviour.
    tagBulletStatic* GetBulletStatic() const;
};

SCOPESHOT_RECORD_TYPE(tagBulletStatic)
SCOPESHOT_RECORD_TYPE(tagBulletBallance)

/// Carries one weapon record with its defaults.
class BulletStaticBehaviour : public TransformBehaviour {
public:
    tagBulletStatic bulletstatic;
};
