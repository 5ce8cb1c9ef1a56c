/*
 * Passes Chubby calls on to a bounce component that Awake looks up, so a caller needs no knowledge
 * of where it sits.
 */
#include "interface/widgets/IconBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

void IconBehaviour::Awake() {
    RectTransformBehaviour::Awake();
    // A bounce that is already set is kept, and the search is skipped.
    if (m_chubby) return;
    engine::GameObject* own = GameObject();
    m_chubby = own ? own->GetComponentInChildren<ChubbyBehaviour>(true) : nullptr;
}

void IconBehaviour::Chubby() {
    if (ChubbyBehaviour* chubby = m_chubby.Get()) chubby->ON(0.0f, false);
}

SCOPESHOT_COMPONENT(IconBehaviour, RectTransformBehaviour) {
    type.RequiresRect();
    type.Method("Chubby", &IconBehaviour::Chubby);
}
