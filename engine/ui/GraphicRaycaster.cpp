/*
 * Tests one screen point against the graphics of a canvas and appends the hits, highest draw index
 * first. The canvas's root supplies camera, render mode and sorting order, and a traversal
 * supplies the masks and group state for each graphic. The component is registered with the UI
 * system only between OnEnable and OnDisable.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/RenderLink.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

ui::Canvas* GraphicRaycaster::Canvas() const { return GetComponent<ui::Canvas>(); }

render::Camera* GraphicRaycaster::EventCamera() const {
    const ui::Canvas* canvas = Canvas();
    return canvas ? canvas->RootCanvas()->EventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    Raycast(data.Position(), results);
}

void GraphicRaycaster::Raycast(const Vector2& screen, std::vector<RaycastResult>& results) const {
    ui::Canvas* canvas = Canvas();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    const ui::Canvas* root = canvas->RootCanvas();
    render::Camera* camera = EventCamera();
    // Without a camera the point is treated as overlay, which makes no sense for a world canvas,
    // so that case yields no hits.
    if (root->RenderMode() == RenderMode::World && !camera) return;
    if (camera && !RenderLink::PixelRect(*camera).Contains(screen)) return;
    const Vector3 cameraPosition = camera ? RenderLink::CameraComponent(camera)->Transform()->Position() : Vector3();
    const Vector3 cameraForward =
        camera ? RenderLink::CameraComponent(camera)->Transform()->Forward() : Vector3::Forward();

    std::vector<RaycastResult> hits;
    // Each return inside this callback rejects one graphic; the walk goes on.
    CanvasTraversal::Walk(*canvas, true, [&](Graphic& graphic, const TraversalState& state) {
        if (!graphic.RaycastTarget() || !state.blocksRaycasts) return;
        const RectTransform* rect = graphic.RectTransform();
        if (!rect) return;
        Vector3 world;
        if (!RectUtility::ScreenPointToWorldPoint(*rect, screen, camera, world)) return;
        // Testing in the rectangle's own space makes the check hold for rotated and scaled
        // rectangles too.
        const Vector3 local = rect->InverseTransformPoint(world);
        if (!rect->Rect().Contains(Vector2(local.x, local.y))) return;
        for (const RectMask* mask : state.masks)
            if (!mask->ScreenBox(camera).Contains(screen)) return;
        RaycastResult hit;
        hit.object = graphic.GameObject();
        hit.graphic = &graphic;
        hit.module = const_cast<GraphicRaycaster*>(this);
        // Depth along the view direction, not straight-line distance: from a camera at the origin
        // facing (0, 0, 1), a hit at (3, 0, 4) gets 4, not 5.
        hit.distance = camera ? Vector3::Dot(world - cameraPosition, cameraForward) : 0.0f;
        hit.depth = state.drawIndex;
        hit.sortingOrder = root->SortingOrder();
        hit.screenPosition = screen;
        hit.worldPosition = world;
        hit.worldNormal = rect->Rotation() * Vector3::Back();
        hits.push_back(hit);
    });
    // Later-drawn graphics lie on top, so draw indices 2, 7, 5 come out as 7, 5, 2. Sorting the
    // local list leaves entries already in `results` untouched.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    results.insert(results.end(), hits.begin(), hits.end());
}

void GraphicRaycaster::OnEnable() { UiSystem::Get().AddRaycaster(this); }
void GraphicRaycaster::OnDisable() { UiSystem::Get().RemoveRaycaster(this); }

SCOPESHOT_COMPONENT(GraphicRaycaster, Component) { type.RequiresRect(); }

} // namespace engine::ui
