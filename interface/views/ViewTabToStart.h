#pragma once
/// The "tap to start" screen of every stage: it waits for the first press that starts play. The stage opens it at
/// its first frame and hides it when play starts; it is never released, only hidden, and the next stage shows the
/// same view again.

#include "engine/core/Ref.h"
#include "interface/views/ViewBehaviour.h"

class ViewTabToStart : public ViewBehaviour {
public:
    /// The live view, or none.
    inline static engine::Ref<ViewTabToStart> instance;

    /// Shows the live view, or opens the template "TabToStart" when none is live.
    static void ON();
    /// Hides the live view (it stays live).
    static void OFF();
    /// A view is live.
    static bool Is();
    /// The live view, or none.
    static ViewTabToStart* Get();

    /// Registers itself, then the interface initialisation.
    void Awake() override;
    /// A press of the primary pointer outside the interface, or a release of the space key, once the stage has been
    /// up for 0.15 s: hides itself and starts play.
    void Update() override;
    /// The base hook, then clears the instance when it holds this view.
    void OnDestroy() override;
};
