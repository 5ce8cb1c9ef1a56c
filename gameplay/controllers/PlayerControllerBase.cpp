/*
 * Keeps the score and provides the animation wrapper for the concrete controllers. Score changes
 * update the stored total first and then send that total to the label, so the two stay in step.
 */
#include "gameplay/controllers/PlayerControllerBase.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/settings/AnimatorBehaviour.h"
#include "gameplay/stage/StageBehaviour.h"
#include "interface/views/InterfaceEventListener.h"

PlayerControllerBase::~PlayerControllerBase() = default;

void PlayerControllerBase::Awake() {
    // Animator can trigger creation early, and this guard keeps the regular call from repeating
    // it.
    if (m_gameObject) return;
    TouchBehaviour::Awake();
    if (engine::GameObject* own = GameObject()) m_animator = own->GetComponentInChildren<AnimatorBehaviour>();
}

void PlayerControllerBase::funcPause(engine::BoxPtr /*wParam*/, engine::BoxPtr /*lParam*/) {}

AnimatorBehaviour* PlayerControllerBase::Animator() {
    if (!m_gameObject) Awake();
    // Adding a wrapper is left until one is requested, so a controller that never asks keeps its
    // object unchanged.
    if (!m_animator)
        if (engine::GameObject* own = GameObject()) m_animator = own->AddComponent<AnimatorBehaviour>();
    return m_animator.Get();
}

void PlayerControllerBase::Reset() {
    m_score = 0;
    InterfaceEventListener::Score(0);
    // The score is cleared even when there is no stage to reset.
    if (StageBehaviour* stage = StageBehaviour::Get()) stage->Reset();
}

void PlayerControllerBase::Score(std::int32_t points) {
    m_score += points;
    InterfaceEventListener::Score(m_score);
}

engine::Vector3 PlayerControllerBase::GetPosition() {
    engine::Transform* own = Transform();
    return own ? own->Position() : engine::Vector3();
}

SCOPESHOT_COMPONENT(PlayerControllerBase, TouchBehaviour) {}
