/*
 * Passes a colour on to the scene-chosen material; defaultColor is merely stored, so a caller must
 * hand it to Set to apply it.
 */
#include "framework/visual/MaterialBehaviour.h"

#include "engine/core/ComponentType.h"

void MaterialBehaviour::Set(const engine::Color& color) {
    if (engine::render::Material* target = material.Get()) target->SetColor(color);
}

engine::Color MaterialBehaviour::GetDefaultColor() const { return defaultColor; }

SCOPESHOT_COMPONENT(MaterialBehaviour, engine::Component) {
    type.Field("defaultColor", &MaterialBehaviour::defaultColor);
    type.Field("material", &MaterialBehaviour::material);
}
