#pragma once
/// Physics-layer setting for an object and, on request, its whole subtree.

namespace engine {
class GameObject;
}

namespace Ardentix::Standard {

class GameObjectExtensions {
public:
    /// Sets `parent`'s layer; with `includeChildren` also every descendant, inactive ones included. A missing parent
    /// is logged and skipped.
    static void SetLayer(engine::GameObject* parent, int layer, bool includeChildren = false);
};

} // namespace Ardentix::Standard
