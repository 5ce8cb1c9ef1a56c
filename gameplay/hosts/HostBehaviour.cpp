#include "gameplay/hosts/HostBehaviour.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "gameplay/stage/StageBehaviour.h"

void HostBehaviour::Start() {
    HostBehaviourBase::Start();
    m_hosts.emplace_back(this);
}

void HostBehaviour::OnDestroy() {
    HostBehaviourBase::OnDestroy();
    std::erase_if(m_hosts, [this](const engine::Ref<HostBehaviour>& h) { return h.Raw() == this; });
}

void HostBehaviour::Update() {
    StageBehaviour* stage = StageBehaviour::Get();
    engine::Transform* own = Transform();
    if (!stage || !stage->IsComplete() || !own) return;
    engine::Vector3 p = own->Position();
    // Deliberate: a constant-speed fall, not an acceleration.
    if (p.y > 0.0f) {
        p += engine::physics::Physics::Gravity() * engine::Time::DeltaTime();
        own->SetPosition(p);
    }
    if (p.y < 0.0f) {
        own->SetPosition({p.x, 0.0f, p.z});
        if (engine::physics::RigidBody* body = GetRigidbody()) body->SetUseGravity(false);
    }
}

SCOPESHOT_COMPONENT(HostBehaviour, HostBehaviourBase) {}
