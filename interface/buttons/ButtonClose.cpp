/*
 * Looks its view up once at initialisation and releases it when the base's click handler runs
 * `Execute`.
 */
#include "interface/buttons/ButtonClose.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "interface/views/ViewBehaviour.h"

void ButtonClose::Awake() {
    RectTransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    // Inactive views count, so the button also finds a view that is still hidden when this runs.
    m_view = own ? own->GetComponentInParent<ViewBehaviour>(true) : nullptr;
}

bool ButtonClose::Execute() {
    if (ViewBehaviour* view = m_view.Get()) view->Release();
    return true;
}

SCOPESHOT_COMPONENT(ButtonClose, ButtonBehaviour) {}
