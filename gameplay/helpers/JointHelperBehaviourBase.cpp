#include "gameplay/helpers/JointHelperBehaviourBase.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/helpers/JointHelperBehaviour.h"
#include "gameplay/ragdoll/HumanoidBehaviour.h"
#include "gameplay/ragdoll/JointAction.h"
#include "gameplay/ragdoll/JointBehaviour.h"

JointHelperBehaviourBase::~JointHelperBehaviourBase() = default;

void JointHelperBehaviourBase::Awake() {
    TransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    m_humanoid = own->GetComponentInParent<HumanoidBehaviour>();
    m_action = own->GetComponentInParent<JointAction>();
    if (JointBehaviour* part = m_target.Get()) {
        own->Transform()->SetPosition(part->GetPosition());
        part->Register(dynamic_cast<JointHelperBehaviour*>(this));
    }
}

void JointHelperBehaviourBase::Start() {
    if (engine::Transform* own = Transform()) own->SetParent(nullptr, true);
}

void JointHelperBehaviourBase::ON() {
    HelperBehaviour::ON();
    if (JointAction* action = m_action.Get()) action->SetEnabled(true);
}

void JointHelperBehaviourBase::OFF() {
    HelperBehaviour::OFF();
    if (JointAction* action = m_action.Get()) action->SetEnabled(false);
}

SCOPESHOT_COMPONENT(JointHelperBehaviourBase, HelperBehaviour) {
    type.Field("m_target", &JointHelperBehaviourBase::m_target);
    type.Field("fWeight", &JointHelperBehaviourBase::fWeight);
}
