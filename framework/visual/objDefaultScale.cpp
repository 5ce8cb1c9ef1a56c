/*
 * Captures the local scale in Awake, so later bounces do not change what GetDefaultScale returns.
 */
#include "framework/visual/objDefaultScale.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

void objDefaultScale::Awake() { vDefaultScale = Transform()->LocalScale(); }

engine::Vector3 objDefaultScale::GetDefaultScale() const { return vDefaultScale; }

SCOPESHOT_COMPONENT(objDefaultScale, engine::Component) {}
