#pragma once
/// Where an input script's `@PATH` and `tap PATH` point: the object at a hierarchy path ("Canvas/Play/Button", in
/// the scene named by an optional "Scene:" prefix, else the first match in scene order, inactive objects included),
/// and its screen point when the line runs. Interface objects are placed by the interface toolkit through the
/// resolver it installs (the centre of the rectangle); other objects are their position projected through the
/// main camera.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace engine::input {

class ScriptTargets {
public:
    /// Answers true with the screen point of an interface object; false for objects it does not place.
    using InterfacePointFn = std::function<bool(GameObject& object, Vector2& screenPoint)>;

    /// Installed by the interface toolkit (process-wide; an empty function removes it).
    static void SetInterfacePointResolver(InterfacePointFn resolver);
    /// The resolver installed now (empty when none).
    static const InterfacePointFn& InterfacePointResolver();
    /// The object at `path`, or nullptr.
    static GameObject* Find(std::string_view path);
    /// The screen point of the object at `path`; false with `error` when there is no object or no way to place it.
    static bool Resolve(std::string_view path, Vector2& screenPoint, std::string& error);
};

} // namespace engine::input
