#include "gameplay/joypad/JoypadBehaviourBase.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/joypad/JoystickBehaviour.h"

JoypadBehaviourBase::~JoypadBehaviourBase() = default;

void JoypadBehaviourBase::Awake() {
    RectTransformBehaviour::Awake();
    if (engine::GameObject* own = GameObject()) m_joystick = own->GetComponentInChildren<JoystickBehaviour>();
}

void JoypadBehaviourBase::Active() {
    if (engine::GameObject* own = GameObject()) own->SetActive(true);
}

void JoypadBehaviourBase::Inactive() {
    if (engine::GameObject* own = GameObject()) own->SetActive(false);
}

void JoypadBehaviourBase::Reset() {
    if (JoystickBehaviour* knob = m_joystick.Get())
        if (engine::ui::RectTransform* rect = knob->Transform()) rect->SetAnchoredPosition({0.0f, 0.0f});
    m_touch = nullptr;
}

SCOPESHOT_COMPONENT(JoypadBehaviourBase, RectTransformBehaviour) {
    type.RequiresRect();
    type.Field("isStickReturn", &JoypadBehaviourBase::isStickReturn);
    type.Field("isFreeTouch", &JoypadBehaviourBase::isFreeTouch);
}
