#pragma once
/// A directional light: it shines along its transform's forward with a colour and an intensity. "Standard" materials
/// take the first enabled light (creation order) plus the ambient light of `RenderSettings`. No shadows, no fog.

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace engine::render {

enum class LightType { Directional };

class Light : public Component {
public:
    /// The light "Standard" materials use this frame: the first enabled light on an active object, or nullptr.
    static Light* Main();

    /// Always directional.
    LightType Type() const { return LightType::Directional; }
    /// The light's colour; default white.
    engine::Color Color() const { return m_color; }
    /// Takes effect at the next frame.
    void SetColor(const engine::Color& color) { m_color = color; }
    /// Times the colour; default 1.
    float Intensity() const { return m_intensity; }
    /// Takes effect at the next frame.
    void SetIntensity(float intensity) { m_intensity = intensity; }
    /// The direction light travels (the transform's forward).
    Vector3 Direction() const;

private:
    friend struct LightFields;
    engine::Color m_color = engine::Color::White();
    float m_intensity = 1.0f;
};

} // namespace engine::render
