#pragma once
/// Marks a start count placed in a stage: its own count-down (images, animation, the moment its object goes) is scene
/// content; when its object is destroyed at the end of the count, play starts.

#include "engine/core/Ref.h"
#include "framework/shell/TransformBehaviour.h"

class StartCountBehaviour : public TransformBehaviour {
public:
    /// The live start count, or none.
    static StartCountBehaviour* Get() { return instance.Get(); }

    /// Becomes the live start count, then the transform's creation step.
    void Awake() override;
    /// Clears the live start count when it is this one; then, when the stage exists, its `OnStart` (which does
    /// nothing while play already runs). Not when the count goes with its unloading scene or with the application.
    void OnDestroy() override;
    /// Remembers that the application quits, so that the teardown does not start play.
    void OnApplicationQuit() override;

private:
    bool SceneStays();

    inline static engine::Ref<StartCountBehaviour> instance;
    bool m_quitting = false;
};
