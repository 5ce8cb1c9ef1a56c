#pragma once
/// The marker that ties a spawned effect's object to the effect registry: `EffectSpawner` adds one where the object
/// carries none, and the effect leaves the registry when its object is destroyed.

#include "framework/shell/TransformBehaviour.h"

class EffectBehaviour : public TransformBehaviour {
public:
    /// `Unregister` of `EffectSpawner` with itself.
    void OnDestroy() override;
};
