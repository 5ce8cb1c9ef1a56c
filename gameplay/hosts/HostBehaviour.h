#pragma once
/// A host in the registry that the stage, the ball, the tower, the ranking and the track map walk. A host faces the
/// ball to deflect it with its shield; a ball from the side or behind kills it at once (no ragdoll): a death alert
/// names it, a chicken takes its place, and when only the player is left standing the stage is cleared.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "gameplay/hosts/HostBehaviourBase.h"

class ShieldBehaviour;

class HostBehaviour : public HostBehaviourBase {
public:
    /// The live hosts, in the order their first frames ran.
    inline static std::vector<engine::Ref<HostBehaviour>> m_hosts;
    /// The first shield among the host's active children, or none.
    engine::Ref<ShieldBehaviour> m_shield;

    /// The registry itself.
    static const std::vector<engine::Ref<HostBehaviour>>& GetHosts() { return m_hosts; }

    /// Runs once: the host's initialisation, then the shield.
    void Awake() override;
    /// The character's first frame, then the host joins the registry.
    void Start() override;
    /// The character's destruction, then the host leaves the registry.
    void OnDestroy() override;
    /// Replaces the character's update: once the stage is over, the host sinks to the ground at a constant speed.
    void Update() override;
    /// Decides between deflecting and being hit by a ball touching the host's sensor.
    void OnTriggerStay(engine::physics::Collider& other) override;

    /// 1 while alive with a positive life value, else 0.
    std::int32_t GetScore() override;
    /// One unit above the host's position: where the ball aims.
    engine::Vector3 GetTargetPosition() override;
    /// The host's x over the finish marker's x; 0 without a marker or at a marker x of 0.
    float GetTrackPosition();
    /// The walking speed.
    float GetSpeed() const { return fSpeed; }
    /// `m_shield`.
    ShieldBehaviour* Shield() const;
    /// The hit effect at the host, then `Death` (kind and amount are ignored).
    void OnHit(std::int32_t kind, float amount) override;
    /// The shield effect at the shield and the shield sound.
    virtual void OnBounce();
    /// Empty hook: the ball calls it when its straight flight after a deflection ends.
    virtual void OnDanger() {}
    /// Does nothing.
    void OnClear() override {}
    /// Replaces the character's death: the death alert, the ranking row, a chicken in its place, the object
    /// destroyed and out of the registry; the last host standing, when it is the player, clears the stage.
    void OnDeath() override;

private:
    bool m_saidNoShield = false;
};
