#pragma once
/// Walks a canvas's tree in draw order (pre-order, active objects only, components in order) and tells each graphic
/// met what the groups and masks above it say. Drawing and ray casting walk alike, so what is hit is what is seen.
/// A nested canvas whose component is disabled hides its subtree.

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;
class RectMask;

/// What holds at one graphic of the walk.
struct TraversalState {
    /// Place in draw order within the walked canvas (later draws on top).
    int drawIndex = 0;
    /// Product of the canvas-group alphas above (and on) the graphic's object.
    float groupAlpha = 1.0f;
    /// False under a group that does not block ray casts.
    bool blocksRaycasts = true;
    /// Enabled masks on the graphic's ancestors, outermost first.
    std::vector<const RectMask*> masks;
};

class CanvasTraversal {
public:
    using Visitor = std::function<void(Graphic& graphic, const TraversalState& state)>;

    /// Visits the enabled graphics under `canvas` (its own object included). With `skipOwnRaycasters`, nested
    /// canvases that carry an enabled GraphicRaycaster of their own are left out (they answer for themselves).
    static void Walk(Canvas& canvas, bool skipOwnRaycasters, const Visitor& visit);

private:
    static void Visit(engine::GameObject& object, Canvas& root, bool skipOwnRaycasters, TraversalState& state,
                      const Visitor& visit);
};

} // namespace engine::ui
