#pragma once
/// Marks the rectangle that covers the canvas less the screen's unsafe borders; the interface canvas finds it below
/// itself (or makes one) and fits it to the screen's safe area. It has no members of its own.

#include "framework/shell/RectTransformBehaviour.h"

class SafeAreaBehaviour : public RectTransformBehaviour {};
