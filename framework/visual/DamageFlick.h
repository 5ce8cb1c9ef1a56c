#pragma once
/// A damage flash of every renderer of a model: ten white flashes a second, each 0.05 s long, for `fTime` seconds,
/// ending with the shaders the renderers had before. Deliberate: it starts enabled with 1 s, so it flashes as soon as
/// its object runs.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "framework/shell/TransformBehaviour.h"
#include "framework/visual/MaterialProperty.h"

class DamageFlick : public TransformBehaviour {
public:
    /// Flash time left in seconds.
    float fTime = 1.0f;

    /// The chain's creation step, then the `MaterialProperty` of every renderer in the object and its children
    /// (inactive ones included), taken or added on the renderer's object.
    void Awake() override;
    /// One flash step while enabled.
    void Update() override;

    /// Flashes for `seconds`; enables.
    void ON(float seconds);
    /// `SetColor` of every material keeper.
    void SetColorAll(const engine::Color& color);
    /// `Restore` of every material keeper.
    void RestoreAll();
    /// Sets the enabled state only when it differs.
    void SetEnabled(bool enabled);

protected:
    std::vector<engine::Ref<MaterialProperty>> m_properties;

private:
    bool m_missingLogged = false;
};
