/*
 * Walks are tracked by switching the component itself on and off. `ON` hands the agent a
 * destination and enables this component, `Update` then checks the remaining gap, and arrival
 * disables it again until the next `ON` or `Active`.
 */
#include "framework/settings/AgentBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

void AgentBehaviour::Awake() {
    TransformBehaviour::Awake();
    if (!m_agent)
        if (engine::GameObject* own = GameObject()) m_agent = own->GetComponent<engine::render::NavigationAgent>();
}

void AgentBehaviour::Start() {
    engine::Transform* own = Transform();
    if (!own) return;
    // Read before the detach below, which would otherwise leave only a null parent to remember.
    m_parent = own->Parent();
    own->SetParent(nullptr, true);
}

void AgentBehaviour::OnEnable() {
    // Until `Start` has stored a parent there is nothing to jump to, and the object stays where it
    // is.
    if (engine::Transform* parent = m_parent.Get())
        if (engine::Transform* own = Transform()) own->SetPosition(parent->Position());
}

void AgentBehaviour::Update() {
    engine::render::NavigationAgent* agent = m_agent.Get();
    engine::Transform* own = Transform();
    if (!agent || !own) return;
    // Straight-line gap, not path length: 0.005 counts as arrived, 0.02 does not.
    if (engine::Vector3::Distance(agent->Destination(), own->Position()) < 0.01f) {
        OnArrive();
        // Comes after the callback, so the component is still enabled while `OnArrive` runs.
        SetEnabled(false);
    }
}

engine::render::NavigationAgent* AgentBehaviour::Agent() { return m_agent.Get(); }

bool AgentBehaviour::Is() {
    engine::render::NavigationAgent* agent = m_agent.Get();
    return agent && agent->Enabled();
}

void AgentBehaviour::ON(const engine::Vector3& destination) {
    // Also guards the dereference below; a refused destination is dropped, not kept for later.
    if (!Is()) return;
    m_agent->SetDestination(destination);
    SetEnabled(true);
}

void AgentBehaviour::Speed(float value) {
    if (engine::render::NavigationAgent* agent = m_agent.Get()) agent->SetSpeed(value);
}

engine::Vector3 AgentBehaviour::GetPosition() {
    engine::Transform* own = Transform();
    return own ? own->Position() : engine::Vector3();
}

void AgentBehaviour::Active() {
    if (engine::render::NavigationAgent* agent = m_agent.Get()) agent->SetEnabled(true);
    SetEnabled(true);
}

void AgentBehaviour::funcActive(engine::BoxPtr, engine::BoxPtr) { Active(); }

void AgentBehaviour::Inactive() {
    if (engine::render::NavigationAgent* agent = m_agent.Get()) agent->SetEnabled(false);
    SetEnabled(false);
}

void AgentBehaviour::SetEnabled(bool enabled) {
    // The qualified call reaches the base setter; an unqualified one would call this method again
    // without end.
    if (Enabled() != enabled) engine::Component::SetEnabled(enabled);
}

SCOPESHOT_COMPONENT(AgentBehaviour, TransformBehaviour) {
    type.Method("Speed", &AgentBehaviour::Speed);
    type.Method("Active", &AgentBehaviour::Active);
    type.Method("Inactive", &AgentBehaviour::Inactive);
}
