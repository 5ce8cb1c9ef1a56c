#pragma once
/// A drag handle bound to one body part of a figure.
///
/// Stand-in: the binding to the part and the switches the figure uses; the pull of a held handle arrives with the
/// joint helpers and dragging.

#include "engine/core/Ref.h"
#include "gameplay/helpers/HelperBehaviour.h"

class HumanoidBehaviour;
class JointBehaviour;
class JointAction;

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
    /// The pull strength: 1 when grabbed, 0 when released.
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
};
