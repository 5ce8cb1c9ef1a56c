#pragma once
/// What one root canvas hands to the renderer for a frame: its graphics in draw order (later on top), each as
/// triangles in world space (screen pixels on an overlay canvas) with colours already tinted and faded by the
/// canvas groups, the material and texture to draw with, and the screen rectangle to clip to.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Canvas.h"

namespace engine::render {
class Camera;
class Material;
class Texture2D;
} // namespace engine::render

namespace engine::ui {

class Graphic;

struct UiDrawVertex {
    Vector3 position{0.0f, 0.0f, 0.0f};
    Color32 color{255, 255, 255, 255};
    Vector2 uv{0.0f, 0.0f};
};

/// One graphic's triangles.
struct UiDrawCommand {
    std::vector<UiDrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    render::Material* material = nullptr;
    /// nullptr: plain white.
    render::Texture2D* texture = nullptr;
    /// When set, only pixels inside `clipRect` (screen pixels from the bottom-left) are drawn.
    bool clipped = false;
    engine::Rect clipRect;
    Ref<Graphic> graphic;
};

class CanvasDrawList {
public:
    /// The list of root canvas `root` (its nested canvases included), rebuilding dirty meshes on the way.
    static CanvasDrawList Build(Canvas& root);

    Ref<Canvas> canvas;
    ui::RenderMode mode = ui::RenderMode::Overlay;
    /// The camera of a camera canvas (nullptr for overlays, and for world canvases, which every camera that sees
    /// their layer draws).
    render::Camera* camera = nullptr;
    int sortingOrder = 0;
    /// The canvas object's layer (cameras draw world canvases of the layers they cull in).
    int layer = 0;
    std::vector<UiDrawCommand> commands;
};

} // namespace engine::ui
