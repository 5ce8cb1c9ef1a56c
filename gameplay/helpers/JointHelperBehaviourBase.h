#pragma once
/// A drag handle bound to one body part of a figure. Grabbing it takes the figure off gravity and makes its other
/// handles trail their parts; each pull step draws the figure toward the handle with a strength that fades with the
/// sideways stretch; the pull ends when released, faded out, or stretched 3 units or more to the side.

#include "engine/core/Ref.h"
#include "gameplay/helpers/HelperBehaviour.h"

class HumanoidBehaviour;
class JointBehaviour;
class JointAction;
class tagTouch;

class JointHelperBehaviourBase : public HelperBehaviour {
public:
    /// Abstract: handles carry `JointHelperBehaviour` or the playable handle.
    ~JointHelperBehaviourBase() override = 0;

    /// The figure in the handle's parent chain.
    engine::Ref<HumanoidBehaviour> m_humanoid;
    /// The body part this handle is bound to (set on the component).
    engine::Ref<JointBehaviour> m_target;
    /// The action on the handle's object or above it.
    engine::Ref<JointAction> m_action;
    /// The pull strength: 1 when grabbed, fading during the pull, 0 when released.
    float fPush = 0.0f;
    /// A factor on the pull (set on the component).
    float fWeight = 1.0f;

    /// The transform's initialisation, the figure and the action, then the handle moves onto its part and registers.
    void Awake() override;
    /// Detaches the handle so that it moves freely in the world.
    void Start() override;
    /// On, with its action.
    void ON() override;
    /// Off, with its action.
    void OFF() override;

    /// Grabs the handle: the figure off gravity, its other handles trailing, full strength. The record is not used.
    virtual void OnPush(tagTouch* touch);
    /// One pull step of `stepTime` seconds (0 or less: the fixed step); releases instead when the strength is gone
    /// or the handle is 3 units or more to the side of the figure.
    virtual void OnMove(float stepTime);
    /// Lets go: gravity back, strength 0, every handle of the figure back to rest.
    virtual void OnRelease();
    /// The strength is above 0.
    virtual bool IsPush();

    /// `m_target`.
    JointBehaviour* Target() const;
    /// Puts the action's handle at its rest place, when there is an action.
    void Reset();
};
