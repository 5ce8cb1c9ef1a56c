/*
 * Switches a character's bodies between animation and physics, and watches for water and contact
 * each frame. Awake puts the bodies in the animated state; OnRagdoll hands them to physics through
 * SetRagdoll. IsThePlayer decides the exceptions: the player's colliders are never switched here,
 * and the player is neither detached at death nor checked for contact.
 */
#include "gameplay/characters/CharacterBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/settings/AnimatorBehaviour.h"
#include "framework/util/Layers.h"
#include "framework/util/Utility.h"
#include "gameplay/field/WaterBehaviour.h"
#include "gameplay/hosts/PlayerBehaviour.h"
#include "interface/hud/TargetCounterBehaviour.h"

namespace {

// The body must not be null; callers check it first. The result may be none, when the body's own
// object carries no collider.
engine::physics::Collider* BodyCollider(engine::physics::RigidBody* body) {
    return body->GameObject()->GetComponent<engine::physics::Collider>();
}

} // namespace

// Both sides are cast to the shared base so that the two pointers can be compared. Without a
// registered player this is false, so the player must be registered before Awake asks, or its
// colliders are switched off like any other character's.
bool CharacterBehaviour::IsThePlayer() const {
    return static_cast<const TargetBehaviourBase*>(PlayerBehaviour::Get()) ==
           static_cast<const TargetBehaviourBase*>(this);
}

void CharacterBehaviour::Awake() {
    // A later call must not make the bodies kinematic again, which would freeze a character that
    // has already gone limp.
    if (m_transform) return;
    CharacterBehaviourBase::Awake();
    const bool player = IsThePlayer();
    for (const auto& entry : m_bodies) {
        engine::physics::RigidBody* body = entry.Get();
        if (!body) continue;
        body->SetIsKinematic(true);
        if (!player)
            if (engine::physics::Collider* collider = BodyCollider(body)) collider->SetEnabled(false);
    }
}

void CharacterBehaviour::SetRagdoll(bool on) {
    // Without an animation wrapper only the animation steps are skipped: the kill must still reach the bodies.
    if (AnimatorBehaviour* animator = m_animator.Get()) {
        if (on)
            animator->Inactive();
        else
            animator->Active();
    }
    const bool player = IsThePlayer();
    for (const auto& entry : m_bodies) {
        engine::physics::RigidBody* body = entry.Get();
        if (!body) continue;
        // A kinematic body follows the animation and a non-kinematic one is moved by physics, so
        // this flag is the opposite of `on`, while the collider below follows `on` directly.
        body->SetIsKinematic(!on);
        if (!player)
            if (engine::physics::Collider* collider = BodyCollider(body)) collider->SetEnabled(on);
    }
}

void CharacterBehaviour::OnRagdoll() {
    CharacterBehaviourBase::OnRagdoll();
    SetRagdoll(true);
}

void CharacterBehaviour::OnDeath() {
    // A figure carried by a moving object (a walking target) leaves it before going limp: every move of the carrier
    // would otherwise carry the falling body parts along with it.
    engine::Transform* own = Transform();
    if (own && own->Parent() && !IsThePlayer()) own->SetParent(nullptr, true);
    CharacterBehaviourBase::OnDeath();
    if (TargetCounterBehaviour* counter = TargetCounterBehaviour::Get()) counter->Refresh();
    GrayOut();
}

// The ray starts one unit against gravity from the position, so that it does not begin inside the
// floor, and runs two units. With gravity along -y and a position at height 3 it covers heights 4
// to 2, so ground up to one unit below the feet position counts. Only the default layer is tested.
bool CharacterBehaviour::IsGrounded() {
    const engine::Vector3 down = engine::physics::Physics::Gravity().Normalized();
    const engine::Vector3 origin = GetPosition() - down;
    return engine::physics::Physics::Raycast(origin, down, 2.0f,
                                             static_cast<std::uint32_t>(Utility::LayerBit(Layers::Default())));
}

void CharacterBehaviour::Update() {
    engine::Transform* own = Transform();
    if (!own) return;
    if (allowSplash) {
        WaterBehaviour* water = WaterBehaviour::Get();
        // The ray is cast only once the character is at or below the water height. Someone
        // standing in shallow water makes no splash but keeps allowSplash, so stepping off into
        // deep water still makes one.
        if (water && own->Position().y <= water->GetPosition().y && !IsGrounded()) {
            EffectSpawner::Spawn(own->Position(), "Effects/Water");
            allowSplash = false;
        }
    }
    if (IsThePlayer()) return;
    AnimatorBehaviour* animator = m_animator.Get();
    if (!animator) return;
    const engine::Vector3 here = own->Position();
    // Deliberate: the trigger fires in every frame of contact and kills nobody.
    for (const auto& entry : m_targets) {
        TargetBehaviour* other = entry.Get();
        // The character's own entry is skipped, since its distance of 0 would always count as
        // contact.
        if (!other || static_cast<TargetBehaviourBase*>(other) == static_cast<TargetBehaviourBase*>(this)) continue;
        if (engine::Vector3::Distance(other->GetPosition(), here) <= 0.5f) animator->Trigger("Death");
    }
}

SCOPESHOT_COMPONENT(CharacterBehaviour, CharacterBehaviourBase) {
    type.Field("fSpeed", &CharacterBehaviour::fSpeed);
    type.Field("allowSplash", &CharacterBehaviour::allowSplash);
}
