/*
 * Simulates particles on the CPU and writes them out as camera-facing quads. Play opens an
 * emission cycle; Step then advances the cycle clock, gives birth to particles through Emit and
 * Spawn, and moves and removes the live ones. AppendQuads only reads the result, so it can run any
 * number of times between steps. Two flags carry the state: m_emitting says that births go on,
 * while m_playing also covers the time in which the last particles die out.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/math/MathUtil.h"
#include "engine/render/Material.h"

const std::vector<std::pair<const char*, engine::render::ParticleShape>>&
engine::EnumNames<engine::render::ParticleShape>::Table() {
    static const std::vector<std::pair<const char*, engine::render::ParticleShape>> table = {
        {"Sphere", engine::render::ParticleShape::Sphere}, {"Cone", engine::render::ParticleShape::Cone}};
    return table;
}

const std::vector<std::pair<const char*, engine::render::ParticleSpace>>&
engine::EnumNames<engine::render::ParticleSpace>::Table() {
    static const std::vector<std::pair<const char*, engine::render::ParticleSpace>> table = {
        {"Local", engine::render::ParticleSpace::Local}, {"World", engine::render::ParticleSpace::World}};
    return table;
}

namespace engine::render {

SCOPESHOT_RECORD(ParticleBurst) {
    type.Field("time", &ParticleBurst::time);
    type.Field("count", &ParticleBurst::count);
}

// The header names this struct as a friend, which is what lets Describe take pointers to the
// private members.
struct ParticleSystemFields {
    static void Describe(TypeBuilder<ParticleSystem>& type) {
        type.Field("duration", &ParticleSystem::m_duration);
        type.Field("loop", &ParticleSystem::m_loop);
        type.Field("playOnAwake", &ParticleSystem::m_playOnAwake);
        type.Field("startLifetime", &ParticleSystem::m_startLifetime);
        type.Field("startSpeed", &ParticleSystem::m_startSpeed);
        type.Field("startSize", &ParticleSystem::m_startSize);
        type.Field("startColor", &ParticleSystem::m_startColor);
        type.Field("gravityModifier", &ParticleSystem::m_gravityModifier);
        type.Field("emissionRate", &ParticleSystem::m_emissionRate);
        type.Field("bursts", &ParticleSystem::m_bursts);
        type.Field("shape", &ParticleSystem::m_shape);
        type.Field("shapeRadius", &ParticleSystem::m_shapeRadius);
        type.Field("shapeAngle", &ParticleSystem::m_shapeAngle);
        type.Field("simulationSpace", &ParticleSystem::m_space);
        type.Field("maxParticles", &ParticleSystem::m_maxParticles);
        type.Field("material", &ParticleSystem::m_material);
        type.Method("Play", static_cast<void (ParticleSystem::*)(bool)>(&ParticleSystem::Play));
        type.Method("Stop", static_cast<void (ParticleSystem::*)(bool)>(&ParticleSystem::Stop));
    }
};

SCOPESHOT_COMPONENT(ParticleSystem, Component) { ParticleSystemFields::Describe(type); }

namespace {
const Vector3 kGravity(0, -9.81f, 0);
}

void ParticleSystem::OnEnable() {
    if (m_playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    // A system leaving the active hierarchy stops at once and keeps no particles.
    m_particles.clear();
    m_playing = m_emitting = false;
}

Material* ParticleSystem::Material() const { return m_material.Get(); }
void ParticleSystem::SetMaterial(render::Material* material) { m_material = material; }
Material* ParticleSystem::DrawMaterial() const {
    render::Material* m = m_material.Get();
    return m ? m : render::Material::DefaultParticle();
}

// Without a game object there is nothing to search below, so the system stands alone even when
// children are asked for.
std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren || !GameObject()) return {this};
    return GameObject()->GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        // A system that still emits keeps its cycle. One that was stopped starts again from time 0
        // even while old particles live, and those stay.
        if (ps->m_emitting) continue;
        ps->m_playing = ps->m_emitting = true;
        // Makes the next Step include bursts at exactly time 0, which the open start of the burst
        // range would leave out.
        ps->m_fresh = true;
        ps->m_time = 0;
        ps->m_emitCarry = 0;
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        ps->m_emitting = false;
        // With no particles left to wait for, IsPlaying turns false here and not at the next Step.
        if (ps->m_particles.empty()) ps->m_playing = false;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        ps->m_particles.clear();
        // During emission this only drops the particles; the system goes on playing and fills up
        // again.
        if (!ps->m_emitting) ps->m_playing = false;
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(m_particles.size()) >= m_maxParticles) return;
    RandomStream& random = Random::ParticleStream();
    Vector3 position, direction;
    if (m_shape == ParticleShape::Sphere) {
        position = random.InsideUnitSphere() * m_shapeRadius;
        direction = position.Normalized();
        // A start point at the centre, as with a radius of 0, has no outward direction. A random
        // one is drawn, or the particle would hang still.
        if (direction == Vector3::Zero()) direction = random.OnUnitSphere();
    } else {
        const Vector2 disc = random.InsideUnitCircle();
        position = Vector3(disc.x * m_shapeRadius, disc.y * m_shapeRadius, 0);
        // Outer particles lean out by the cone's angle, the centre ones go straight along forward.
        const float spread = std::tan(Math::Clamp(m_shapeAngle, 0.0f, 89.0f) * Math::Deg2Rad);
        // At 25 degrees the spread is about 0.466: a particle on the rim leans out by 25 degrees,
        // one halfway to the rim by about 13. The clamp to 89 keeps the tangent finite.
        direction = Vector3(disc.x * spread, disc.y * spread, 1).Normalized();
    }
    Particle p;
    p.lifetime = m_startLifetime > 0 ? m_startLifetime : 0.0001f;
    p.size = m_startSize;
    p.color = m_startColor;
    p.position = position;
    p.velocity = direction * m_startSpeed;
    // World particles take the transform once, at birth, so later moves of the object leave them
    // behind. Local ones stay in object space until AppendQuads.
    if (m_space == ParticleSpace::World) {
        if (const engine::Transform* t = Transform()) {
            p.position = t->TransformPoint(position);
            p.velocity = t->TransformDirection(direction) * m_startSpeed;
        }
    }
    m_particles.push_back(p);
}

// The range is open at `from` and closed at `to`, so a burst on the border of two steps fires
// once: with steps 0 to 0.1 and 0.1 to 0.2, a burst at 0.1 belongs to the first. `includeStart`
// closes the start too, for the beginning of a cycle.
void ParticleSystem::EmitBursts(float from, float to, bool includeStart) {
    for (const ParticleBurst& b : m_bursts)
        if ((b.time > from || (includeStart && b.time >= from)) && b.time <= to) Emit(b.count);
}

void ParticleSystem::Step(float dt) {
    if (m_emitting && dt >= 0) {
        const float previous = m_time;
        m_time += dt;
        // The fraction of a particle left over is carried to the next step, so low rates work at
        // high frame rates. At 10 per second and steps of 0.016, each adds 0.16; the seventh
        // reaches 1.12, emits one and keeps 0.12.
        m_emitCarry += m_emissionRate * dt;
        const int count = static_cast<int>(std::floor(m_emitCarry));
        m_emitCarry -= static_cast<float>(count);
        Emit(count);
        // Cut at the cycle's end; the time beyond it belongs to the next cycle and is handled by
        // the loop below.
        EmitBursts(previous, std::min(m_time, m_duration), m_fresh);
        m_fresh = false;
        if (m_time >= m_duration) {
            if (m_loop) {
                // One pass per finished cycle, so a long step does not lose bursts. With a
                // duration of 1, a step from 0.9 to 1.2 fires those in (0.9, 1] above and those in
                // [0, 0.2] here. The subtraction needs a duration above 0 to come to an end.
                while (m_time >= m_duration) {
                    m_time -= m_duration;
                    EmitBursts(0, m_time, true);
                }
            } else {
                m_time = m_duration;
                m_emitting = false;
            }
        }
    }
    Vector3 gravity = kGravity * m_gravityModifier;
    // Local velocities are in object space, so gravity is turned into it; otherwise a tilted
    // object's particles would fall along its own axis.
    if (m_space == ParticleSpace::Local)
        if (const engine::Transform* t = Transform()) gravity = t->InverseTransformDirection(gravity);
    for (Particle& p : m_particles) {
        p.age += dt;
        // Velocity changes first and the move uses the new value. Particles born earlier in this
        // same step also age and move by the full `dt`.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                     [](const Particle& p) { return p.age >= p.lifetime; }),
                      m_particles.end());
    if (!m_emitting && m_particles.empty()) m_playing = false;
}

void ParticleSystem::AppendQuads(const Vector3& right, const Vector3& up, std::vector<DrawVertex>& vertices,
                                 std::vector<std::uint32_t>& indices) const {
    const engine::Transform* t = Transform();
    for (const Particle& p : m_particles) {
        const Vector3 centre = m_space == ParticleSpace::Local && t ? t->TransformPoint(p.position) : p.position;
        const Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        const Color32 c(p.color);
        // Indices count from what the buffer already holds, so several systems can append to the
        // same lists.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({centre - r - u, c, {0, 0}});
        vertices.push_back({centre - r + u, c, {0, 1}});
        vertices.push_back({centre + r + u, c, {1, 1}});
        vertices.push_back({centre + r - u, c, {1, 0}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

} // namespace engine::render
