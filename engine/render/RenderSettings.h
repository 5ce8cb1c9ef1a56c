#pragma once
/// Scene-wide lighting: the ambient light "Standard" materials add to the directional light.

#include "engine/core/math/Color.h"

namespace engine::render {

class RenderSettings {
public:
    /// Default (0.25, 0.25, 0.25).
    static Color AmbientLight();
    /// Takes effect at the next frame.
    static void SetAmbientLight(const Color& color);
    /// The default again (tests).
    static void Reset();
};

} // namespace engine::render
