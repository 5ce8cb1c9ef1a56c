#pragma once
/// On a drag handle of a dragged figure: while another handle is held, this handle trails its body part with a
/// drift and shakes the part's parent limb. Once added it stays on the handle and is only enabled and disabled.

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "framework/shell/TransformBehaviour.h"

class JointHelperBehaviour;
class JointBehaviour;

class RagdollJointBehaviour : public TransformBehaviour {
public:
    /// The handle on the same object.
    engine::Ref<JointHelperBehaviour> m_helper;
    /// The bound part's position when last seen moving.
    engine::Vector3 vLastJoint;
    /// Accumulated drift added to the trailing motion.
    engine::Vector3 vVelocity;
    /// Strength of the limb shake, 0 to 1.
    float fShake = 0.0f;

    /// The transform's initialisation, then the handle on the same object.
    void Awake() override;
    /// Puts the handle on its part and switches the handle (and its action) off.
    void OnEnable() override;
    /// Trails the handle after its part.
    void Update() override;
    /// Shakes the part's parent while the shake lasts.
    void LateUpdate() override;

    /// Enables the component.
    void ON() { SetEnabled(true); }
    /// Disables the component.
    void OFF() { SetEnabled(false); }

private:
    JointBehaviour* Part() const;
};
