/*
 * Awake finds the image, and Terminated later greys it and shows the marker object.
 */
#include "interface/hud/TargetCounterItemBehaviour.h"

#include "engine/core/ComponentType.h"
#include "framework/util/Utility.h"

namespace {
constexpr float kTerminatedGrey = 149.0f / 255.0f;
}

void TargetCounterItemBehaviour::Awake() {
    RectTransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    m_image = own ? own->GetComponentInChildren<engine::ui::Image>() : nullptr;
}

// The counter calls this again on each refresh for icons already grey; the colour is a fixed
// value, so repeats do not darken it further.
void TargetCounterItemBehaviour::Terminated() {
    if (engine::ui::Image* image = m_image.Get()) {
        const engine::Color current = image->Color();
        image->SetColor(engine::Color(kTerminatedGrey, kTerminatedGrey, kTerminatedGrey, current.a));
    }
    // This does not depend on the image, so an icon without one still asks for its marker.
    Utility::Activate(m_terminated.Get());
}

SCOPESHOT_COMPONENT(TargetCounterItemBehaviour, RectTransformBehaviour) {
    type.RequiresRect();
    type.Field("m_terminated", &TargetCounterItemBehaviour::m_terminated);
}
