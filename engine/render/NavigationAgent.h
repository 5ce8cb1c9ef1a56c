#pragma once
/// A stand-in for a path-finding agent: it walks its object straight towards the destination at `Speed` in the
/// horizontal plane, turning about +Y towards its way at `AngularSpeed` degrees per second, and stops within
/// `StoppingDistance`. There are no obstacles. The destination is kept at the agent's own height (as a path on
/// flat ground would give), so `Destination()` and the position can meet exactly.

#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace engine::render {

class NavigationAgent : public Component {
public:
    /// Sets the way's end (at the agent's height); false (nothing) when the agent is disabled or inactive.
    bool SetDestination(const Vector3& target);
    /// The way's end; the agent's position when it has none.
    Vector3 Destination() const;
    /// True from `SetDestination` until `ResetPath` or `Warp`.
    bool HasPath() const { return m_hasPath; }
    /// Drops the way: the agent stands.
    void ResetPath();
    /// Units per second; default 3.5.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    /// Degrees per second of turning; default 120.
    float AngularSpeed() const { return m_angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { m_angularSpeed = degreesPerSecond; }
    /// How near the destination the agent stops; default 0.
    float StoppingDistance() const { return m_stoppingDistance; }
    void SetStoppingDistance(float distance) { m_stoppingDistance = distance; }
    /// True while held in place.
    bool IsStopped() const { return m_stopped; }
    /// A stopped agent keeps its way but does not move.
    void SetIsStopped(bool stopped) { m_stopped = stopped; }
    /// Horizontal distance left to the destination (0 without a way).
    float RemainingDistance() const;
    /// The movement of the last step per second.
    Vector3 Velocity() const { return m_velocity; }
    /// Puts the object at `position` at once and drops the way.
    void Warp(const Vector3& position);

    // --- engine use only ---
    void Step(float deltaTime);

private:
    friend struct NavigationAgentFields;
    float m_speed = 3.5f;
    float m_angularSpeed = 120.0f;
    float m_stoppingDistance = 0.0f;
    bool m_stopped = false;
    bool m_hasPath = false;
    Vector3 m_destination;
    Vector3 m_velocity;
};

} // namespace engine::render
