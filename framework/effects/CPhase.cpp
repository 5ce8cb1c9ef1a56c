/*
 * Keeps one phase component current: ON retires the old one through Reset, so its Close has run
 * before the new component is added.
 */
#include "framework/effects/CPhase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

PhaseBehaviour* CPhase::ON(const engine::ComponentType* type) {
    if (!type) return nullptr;
    if (m_phase) Reset();
    engine::GameObject* own = GameObject();
    engine::Component* added = own ? own->AddComponent(*type) : nullptr;
    m_phase = dynamic_cast<PhaseBehaviour*>(added);
    return m_phase.Get();
}

void CPhase::Reset() {
    PhaseBehaviour* phase = m_phase.Get();
    if (!phase) return;
    phase->Close();
    engine::Destroy(phase);
    m_phase = nullptr;
}

SCOPESHOT_COMPONENT(CPhase, FrameworkBehaviour) {}
