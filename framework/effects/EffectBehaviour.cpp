/*
 * Takes an effect's entry out of the spawner's registry as its component is destroyed.
 */
#include "framework/effects/EffectBehaviour.h"

#include "engine/core/ComponentType.h"
#include "framework/effects/EffectSpawner.h"

void EffectBehaviour::OnDestroy() { EffectSpawner::Unregister(this); }

SCOPESHOT_COMPONENT(EffectBehaviour, TransformBehaviour) {}
