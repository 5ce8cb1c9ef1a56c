/*
 * Drives controllers, clip players, navigation agents and particle systems once per frame from the
 * lists of the render registry. A static initialiser registers the system at load, and EngineWork
 * then runs the four groups in a fixed order.
 */
#include "engine/render/AnimationSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/AnimationController.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/NavigationAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"

namespace engine::render {

namespace {
// The variable exists for its initialiser. Get builds the system on first use, so registering does
// not depend on the order in which other files' statics are set up.
[[maybe_unused]] const bool g_registered = [] {
    Engine::AddSystem(&AnimationSystem::Get(), 40);
    return true;
}();

/// Steps a snapshot of `list`, skipping entries that left it meanwhile (a step may disable or destroy others).
template <class T, class Fn>
void StepAll(const std::vector<T*>& list, Fn&& step) {
    // Iterating the live list would break if a step added or removed entries. Anything added
    // during the pass is absent from the copy and waits for the next one.
    const std::vector<T*> snapshot = list;
    for (T* item : snapshot) {
        // The pointer may already be dangling, so it is only compared with the list and not
        // dereferenced until found there.
        if (std::find(list.begin(), list.end(), item) == list.end()) continue;
        World::Guard(*item, "engine work", [&] { step(*item); });
    }
}
} // namespace

AnimationSystem& AnimationSystem::Get() {
    static AnimationSystem system;
    return system;
}

void AnimationSystem::EngineWork() {
    // Read once, so that all four groups advance by the same time.
    const float dt = Time::DeltaTime();
    RenderRegistry& r = RenderRegistry::Get();
    StepAll(r.Controllers(), [dt](AnimationController& c) { c.Step(dt); });
    StepAll(r.Players(), [dt](AnimationPlayer& p) { p.Step(dt); });
    StepAll(r.Agents(), [dt](NavigationAgent& a) { a.Step(dt); });
    StepAll(r.ParticleSystems(), [dt](ParticleSystem& p) { p.Step(dt); });
}

} // namespace engine::render
