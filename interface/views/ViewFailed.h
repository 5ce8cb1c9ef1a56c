#pragma once
/// The failed view that ends a failed stage; it holds the restart and retry buttons. The stage opens it with a delay
/// from its `Failed`. It excludes the clear view at the moment of opening (see `ViewClear`).

#include "engine/core/Box.h"
#include "engine/core/Ref.h"
#include "interface/views/ViewBehaviour.h"

class ViewFailed : public ViewBehaviour {
public:
    /// The live view, or none.
    inline static engine::Ref<ViewFailed> instance;

    /// With `delay` above 0: queues the opening after that many seconds of game time, unless one is queued already
    /// (the earlier one stands). Otherwise opens the template "Failed" unless a failed or clear view is live or queued.
    static void ON(float delay);
    /// Releases the live view, or cancels a queued opening when none is live.
    static void OFF();
    /// The view is live or its opening is queued; `queued` is not consulted (deliberate, unlike the clear view).
    static bool Is(bool queued);
    /// The live view, or none.
    static ViewFailed* Get();
    /// The queued opening: `ON` with no delay.
    static void funcON(engine::BoxPtr wParam, engine::BoxPtr lParam);

    /// Registers itself, then the interface initialisation.
    void Awake() override;
    /// The first frame: the stage's `OnFailed`, when a stage exists.
    void Start() override;
    /// Clears the instance when it holds this view, then the base hook. A queued opening stays queued (deliberate).
    void OnDestroy() override;
};
