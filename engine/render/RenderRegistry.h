#pragma once
/// The render module's view of the world: which cameras, renderers, lights, particle systems, animation
/// controllers, clip players and navigation agents are enabled on active objects, each list in creation order. It
/// follows the world's enable, disable and removal notices, so a component that leaves the active hierarchy is never
/// drawn or stepped, and a destroyed one is never touched again.

#include <vector>

#include "engine/core/World.h"

namespace engine::render {

class Camera;
class Renderer;
class Light;
class ParticleSystem;
class AnimationController;
class AnimationPlayer;
class NavigationAgent;

class RenderRegistry : public WorldObserver {
public:
    /// The one registry (it observes the world from static start-up).
    static RenderRegistry& Get();

    /// Enabled cameras on active objects.
    const std::vector<Camera*>& Cameras() const { return m_cameras; }
    /// Enabled renderers on active objects.
    const std::vector<Renderer*>& Renderers() const { return m_renderers; }
    /// Enabled lights on active objects.
    const std::vector<Light*>& Lights() const { return m_lights; }
    /// Enabled particle systems on active objects.
    const std::vector<ParticleSystem*>& ParticleSystems() const { return m_particles; }
    /// Enabled animation controllers on active objects.
    const std::vector<AnimationController*>& Controllers() const { return m_controllers; }
    /// Enabled clip players on active objects.
    const std::vector<AnimationPlayer*>& Players() const { return m_players; }
    /// Enabled navigation agents on active objects.
    const std::vector<NavigationAgent*>& Agents() const { return m_agents; }

    void OnComponentRemoved(Component& component) override;
    void OnComponentActiveChanged(Component& component, bool active) override;
    /// Forgets everything (tests).
    void Clear();

private:
    RenderRegistry();
    void Update(Component& component, bool active);

    std::vector<Camera*> m_cameras;
    std::vector<Renderer*> m_renderers;
    std::vector<Light*> m_lights;
    std::vector<ParticleSystem*> m_particles;
    std::vector<AnimationController*> m_controllers;
    std::vector<AnimationPlayer*> m_players;
    std::vector<NavigationAgent*> m_agents;
};

} // namespace engine::render
