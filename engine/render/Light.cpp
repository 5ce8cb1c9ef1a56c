/*
 * Describes the light's colour and intensity to the component system as named fields, and looks up
 * the main light afresh from the render registry on each call.
 */
#include "engine/render/Light.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace engine::render {

struct LightFields {
    static void Describe(TypeBuilder<Light>& type) {
        type.Field("color", &Light::m_color);
        type.Field("intensity", &Light::m_intensity);
    }
};

SCOPESHOT_COMPONENT(Light, Component) { LightFields::Describe(type); }

Light* Light::Main() {
    const auto& lights = RenderRegistry::Get().Lights();
    return lights.empty() ? nullptr : lights.front();
}

Vector3 Light::Direction() const {
    const engine::Transform* t = Transform();
    // Without a transform, the direction falls back to the world's forward axis.
    return t ? t->Forward() : Vector3::Forward();
}

} // namespace engine::render
