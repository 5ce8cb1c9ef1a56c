/*
 * Places the object at a random offset from vRest in each Update and shrinks the range until OFF
 * ends the shake. The enabled state marks a running shake, so Awake disables and ON enables.
 */
#include "framework/visual/VibrateBehaviour.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "framework/util/Utility.h"

void VibrateBehaviour::Awake() {
    TransformBehaviour::Awake();
    SetEnabled(false);
}

void VibrateBehaviour::ON(float amplitude) {
    if (amplitude <= 0.0f) return;
    // During a shake the position includes a random offset, so only an idle component may supply a
    // new rest.
    if (!Enabled()) {
        if (engine::Transform* own = Transform()) vRest = own->LocalPosition();
    }
    fAmplitude = amplitude;
    SetEnabled(true);
}

void VibrateBehaviour::OFF() {
    // An idle object may have been moved since its last shake, and the old vRest must not
    // overwrite that.
    if (IsActiveAndEnabled()) {
        if (engine::Transform* own = Transform()) own->SetLocalPosition(vRest);
    }
    m_callback.Invoke(true);
    SetEnabled(false);
}

void VibrateBehaviour::CallBack(const engine::Callback& callback, engine::BoxPtr wParam, engine::BoxPtr lParam) {
    m_callback.Set(callback, std::move(wParam), std::move(lParam));
}

bool VibrateBehaviour::IsAction() const { return IsActiveAndEnabled(); }

void VibrateBehaviour::Update() {
    if (engine::Transform* own = Transform()) {
        const float x = Utility::RandomRange(-fAmplitude, fAmplitude);
        const float y = Utility::RandomRange(-fAmplitude, fAmplitude);
        const float z = Utility::RandomRange(-fAmplitude, fAmplitude);
        own->SetLocalPosition(vRest + engine::Vector3(x, y, z));
    }
    // Deliberate: at time scale 0 the frame factor keeps its last value, so the shake still decays.
    fAmplitude *= 1.0f - 0.15f * std::min(Utility::FrameFactor(false), 0.98f);
    // At the 0.98 cap each step keeps 0.853 of the amplitude, so a shake of 1 ends after 44 steps.
    if (fAmplitude <= 0.001f) OFF();
}

SCOPESHOT_COMPONENT(VibrateBehaviour, TransformBehaviour) {
    type.Field("vRest", &VibrateBehaviour::vRest);
    type.Field("fAmplitude", &VibrateBehaviour::fAmplitude);
    type.Method("ON", &VibrateBehaviour::ON);
    type.Method("OFF", &VibrateBehaviour::OFF);
}
