#pragma once
/// The live finish marker.

#include "engine/core/Ref.h"
#include "gameplay/stage/FinishBehaviourBase.h"

class FinishBehaviour : public FinishBehaviourBase {
public:
    /// The live finish marker, or none.
    static FinishBehaviour* Get() { return instance.Get(); }

    /// Registers the marker (on every run), then the transform's initialisation.
    void Awake() override;
    /// Clears the instance when it holds this marker.
    void OnDestroy() override;

private:
    inline static engine::Ref<FinishBehaviour> instance;
};
