#pragma once
/// One vertex of an interface mesh: what graphics build and mesh modifiers read and change.

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace engine::ui {

struct UIVertex {
    /// In the graphic's rectangle space (x right, y up, z towards the viewer's back).
    Vector3 position{0.0f, 0.0f, 0.0f};
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    /// uv0 addresses the graphic's texture; the others are free for effects.
    Vector4 uv0{0.0f, 0.0f, 0.0f, 0.0f};
    Vector4 uv1{0.0f, 0.0f, 0.0f, 0.0f};
    Vector4 uv2{0.0f, 0.0f, 0.0f, 0.0f};
    Vector4 uv3{0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace engine::ui
