/*
 * Extends the creation chain by one step: the cached object and transform first, then a copy of
 * the static application root as it stands.
 */
#include "framework/shell/FrameworkBehaviour.h"

#include "engine/core/ComponentType.h"
#include "framework/shell/ApplicationBehaviourBase.h"

FrameworkBehaviour::~FrameworkBehaviour() = default;

void FrameworkBehaviour::Awake() {
    TransformBehaviour::Awake();
    m_application = ApplicationBehaviourBase::This;
}

SCOPESHOT_COMPONENT(FrameworkBehaviour, TransformBehaviour) {}
