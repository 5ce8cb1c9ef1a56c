#pragma once
/// A warning overlay that the ball, the player and the stage's end hook close.

#include "engine/core/Ref.h"
#include "interface/views/ViewBehaviour.h"

class ViewDanger : public ViewBehaviour {
public:
    /// The live danger view, or none.
    inline static engine::Ref<ViewDanger> instance;

    /// Opens the template "Danger" when no danger view is live.
    static void ON();
    /// The live danger view, or none.
    static ViewDanger* Get() { return instance.Get(); }
    /// Destroys the live danger view's object.
    static void OFF();

    /// Registers itself, then the interface initialisation.
    void Awake() override;
    /// The base hook, then clears the instance when it holds this view.
    void OnDestroy() override;
};
