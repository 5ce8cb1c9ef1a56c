#pragma once
/// The clear view that ends a cleared stage; it holds the next-stage button. The stage opens it with a delay from
/// its `Clear`. The clear and failed views exclude each other at the moment of opening: an opening goes ahead only
/// when neither view is live and no opening of the other is still queued.

#include "engine/core/Box.h"
#include "engine/core/Ref.h"
#include "interface/views/ViewBehaviour.h"

class ViewClear : public ViewBehaviour {
public:
    /// The live view, or none.
    inline static engine::Ref<ViewClear> instance;

    /// With `delay` above 0: queues the opening after that many seconds of game time, unless one is queued already
    /// (the earlier one stands). Otherwise opens the template "Clear" unless a clear or failed view is live or queued.
    static void ON(float delay);
    /// Releases the live view, or cancels a queued opening when none is live.
    static void OFF();
    /// The view is live; or, with `queued`, its opening is queued.
    static bool Is(bool queued);
    /// The live view, or none.
    static ViewClear* Get();
    /// The queued opening: `ON` with no delay.
    static void funcON(engine::BoxPtr wParam, engine::BoxPtr lParam);

    /// Registers itself, then the interface initialisation.
    void Awake() override;
    /// The first frame: the stage's `OnClear`, when a stage exists.
    void Start() override;
    /// Clears the instance when it holds this view, cancels any queued opening, then the base hook.
    void OnDestroy() override;
};
