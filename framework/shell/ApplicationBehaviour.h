#pragma once
/// The concrete application root: the base's services plus the weapon catalog.

#include "engine/core/Ref.h"
#include "framework/shell/ApplicationBehaviourBase.h"

class CAssets;

class ApplicationBehaviour : public ApplicationBehaviourBase {
public:
    /// The weapon catalog, found like the other services at creation; none when absent.
    engine::Ref<CAssets> Assets;

    /// The creation step: the base's, then the first `CAssets` on the own object and active descendants.
    void Awake() override;
};
