/*
 * Only registers `delay`; the countdown runs in `MotionBehaviour::Update`.
 */
#include "framework/motion/DelayBehaviour.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(DelayBehaviour, TransformBehaviour) { type.Field("delay", &DelayBehaviour::delay); }
