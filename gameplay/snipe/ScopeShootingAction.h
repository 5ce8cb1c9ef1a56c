#pragma once
/// The recoil: kicks the scope rig 1 degree up and back over 0.35 s. Enabled only while a recoil plays. It sits on a
/// child of the dragged rig, so a recoil never overwrites a drag.

#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "framework/shell/TransformBehaviour.h"

class ScopeShootingAction : public TransformBehaviour {
public:
    /// The local rotation when the recoil started.
    engine::Quaternion qFrom = engine::Quaternion::Identity();
    /// The full recoil: the start pitched 1 degree up.
    engine::Quaternion qTo = engine::Quaternion::Identity();
    /// Progress 0 to 1.
    float fTime = 0.0f;

    /// The live recoil, or none.
    static ScopeShootingAction* Get() { return instance.Get(); }

    /// Registers the recoil, the transform's initialisation, then disables itself.
    void Awake() override;
    /// Clears the instance when it is this one.
    void OnDestroy() override;
    /// Advances the recoil; at the end the rotation is exactly `qFrom` again and the component disables itself.
    void Update() override;

    /// Starts (or restarts, from the current rotation) a recoil.
    void ON();
    /// The blend at progress `time`: full recoil at 0.25, rest at 1.
    engine::Quaternion Evaluate(float time) const;

private:
    inline static engine::Ref<ScopeShootingAction> instance;
};
