#pragma once
/// The knob of the on-screen joystick; adds nothing.

#include "framework/shell/RectTransformBehaviour.h"

class JoystickBehaviour : public RectTransformBehaviour {};
