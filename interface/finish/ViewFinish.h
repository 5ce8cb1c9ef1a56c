#pragma once
/// A result view for a finished stage.
///
/// Stand-in: the live view, `OFF`, which the stage calls at its start, and `funcNextStage`, which the next-stage
/// button queues; the count-up, the roulette hand-over and opening the view arrive with the finish view.

#include "engine/core/Box.h"
#include "engine/core/Ref.h"
#include "interface/views/ViewBehaviour.h"

class ViewFinish : public ViewBehaviour {
public:
    /// The live finish view, or none.
    inline static engine::Ref<ViewFinish> instance;

    /// The live finish view, or none.
    static ViewFinish* Get() { return instance.Get(); }
    /// Releases the live finish view.
    static void OFF();

    /// Queued bound to the view: `NextStage` (false) of the application's game controller; logged and skipped
    /// without one.
    void funcNextStage(engine::BoxPtr wParam, engine::BoxPtr lParam);

    /// Registers itself, then the interface initialisation.
    void Awake() override;
    /// The base hook, then clears the instance when it holds this view.
    void OnDestroy() override;
};
