#pragma once
/// Shows or hides its own object on request (content binds `Active` and `Inactive` to events).

#include "engine/core/Box.h"
#include "framework/shell/TransformBehaviour.h"

class TrailBehaviour : public TransformBehaviour {
public:
    /// `Activate` of `Utility` on the own object.
    void Active();
    /// Deactivates the own object when it is active.
    void Inactive();
    /// Queued-callback form of `Inactive`; both arguments are ignored.
    void funcInactive(engine::BoxPtr wParam, engine::BoxPtr lParam);
};
