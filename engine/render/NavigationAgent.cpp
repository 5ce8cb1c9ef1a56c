/*
 * Moves an object in a straight line over the horizontal plane. SetDestination stores the goal and
 * each Step turns and advances towards it. Arriving does not clear the path; ResetPath and Warp
 * do.
 */
#include "engine/render/NavigationAgent.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/core/math/MathUtil.h"

namespace engine::render {

struct NavigationAgentFields {
    static void Describe(TypeBuilder<NavigationAgent>& type) {
        type.Field("speed", &NavigationAgent::m_speed);
        type.Field("angularSpeed", &NavigationAgent::m_angularSpeed);
        type.Field("stoppingDistance", &NavigationAgent::m_stoppingDistance);
    }
};

SCOPESHOT_COMPONENT(NavigationAgent, Component) { NavigationAgentFields::Describe(type); }

bool NavigationAgent::SetDestination(const Vector3& target) {
    if (!IsActiveAndEnabled() || !Transform()) return false;
    m_destination = Vector3(target.x, Transform()->Position().y, target.z);
    m_hasPath = true;
    return true;
}

// Without a path this follows the object's current position, not the last goal.
Vector3 NavigationAgent::Destination() const {
    if (m_hasPath || !Transform()) return m_destination;
    return Transform()->Position();
}

void NavigationAgent::ResetPath() {
    m_hasPath = false;
    m_velocity = Vector3::Zero();
}

float NavigationAgent::RemainingDistance() const {
    if (!m_hasPath || !Transform()) return 0.0f;
    const Vector3 p = Transform()->Position();
    return Vector2(m_destination.x - p.x, m_destination.z - p.z).Magnitude();
}

void NavigationAgent::Warp(const Vector3& position) {
    if (Transform()) Transform()->SetPosition(position);
    ResetPath();
}

void NavigationAgent::Step(float dt) {
    engine::Transform* t = Transform();
    // Cleared first, so every early return below reports a standing agent.
    m_velocity = Vector3::Zero();
    if (!t || !m_hasPath || m_stopped || dt <= 0) return;
    const Vector3 p = t->Position();
    const Vector3 flat(m_destination.x - p.x, 0, m_destination.z - p.z);
    const float distance = flat.Magnitude();
    // The tiny limit also keeps the division below away from zero.
    if (distance <= m_stoppingDistance || distance <= 1e-5f) return;
    const Vector3 direction = flat / distance;
    // Turn about the vertical towards the way, never past it.
    const Quaternion facing = Quaternion::LookRotation(direction);
    // At 120 degrees per second and dt 0.1 this turns at most 12 degrees. Movement follows
    // `direction`, not the facing, so the agent advances while still turning.
    t->SetRotation(Quaternion::RotateTowards(t->Rotation(), facing, m_angularSpeed * dt));
    // The last step lands on the destination itself, or at the stopping distance from it.
    const float step = std::min(m_speed * dt, distance - m_stoppingDistance);
    const Vector3 next = step >= distance ? Vector3(m_destination.x, p.y, m_destination.z) : p + direction * step;
    t->SetPosition(next);
    m_velocity = (next - p) / dt;
}

} // namespace engine::render
