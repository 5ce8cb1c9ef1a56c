/*
 * Takes a target from registration through a single death to its delayed destruction. Awake
 * gathers the animator and colliders and enters the registry; Hit leads to Death, which switches
 * the colliders off and then calls the OnDeath hook. A dying target stays registered until
 * OnDestroy, so code that walks the registry has to test IsLife as well as empty references.
 */
#include "gameplay/characters/TargetBehaviourBase.h"

#include <algorithm>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/queue/MessageDispatcher.h"
#include "framework/settings/AnimatorBehaviour.h"
#include "framework/util/Utility.h"
#include "gameplay/characters/TargetBehaviour.h"
#include "gameplay/hosts/PlayerBehaviour.h"

TargetBehaviourBase::~TargetBehaviourBase() = default;

void TargetBehaviourBase::Awake() {
    // Runs once, so the registry never holds a target twice.
    if (m_transform) return;
    TransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;

    m_animator = own->GetComponentInChildren<AnimatorBehaviour>(true);
    if (!m_animator) {
        // The wrapper is added to the object that holds the controller, which may be a child of
        // the figure rather than its root.
        if (auto* controller = own->GetComponentInChildren<engine::render::AnimationController>(true))
            m_animator = controller->GameObject()->AddComponent<AnimatorBehaviour>();
    }

    m_colliders.clear();
    for (engine::physics::Collider* collider : own->GetComponentsInChildren<engine::physics::Collider>())
        m_colliders.emplace_back(collider);

    // The registry holds TargetBehaviour references, so a subclass that derives only from this
    // base gets a null cast and stays unregistered.
    if (auto* self = dynamic_cast<TargetBehaviour*>(this)) m_targets.emplace_back(self);
}

bool TargetBehaviourBase::IsLife(bool /*checkLife*/) {
    engine::GameObject* own = GameObject();
    return own && own->ActiveInHierarchy() && isLife;
}

void TargetBehaviourBase::OnDestroy() {
    const auto found = std::find_if(m_targets.begin(), m_targets.end(),
                                    [this](const engine::Ref<TargetBehaviour>& t) { return t.Raw() == this; });
    // Erasing shifts the later entries and invalidates iterators to them, so no loop over
    // m_targets may be running when this is reached.
    if (found != m_targets.end()) m_targets.erase(found);
}

bool TargetBehaviourBase::Hit() {
    if (!IsLife(false)) return false;
    Death();
    return true;
}

void TargetBehaviourBase::Death() {
    if (!IsLife(false)) return;
    for (const auto& collider : m_colliders)
        if (engine::physics::Collider* c = collider.Get()) c->SetEnabled(false);
    // Cleared before the hook, so a Hit or Death made from inside OnDeath fails the life test and
    // cannot queue a second destruction.
    isLife = false;
    OnDeath();
}

void TargetBehaviourBase::OnDeath() {
    MessageDispatcher::Post(engine::Callback::Static<&Utility::DestroyCallback>(), engine::Box::Of(GameObject()),
                            nullptr, 5.0f, 0);
    OnRagdoll();
}

void TargetBehaviourBase::WakeUp() {
    if (AnimatorBehaviour* animator = m_animator.Get()) animator->Trigger("Awake");
}

std::int32_t TargetBehaviourBase::GetLifes() {
    const PlayerBehaviour* player = PlayerBehaviour::Get();
    std::int32_t lives = 0;
    for (const auto& entry : m_targets) {
        TargetBehaviour* target = entry.Get();
        // Both pointers are brought to the common base so they can be compared. Without a player
        // nothing matches and all living targets count; with the player, one dead and one living
        // target registered, the result is 1.
        if (!target || static_cast<const TargetBehaviourBase*>(target) ==
                           static_cast<const TargetBehaviourBase*>(player))
            continue;
        // Passing true makes characters also need a positive nLife to be counted.
        if (target->IsLife(true)) ++lives;
    }
    return lives;
}

engine::Vector3 TargetBehaviourBase::GetPosition() {
    engine::Transform* own = Transform();
    return own ? own->Position() : engine::Vector3();
}

AnimatorBehaviour* TargetBehaviourBase::Animator() {
    // Lets another component ask for the animator before this one has been initialised; the later
    // regular Awake then returns at its guard.
    if (!m_transform) Awake();
    return m_animator.Get();
}

void TargetBehaviourBase::GrayOut() {
    engine::GameObject* own = GameObject();
    if (!own) return;
    const engine::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    for (engine::render::Renderer* renderer : own->GetComponentsInChildren<engine::render::Renderer>())
        for (engine::render::Material* material : renderer->Materials())
            if (material) material->SetColor(grey);
}

SCOPESHOT_COMPONENT(TargetBehaviourBase, TransformBehaviour) {}
