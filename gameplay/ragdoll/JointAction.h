#pragma once
/// On a drag handle: pulls the handle back to its rest place relative to the figure. The head and leg actions add
/// their own reaction to a drag.

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "framework/shell/TransformBehaviour.h"

class HumanoidBehaviour;
class JointHelperBehaviour;

class JointAction : public TransformBehaviour {
public:
    /// Abstract: handles carry the head or the leg action.
    ~JointAction() override = 0;

    /// The figure in the parent chain.
    engine::Ref<HumanoidBehaviour> m_humanoid;
    /// The handle on the same object.
    engine::Ref<JointHelperBehaviour> m_helper;
    /// The handle's rest offset from the figure, taken at its first frame.
    engine::Vector3 vOffset;
    /// How fast the handle returns to rest.
    float fRestoreWeight = 1.0f;

    /// The transform's initialisation, then the figure and the handle.
    void Awake() override;
    /// Takes the rest offset.
    void Start() override;
    /// Moves the handle toward its rest place.
    void Update() override;
    /// True when the action is active and enabled; the handle calls it at each drag step.
    virtual bool OnMove();

    /// Puts the handle at its rest place.
    void Reset();
    /// The handle's world position.
    engine::Vector3 GetJointPosition();

protected:
    /// The figure, or none.
    HumanoidBehaviour* Figure() const;
};
