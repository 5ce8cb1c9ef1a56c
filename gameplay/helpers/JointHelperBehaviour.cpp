/*
 * Holds a handle above the floor, finds its trailing component on demand and supplies the content
 * names of the handle kinds.
 */
#include "gameplay/helpers/JointHelperBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "gameplay/ragdoll/RagdollJointBehaviour.h"

const std::vector<std::pair<const char*, JointHelperType>>& engine::EnumNames<JointHelperType>::Table() {
    static const std::vector<std::pair<const char*, JointHelperType>> names = {
        {"NOTHING", JointHelperType::NOTHING}, {"HEAD", JointHelperType::HEAD}, {"END", JointHelperType::END}};
    return names;
}

void JointHelperBehaviour::Update() {
    engine::Transform* own = Transform();
    if (!own) return;
    engine::Vector3 p = own->Position();
    // Writes the position only when the handle is below the floor: a height of -0.2 becomes 0,
    // while x and z stay.
    if (p.y < 0.0f) own->SetPosition({p.x, 0.0f, p.z});
}

RagdollJointBehaviour* JointHelperBehaviour::Ragdoll() {
    // A found component is kept for later calls; when none is found, the next call searches again.
    if (!m_ragdoll) m_ragdoll = GetComponent<RagdollJointBehaviour>();
    return m_ragdoll.Get();
}

SCOPESHOT_COMPONENT(JointHelperBehaviour, JointHelperBehaviourBase) {
    type.Field("nHelper", &JointHelperBehaviour::nHelper);
    type.Field("allowRagdoll", &JointHelperBehaviour::allowRagdoll);
}
