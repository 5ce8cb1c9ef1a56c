#include "engine/input/ScriptTargets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine::input {

namespace {
ScriptTargets::InterfacePointFn& Resolver() {
    static ScriptTargets::InterfacePointFn resolver;
    return resolver;
}

} // namespace

void ScriptTargets::SetInterfacePointResolver(InterfacePointFn resolver) { Resolver() = std::move(resolver); }
const ScriptTargets::InterfacePointFn& ScriptTargets::InterfacePointResolver() { return Resolver(); }

GameObject* ScriptTargets::Find(std::string_view path) {
    std::string_view sceneName;
    if (const auto colon = path.find(':'); colon != std::string_view::npos && colon < path.find('/')) {
        sceneName = path.substr(0, colon);
        path = path.substr(colon + 1);
    }
    if (path.empty()) return nullptr;
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    GameObject* found = nullptr;
    // Roots in scene order (the persistent scene last), as the scene-wide lookups walk them.
    World::Get().ForEachObject(true, [&](GameObject& g) {
        if (found || g.ParentObject() || g.IsPendingDestroy() || g.Name() != rootName) return;
        if (!sceneName.empty() && g.Scene().Name() != sceneName) return;
        if (slash == std::string_view::npos) {
            found = &g;
        } else if (engine::Transform* t = g.Transform()->Find(path.substr(slash + 1))) {
            found = t->GameObject();
        }
    });
    return found;
}

bool ScriptTargets::Resolve(std::string_view path, Vector2& screenPoint, std::string& error) {
    GameObject* object = Find(path);
    if (!object) {
        error = "no object at \"" + std::string(path) + "\"";
        return false;
    }
    if (Resolver() && Resolver()(*object, screenPoint)) return true;
    render::Camera* camera = render::Camera::Main();
    if (!camera) {
        error = "no main camera to place \"" + std::string(path) + "\" on the screen";
        return false;
    }
    const Vector3 p = camera->WorldToScreenPoint(object->Transform()->Position());
    screenPoint = Vector2(p.x, p.y);
    return true;
}

} // namespace engine::input
