/*
 * Turns templates into live effect objects and tracks them through a marker component. The `Spawn`
 * overloads lead to `Utility::Instantiate` and pass its result through `Registered`; those given a
 * path resolve it with `Template` first. Entries leave singly through `Unregister`, or all
 * together through `DestroyAll` or an engine reset. All of this works on the one static list.
 */
#include "framework/effects/EffectSpawner.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "framework/util/Utility.h"

namespace {

// The registry lives for the whole run; only a test's fresh world forgets it.
class EffectRegistryRunState final : public engine::EngineSystem {
public:
    // Only the list is emptied; unlike `DestroyAll`, this destroys no object.
    void Reset() override { EffectSpawner::m_effects.clear(); }
};
// Declared before the registration that takes its address, because objects in one source file are
// constructed from top to bottom.
EffectRegistryRunState g_runStateSystem;
const engine::Engine::SystemRegistration g_runState(&g_runStateSystem, 100);

} // namespace

const engine::GameObject* EffectSpawner::Template(const std::string& path) {
    if (path.empty()) return nullptr;
    return engine::Resources::Load<engine::GameObject>(path);
}

// Hands the transform back unchanged so that a `Spawn` can register and return in one expression.
// Null means nothing was created and leaves the registry alone.
engine::Transform* EffectSpawner::Registered(engine::Transform* spawned) {
    if (spawned) Register(spawned, spawned->GameObject());
    return spawned;
}

engine::Transform* EffectSpawner::Spawn(engine::Transform* parent, const engine::GameObject* original) {
    return Registered(Utility::Instantiate(parent, original));
}

engine::Transform* EffectSpawner::Spawn(const engine::Vector3& position, const std::string& path) {
    // The overload called here already registers the result; wrapping it in `Registered` again
    // would list the effect twice.
    return Spawn(position, Template(path));
}

engine::Transform* EffectSpawner::Spawn(const engine::Vector3& position, const engine::GameObject* original) {
    return Registered(Utility::Instantiate(position, original));
}

engine::Transform* EffectSpawner::Spawn(engine::Transform* parent, const std::string& path) {
    return Spawn(parent, Template(path));
}

engine::Transform* EffectSpawner::Spawn(engine::Transform* parent, const engine::Vector3& position,
                                        const std::string& path) {
    return Registered(Utility::Instantiate(parent, position, Template(path)));
}

engine::Transform* EffectSpawner::Spawn(const engine::Vector3& position, const engine::Vector3& euler,
                                        const std::string& path) {
    return Registered(Utility::Instantiate(nullptr, Template(path), position, engine::Quaternion::Euler(euler)));
}

engine::Transform* EffectSpawner::Spawn(engine::Transform* parent, const engine::Vector3& position,
                                        const engine::Vector3& euler, const std::string& path) {
    return Registered(Utility::Instantiate(parent, Template(path), position, engine::Quaternion::Euler(euler)));
}

engine::Transform* EffectSpawner::Spawn(engine::Transform* parent, const engine::Vector3& position,
                                        const engine::Quaternion& rotation, const std::string& path) {
    return Registered(Utility::Instantiate(parent, Template(path), position, rotation));
}

void EffectSpawner::Register(engine::Transform* transform, engine::GameObject* object) {
    if (!transform || !object) return;
    // A marker the object already carries is reused, so a template may bring its own. The
    // transform is only tested for null.
    EffectBehaviour* effect = object->GetComponent<EffectBehaviour>();
    if (!effect) effect = object->AddComponent<EffectBehaviour>();
    if (effect) m_effects.emplace_back(effect);
}

void EffectSpawner::Unregister(EffectBehaviour* effect) {
    if (!effect) return;
    // By identity: the effect calls this from its own destruction, when handles to it are about to read missing.
    auto it = std::find_if(m_effects.begin(), m_effects.end(),
                           [effect](const engine::Ref<EffectBehaviour>& entry) { return entry.Raw() == effect; });
    // Erasing keeps the order of the rest: A, B, A without A becomes B, A.
    if (it != m_effects.end()) m_effects.erase(it);
}

void EffectSpawner::DestroyAll() {
    // A copy: each destruction unregisters its effect. The engine defers destruction to the end of the frame, so in
    // practice the list is emptied first, but the walk must not depend on it.
    const std::vector<engine::Ref<EffectBehaviour>> effects = m_effects;
    for (const engine::Ref<EffectBehaviour>& entry : effects)
        if (EffectBehaviour* effect = entry.Get())
            if (engine::GameObject* object = effect->GameObject()) engine::Destroy(object);
    // Destructions that run after this still call `Unregister`, which then finds no entry and
    // changes nothing.
    m_effects.clear();
}
