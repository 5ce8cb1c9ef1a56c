/*
 * Adds the interface rectangle to the scene object cache, filled on first need.
 */
#include "framework/shell/RectTransformBehaviour.h"

#include "engine/core/ComponentType.h"

RectTransformBehaviour::~RectTransformBehaviour() = default;

void RectTransformBehaviour::Awake() {
    // A cached rectangle skips the base's step too; the run that filled it had already done that
    // step.
    if (m_rectTransform) return;
    GameObjectBehaviour::Awake();
    m_rectTransform = dynamic_cast<engine::ui::RectTransform*>(engine::Component::Transform());
}

engine::ui::RectTransform* RectTransformBehaviour::Transform() {
    if (!m_rectTransform) Awake();
    return m_rectTransform.Get();
}

SCOPESHOT_COMPONENT(RectTransformBehaviour, GameObjectBehaviour) {}
