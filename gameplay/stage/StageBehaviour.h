#pragma once
/// The live stage: the single stage component of the loaded stage scene.

#include "engine/core/Ref.h"
#include "gameplay/stage/StageBehaviourBase.h"

class StageBehaviour : public StageBehaviourBase {
public:
    /// The live stage, or none.
    static StageBehaviour* Get() { return instance.Get(); }

    /// Runs once: registers the stage, then the base initialisation.
    void Awake() override;
    /// Clears the instance when it holds this stage.
    void OnDestroy() override;

protected:
    inline static engine::Ref<StageBehaviour> instance;
};
