#pragma once
/// Sets the main colour of a material chosen in the scene, and keeps a default colour for it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/render/Material.h"

class MaterialBehaviour : public engine::Component {
public:
    /// The colour handed out by `GetDefaultColor` (set in the scene).
    engine::Color defaultColor;
    /// The material to colour (set in the scene).
    engine::Ref<engine::render::Material> material;

    /// The main colour of `material` = `color`, when `material` is set.
    void Set(const engine::Color& color);
    /// `defaultColor`.
    engine::Color GetDefaultColor() const;
};
