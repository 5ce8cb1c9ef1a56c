#pragma once
/// One vertex of dynamic geometry (interface canvases, particle quads): a world-space position (overlay canvases:
/// screen pixels), a colour and a texture coordinate.

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine::render {

struct DrawVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv;
};

} // namespace engine::render
