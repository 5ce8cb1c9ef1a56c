#pragma once
/// A particle emitter on scaled time, drawn as camera-facing quads with its material ("Particles/Alpha" white when
/// none). Emission runs for `Duration` seconds (again and again when looping) at `EmissionRate` per second plus its
/// bursts; each particle starts at the shape (a sphere of `ShapeRadius`, or a cone along the transform's forward
/// with its base of `ShapeRadius` and half-angle `ShapeAngle`) with `StartSpeed` outwards, and lives `StartLifetime`
/// seconds under gravity x `GravityModifier`. Random draws come from the particle stream, never from the game's.
/// `Stop` ends emission and lets live particles finish; `IsPlaying` stays true until then.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/FieldInfoImpl.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/DrawVertex.h"

namespace engine::render {

class Material;

enum class ParticleShape { Sphere, Cone };
enum class ParticleSpace { Local, World };

/// `count` particles at `time` seconds into each emission cycle.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

class ParticleSystem : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Seconds of one emission cycle (at least 0.0001); default 5.
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds > 0.0001f ? seconds : 0.0001f; }
    /// Emission starts a new cycle at the end of each one; default true.
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    /// Plays (without children) at each enable; default true.
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    /// Seconds a particle lives; default 5.
    float StartLifetime() const { return m_startLifetime; }
    void SetStartLifetime(float seconds) { m_startLifetime = seconds; }
    /// Speed along the shape's direction at birth; default 5.
    float StartSpeed() const { return m_startSpeed; }
    void SetStartSpeed(float speed) { m_startSpeed = speed; }
    /// Width and height of a particle's quad; default 1.
    float StartSize() const { return m_startSize; }
    void SetStartSize(float size) { m_startSize = size; }
    /// Vertex colour of every particle; default white.
    Color StartColor() const { return m_startColor; }
    void SetStartColor(const Color& color) { m_startColor = color; }
    /// Times gravity (0, -9.81, 0); default 0.
    float GravityModifier() const { return m_gravityModifier; }
    void SetGravityModifier(float modifier) { m_gravityModifier = modifier; }
    /// Particles per second while emitting (0 or more); default 10.
    float EmissionRate() const { return m_emissionRate; }
    void SetEmissionRate(float perSecond) { m_emissionRate = perSecond > 0 ? perSecond : 0; }
    /// Extra particles at set times of each cycle.
    const std::vector<ParticleBurst>& Bursts() const { return m_bursts; }
    void SetBursts(std::vector<ParticleBurst> bursts) { m_bursts = std::move(bursts); }
    /// Where particles start and which way they go; default a cone.
    ParticleShape Shape() const { return m_shape; }
    void SetShape(ParticleShape shape) { m_shape = shape; }
    /// Radius of the sphere or of the cone's base; default 1.
    float ShapeRadius() const { return m_shapeRadius; }
    void SetShapeRadius(float radius) { m_shapeRadius = radius; }
    /// Half-angle of the cone in degrees (0..89); default 25.
    float ShapeAngle() const { return m_shapeAngle; }
    void SetShapeAngle(float degrees) { m_shapeAngle = degrees; }
    /// Local particles move with the object; world ones stay where they were emitted.
    ParticleSpace SimulationSpace() const { return m_space; }
    void SetSimulationSpace(ParticleSpace space) { m_space = space; }
    /// Live particles at most; births beyond are skipped; default 1000.
    int MaxParticles() const { return m_maxParticles; }
    void SetMaxParticles(int count) { m_maxParticles = count > 0 ? count : 0; }
    /// The material drawn with, or nullptr (the default particle material).
    render::Material* Material() const;
    void SetMaterial(render::Material* material);

    /// Starts (or restarts after a stop) emission from the cycle's start; already playing: nothing.
    /// `withChildren`: particle systems below it too.
    void Play(bool withChildren = true);
    /// Ends emission; live particles finish their lives.
    void Stop(bool withChildren = true);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now (up to the maximum).
    void Emit(int count);
    /// True from `Play` until emission has ended and the last particle has died.
    bool IsPlaying() const { return m_playing; }
    /// True while new particles are born.
    bool IsEmitting() const { return m_emitting; }
    /// Particles alive now.
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    /// Seconds into the current emission cycle.
    float Time() const { return m_time; }

    // --- engine use only ---
    void Step(float deltaTime);
    /// Appends two triangles per particle facing the camera (`right` and `up` are its axes), in world space.
    void AppendQuads(const Vector3& right, const Vector3& up, std::vector<DrawVertex>& vertices,
                     std::vector<std::uint32_t>& indices) const;
    /// The material drawn with.
    render::Material* DrawMaterial() const;

private:
    friend struct ParticleSystemFields;
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;
    };
    void Spawn();
    void EmitBursts(float from, float to, bool includeStart);
    std::vector<ParticleSystem*> Targets(bool withChildren);

    float m_duration = 5;
    bool m_loop = true;
    bool m_playOnAwake = true;
    float m_startLifetime = 5;
    float m_startSpeed = 5;
    float m_startSize = 1;
    Color m_startColor = Color::White();
    float m_gravityModifier = 0;
    float m_emissionRate = 10;
    std::vector<ParticleBurst> m_bursts;
    ParticleShape m_shape = ParticleShape::Cone;
    float m_shapeRadius = 1;
    float m_shapeAngle = 25;
    ParticleSpace m_space = ParticleSpace::Local;
    int m_maxParticles = 1000;
    Ref<render::Material> m_material;

    std::vector<Particle> m_particles;
    bool m_playing = false;
    bool m_emitting = false;
    bool m_fresh = false;
    float m_time = 0;
    float m_emitCarry = 0;
};

} // namespace engine::render

SCOPESHOT_RECORD_TYPE(engine::render::ParticleBurst)

template <>
struct engine::EnumNames<engine::render::ParticleShape> {
    static const std::vector<std::pair<const char*, engine::render::ParticleShape>>& Table();
};
template <>
struct engine::EnumNames<engine::render::ParticleSpace> {
    static const std::vector<std::pair<const char*, engine::render::ParticleSpace>>& Table();
};
