/*
 * Turns screen pixels into points on an interface rectangle's plane and back, with or without a
 * camera. Hit tests run pixel to world plane to local space, then compare with the rectangle; box
 * and centre queries run the other way, from local points through world space to pixels. Nothing
 * is stored between calls, and a result is meaningful only when the function returns true.
 */
#include "engine/ui/RectUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/math/Plane.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderLink.h"

namespace engine::ui {

bool RectUtility::ScreenPointToWorldPoint(const RectTransform& rect, const Vector2& screen, render::Camera* camera,
                                          Vector3& world) {
    const Vector3 normal = rect.Rotation() * Vector3::Back();
    const Vector3 onPlane = rect.Position();
    if (camera) {
        const Ray ray = RenderLink::ScreenPointToRay(*camera, screen);
        const Plane plane(normal, onPlane);
        float enter = 0.0f;
        if (!plane.Raycast(ray, enter)) return false;
        world = ray.GetPoint(enter);
        return true;
    }
    // Overlay: the view looks along +Z at every pixel, from wherever the plane is.
    const Vector3 origin(screen.x, screen.y, 0.0f);
    // The dot product of the normal with the view direction (0, 0, 1). Near zero the rectangle is
    // seen edge-on and the division below would blow up.
    const float facing = normal.z;
    if (std::fabs(facing) < 1e-6f) return false;
    // An unrotated rectangle at z = 5 has normal (0, 0, -1): the dot product is -5, facing is -1,
    // so t = 5. A negative t is accepted, since an overlay has no eye to be behind.
    const float t = Vector3::Dot(normal, onPlane - origin) / facing;
    world = Vector3(screen.x, screen.y, t);
    return true;
}

bool RectUtility::ScreenPointToLocalPoint(const RectTransform& rect, const Vector2& screen, render::Camera* camera,
                                          Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPoint(rect, screen, camera, world)) return false;
    // The point already lies on the rectangle's plane, so its local z is zero up to rounding and
    // can be dropped.
    const Vector3 p = rect.InverseTransformPoint(world);
    local = Vector2(p.x, p.y);
    return true;
}

Vector2 RectUtility::WorldToScreenPoint(render::Camera* camera, const Vector3& world) {
    if (!camera) return Vector2(world.x, world.y);
    const Vector3 s = RenderLink::WorldToScreenPoint(*camera, world);
    return Vector2(s.x, s.y);
}

bool RectUtility::ContainsScreenPoint(const RectTransform& rect, const Vector2& screen, render::Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPoint(rect, screen, camera, local) && rect.Rect().Contains(local);
}

engine::Rect RectUtility::ScreenBox(const RectTransform& rect, render::Camera* camera) {
    const auto corners = rect.WorldCorners();
    // Seeding both ends from a real corner keeps the origin out of the box when the rectangle lies
    // far from it.
    Vector2 lo = WorldToScreenPoint(camera, corners[0]);
    Vector2 hi = lo;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vector2 p = WorldToScreenPoint(camera, corners[i]);
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    return engine::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool ScreenCenterOf(GameObject& object, Vector2& out) {
    auto* rect = dynamic_cast<RectTransform*>(object.Transform());
    if (!rect) return false;
    Canvas* canvas = object.GetComponentInParent<Canvas>(true);
    if (!canvas) return false;
    const Canvas* root = canvas->RootCanvas();
    render::Camera* camera = root->EventCamera();
    // A null camera makes WorldToScreenPoint read world x, y as pixels, which does not hold for a
    // world canvas, so that case is refused.
    if (!camera && root->RenderMode() == RenderMode::World) return false;
    // The rectangle's centre differs from the transform's position unless the pivot is central:
    // with pivot (0, 0) and size 100 x 40 it is local (50, 20).
    out = RectUtility::WorldToScreenPoint(camera, rect->TransformPoint(Vector3(rect->Rect().Center().x,
                                                                             rect->Rect().Center().y, 0.0f)));
    return true;
}

} // namespace engine::ui
