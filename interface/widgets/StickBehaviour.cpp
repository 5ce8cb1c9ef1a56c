/*
 * Keeps an interface element over a world object by converting the object's position to canvas
 * space in `LateUpdate`.
 */
#include "interface/widgets/StickBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "framework/util/Utility.h"

void StickBehaviour::LateUpdate() {
    engine::Transform* target = m_target.Get();
    if (!target) {
        SetEnabled(false);
        return;
    }
    if (engine::ui::RectTransform* rect = Transform()) rect->SetPosition(Utility::WorldToCanvas(target->Position()));
}

void StickBehaviour::Set(engine::Transform* target) {
    m_target = target;
    // `LateUpdate` switches the component off when it finds no target, so following a new one has
    // to switch it on again.
    if (!Enabled()) SetEnabled(true);
}

bool StickBehaviour::IsActive() {
    engine::GameObject* own = GameObject();
    return own && own->ActiveSelf();
}

SCOPESHOT_COMPONENT(StickBehaviour, RectTransformBehaviour) {
    type.RequiresRect();
    type.Field("m_target", &StickBehaviour::m_target);
}
