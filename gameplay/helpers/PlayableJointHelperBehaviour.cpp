#include "gameplay/helpers/PlayableJointHelperBehaviour.h"

#include "engine/core/ComponentType.h"
#include "framework/util/Utility.h"
#include "gameplay/helpers/DragCircleBehaviour.h"
#include "gameplay/ragdoll/JointBehaviour.h"

void PlayableJointHelperBehaviour::ON() { JointHelperBehaviourBase::ON(); }

void PlayableJointHelperBehaviour::OnMove(float /*stepTime*/) {
    // Deliberate: step 0 makes the pull use the fixed step time (at least 0.035 s) whatever the frame took.
    JointHelperBehaviourBase::OnMove(0.0f);
    DragCircleBehaviour* circle = DragCircleBehaviour::Get();
    JointBehaviour* part = m_target.Get();
    if (circle && part) circle->ON(Utility::WorldToScreen(part->GetPosition()));
}

void PlayableJointHelperBehaviour::OnRelease() {
    PlayableJointHelperBehaviourBase::OnRelease();
    if (DragCircleBehaviour* circle = DragCircleBehaviour::Get()) circle->OFF();
}

SCOPESHOT_COMPONENT(PlayableJointHelperBehaviour, PlayableJointHelperBehaviourBase) {}
