/*
 * Flattens a root canvas and what is drawn under it into a list of draw commands. CanvasTraversal
 * supplies the graphics in draw order with the group alpha and masks in force; each mesh is
 * brought up to date, then copied out in world space with final colours and one clip rectangle.
 * Commands own their vertices and indices but only point to materials and textures.
 */
#include "engine/ui/CanvasDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {

CanvasDrawList CanvasDrawList::Build(Canvas& root) {
    CanvasDrawList list;
    list.canvas = &root;
    list.mode = root.RenderMode();
    list.camera = root.RenderMode() == ui::RenderMode::Camera ? root.WorldCamera() : nullptr;
    // A camera canvas without its camera draws as an overlay.
    if (list.mode == ui::RenderMode::Camera && !list.camera) list.mode = ui::RenderMode::Overlay;
    list.sortingOrder = root.SortingOrder();
    list.layer = root.GameObject() ? root.GameObject()->Layer() : 0;
    // Masks are measured with the event camera, not list.camera, which stays null for world
    // canvases.
    render::Camera* clipCamera = root.EventCamera();

    CanvasTraversal::Walk(root, false, [&](Graphic& graphic, const TraversalState& state) {
        graphic.UpdateGeometry();
        const VertexHelper& mesh = graphic.Mesh();
        // The walk still counts this graphic, so a command's place in the list can be lower than
        // its drawIndex.
        if (mesh.IndexCount() == 0) return;
        UiDrawCommand cmd;
        cmd.graphic = &graphic;
        cmd.material = graphic.Material();
        cmd.texture = graphic.MainTexture();
        const Matrix4x4 toWorld = graphic.Transform()->LocalToWorldMatrix();
        engine::Color multiply = graphic.TintColor();
        multiply.a *= state.groupAlpha;
        // An exactly white, opaque tint skips the trip through float colours and keeps the vertex
        // colours as they are.
        const bool plain = multiply.r == 1.0f && multiply.g == 1.0f && multiply.b == 1.0f && multiply.a == 1.0f;
        cmd.vertices.reserve(mesh.Vertices().size());
        for (const UIVertex& v : mesh.Vertices()) {
            UiDrawVertex d;
            d.position = toWorld.MultiplyPoint3x4(v.position);
            d.color = plain ? v.color : Color32(static_cast<engine::Color>(v.color) * multiply);
            d.uv = Vector2(v.uv0.x, v.uv0.y);
            cmd.vertices.push_back(d);
        }
        cmd.indices.assign(mesh.Indices().begin(), mesh.Indices().end());
        for (const RectMask* mask : state.masks) {
            const engine::Rect box = mask->ScreenBox(clipCamera);
            if (!cmd.clipped) {
                cmd.clipRect = box;
                cmd.clipped = true;
                continue;
            }
            const float x0 = std::max(cmd.clipRect.XMin(), box.XMin()), y0 = std::max(cmd.clipRect.YMin(), box.YMin());
            const float x1 = std::min(cmd.clipRect.XMax(), box.XMax()), y1 = std::min(cmd.clipRect.YMax(), box.YMax());
            // The max calls keep masks that do not overlap from giving a negative size: x ranges
            // 0..10 and 20..30 give x0 = 20 and x1 = 10, hence zero width at 20.
            cmd.clipRect = engine::Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
        }
        list.commands.push_back(std::move(cmd));
    });
    return list;
}

} // namespace engine::ui
