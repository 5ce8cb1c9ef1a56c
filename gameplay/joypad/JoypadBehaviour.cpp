#include "gameplay/joypad/JoypadBehaviour.h"

#include "engine/core/ComponentType.h"

void JoypadBehaviour::Awake() {
    instance = this;
    JoypadBehaviourBase::Awake();
}

void JoypadBehaviour::OnDestroy() {
    if (instance.Raw() == this) instance = nullptr;
}

SCOPESHOT_COMPONENT(JoypadBehaviour, JoypadBehaviourBase) {}
