/*
 * Sorts the components the world reports into one list per type, which the rest of the module
 * reads. Both notices end in Update, which offers the component to each list; Place then inserts
 * or erases it.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/render/AnimationController.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/NavigationAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace engine::render {

namespace {
template <class T>
void Place(std::vector<T*>& list, Component& component, bool active) {
    // The cast picks the list: a component of another type leaves this one unchanged.
    T* item = dynamic_cast<T*>(&component);
    if (!item) return;
    auto it = std::find(list.begin(), list.end(), item);
    if (!active) {
        if (it != list.end()) list.erase(it);
        return;
    }
    // A repeated active notice must not list the component twice.
    if (it != list.end()) return;
    // Kept in creation order: most insertions land at the end.
    const auto order = component.Life().creationOrder;
    // Walks back from the end past later creations: with 2, 5, 9 listed, a new 7 passes 9 and
    // lands after 5.
    auto at = list.end();
    while (at != list.begin() && (*(at - 1))->Life().creationOrder > order) --at;
    list.insert(at, item);
}

[[maybe_unused]] const bool g_observing = [] {
    World::Get().AddObserver(&RenderRegistry::Get());
    return true;
}();
} // namespace

RenderRegistry::RenderRegistry() = default;

RenderRegistry& RenderRegistry::Get() {
    static RenderRegistry registry;
    return registry;
}

void RenderRegistry::Update(Component& component, bool active) {
    Place(m_cameras, component, active);
    Place(m_renderers, component, active);
    Place(m_lights, component, active);
    Place(m_particles, component, active);
    Place(m_controllers, component, active);
    Place(m_players, component, active);
    Place(m_agents, component, active);
}

// Must arrive while the component is still its full derived type, or the cast in Place fails and a
// dangling pointer stays listed.
void RenderRegistry::OnComponentRemoved(Component& component) { Update(component, false); }

void RenderRegistry::OnComponentActiveChanged(Component& component, bool active) { Update(component, active); }

void RenderRegistry::Clear() {
    m_cameras.clear();
    m_renderers.clear();
    m_lights.clear();
    m_particles.clear();
    m_controllers.clear();
    m_players.clear();
    m_agents.clear();
}

} // namespace engine::render
