#pragma once
/// Conversions between screen pixels (from the bottom-left) and interface rectangles. A camera of nullptr means a
/// screen-overlay canvas, whose world positions are screen pixels.

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace engine::render {
class Camera;
}

namespace engine::ui {

class RectTransform;

class RectUtility {
public:
    /// The point of `rect`'s plane under `screen`; false when the view ray runs parallel to the plane or (with a
    /// camera) meets it behind the camera.
    static bool ScreenPointToWorldPoint(const RectTransform& rect, const Vector2& screen, render::Camera* camera,
                                        Vector3& world);
    /// As ScreenPointToWorldPoint, in `rect`'s local space (the space of its Rect()).
    static bool ScreenPointToLocalPoint(const RectTransform& rect, const Vector2& screen, render::Camera* camera,
                                        Vector2& local);
    /// Screen pixels of a world point.
    static Vector2 WorldToScreenPoint(render::Camera* camera, const Vector3& world);
    /// True when `screen` lies inside `rect` or on its edges.
    static bool ContainsScreenPoint(const RectTransform& rect, const Vector2& screen, render::Camera* camera);
    /// The screen-aligned box around `rect`'s corners (a turned rectangle gives its bounding box).
    static engine::Rect ScreenBox(const RectTransform& rect, render::Camera* camera);
};

/// The screen point of `object`'s rectangle centre when it is an interface rectangle under a canvas (through that
/// canvas's camera); false otherwise. Input scripts use it to press interface objects by path.
bool ScreenCenterOf(GameObject& object, Vector2& out);

} // namespace engine::ui
