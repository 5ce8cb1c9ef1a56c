#pragma once
/// A scene singleton holding two game-wide tuning values. Nothing in the game reads them.

#include "engine/core/Ref.h"
#include "framework/shell/TransformBehaviour.h"

class SystemBehaviour : public TransformBehaviour {
public:
    /// The live instance, set at creation and cleared at destruction when it is still this one.
    inline static engine::Ref<SystemBehaviour> instance;

    float ScorePerDamage = 1.0f;
    float fFailedFastRewind = 500.0f;

    /// Sets `instance`.
    void Awake() override;
    /// Clears `instance` when it is still this one.
    void OnDestroy() override;

    /// `instance`.
    static SystemBehaviour* Get();
};
