#pragma once
/// Finds the graphics of its canvas under a screen point, topmost first. Candidates are enabled graphics on active
/// objects that are ray-cast targets, under no canvas group that stops ray casts, inside every enclosing RectMask,
/// whose rectangle holds the point (edges included) as seen through the canvas's camera. Alpha does not matter.
/// Nested canvases without a ray caster of their own are cast with their parent.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine::render {
class Camera;
}

namespace engine::ui {

class Canvas;
class PointerEventData;

class GraphicRaycaster : public Component {
public:
    /// Appends the hits under `screen` (pixels from the bottom-left), topmost first.
    void Raycast(const Vector2& screen, std::vector<RaycastResult>& results) const;
    /// As Raycast at the pointer's position.
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const;

    /// The canvas on the same object, or nullptr.
    ui::Canvas* Canvas() const;
    /// The camera screen points pass through (nullptr: overlay).
    render::Camera* EventCamera() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine::ui
