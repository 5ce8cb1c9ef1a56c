#pragma once
/// Clips the drawing and the ray casts of its object's descendants to its rectangle: to the screen-aligned box of
/// its corners, so a turned mask clips to its bounding box on the screen.

#include "engine/core/Component.h"
#include "engine/core/math/Rect.h"

namespace engine::render {
class Camera;
}

namespace engine::ui {

class RectMask : public Component {
public:
    /// The clip box in screen pixels through `camera` (nullptr: overlay); empty on an object without a rectangle.
    engine::Rect ScreenBox(render::Camera* camera) const;
};

} // namespace engine::ui
