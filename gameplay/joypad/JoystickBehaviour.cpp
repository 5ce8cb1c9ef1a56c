/*
 * Registers the joystick knob's component type, which asks for a rect.
 */
#include "gameplay/joypad/JoystickBehaviour.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(JoystickBehaviour, RectTransformBehaviour) { type.RequiresRect(); }
