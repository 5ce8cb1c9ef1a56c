#pragma once
/// Everything that can be shot: a component on the root of a figure. All targets stand in one registry that the
/// shot, the missiles, the target counter and the stage's clear test walk. A target lives until it is hit; a hit
/// kills it at once: its colliders go off, its figure falls, and five seconds later its object is destroyed.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "framework/shell/TransformBehaviour.h"

class AnimatorBehaviour;
class TargetBehaviour;

namespace engine::ui { class PointerEventData; }

class TargetBehaviourBase : public TransformBehaviour {
public:
    /// Abstract: figures carry a concrete target class.
    ~TargetBehaviourBase() override = 0;

    /// The registry of the target components that exist, dying ones included.
    inline static std::vector<engine::Ref<TargetBehaviour>> m_targets;
    /// The animation wrapper of the figure, or none.
    engine::Ref<AnimatorBehaviour> m_animator;
    /// True until `Death`.
    bool isLife = true;
    /// The figure's colliders, collected at initialisation.
    std::vector<engine::Ref<engine::physics::Collider>> m_colliders;

    /// Runs once: the transform's initialisation, the animation wrapper (added beside a bare animation controller),
    /// the colliders of the active figure, and the registration.
    void Awake() override;
    /// Empty hook; characters switch the ragdoll on.
    virtual void OnRagdoll() {}
    /// Empty hook for a hit of a kind and amount; hosts react.
    virtual void OnHit(std::int32_t /*kind*/, float /*amount*/) {}
    /// Kills a living target: colliders off, `isLife` cleared, then `OnDeath`; nothing for a dead one.
    virtual void Death();
    /// The point others aim at: the position.
    virtual engine::Vector3 GetTargetPosition() { return GetPosition(); }
    /// Active in the hierarchy and alive (`checkLife` is ignored here).
    virtual bool IsLife(bool checkLife);
    /// Leaves the registry.
    void OnDestroy() override;
    /// Empty hook; nothing calls it.
    virtual void OnStartup() {}
    /// Kills the target when it is alive; true when it did.
    virtual bool Hit();
    /// The object goes 5 s of game time later, then `OnRagdoll`.
    virtual void OnDeath();
    /// Plays the animator trigger "Awake" when there is an animator; nothing calls it.
    virtual void WakeUp();
    /// Empty hook; hosts react.
    virtual void OnClear() {}

    /// The registry itself.
    static const std::vector<engine::Ref<TargetBehaviour>>& GetTargets() { return m_targets; }
    /// The live registry entries that are not the player.
    static std::int32_t GetLifes();
    /// The world position of the target's transform.
    engine::Vector3 GetPosition();
    /// `m_animator`, initialising first when that has not run yet.
    AnimatorBehaviour* Animator();
    /// Sets every material of every active renderer of the figure to grey.
    void GrayOut();
};
