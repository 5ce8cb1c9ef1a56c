#pragma once
/// A humanoid target with a life value and its own rigid body.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RigidBody.h"
#include "gameplay/ragdoll/HumanoidBehaviour.h"

class CharacterBehaviourBase : public HumanoidBehaviour {
public:
    /// Abstract: figures carry `CharacterBehaviour` or a host class.
    ~CharacterBehaviourBase() override = 0;

    /// The figure's own rigid body, looked up on first use.
    engine::Ref<engine::physics::RigidBody> m_rigidbody;
    /// The character's life value.
    std::int32_t nLife = 100;
    /// Current life: `nLife` from the first frame when not positive; nothing lowers it.
    std::int32_t life = 0;

    /// The target's life test and, when `checkLife` asks, a positive `nLife`.
    bool IsLife(bool checkLife) override;
    /// Leaves the registry.
    void OnDestroy() override;
    /// Takes `nLife` into `life` when `life` is not positive.
    void Start() override;

    /// The rigid body on the own object, looked up once and kept.
    engine::physics::RigidBody* GetRigidbody();
    /// Turns the figure to look at `point` with world up, at once or by dt × 5 of the way; nothing calls it.
    void LookAtPoint(const engine::Vector3& point, bool instant);
};
