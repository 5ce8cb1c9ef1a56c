#pragma once
/// A decaying random shake of the local position about a rest position. Created disabled; `ON` starts it; it ends
/// by itself when the amplitude has decayed (or on `OFF`), back at the rest position, running its end callback once.

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/math/Vector3.h"
#include "framework/queue/tagCallback.h"
#include "framework/shell/TransformBehaviour.h"

class VibrateBehaviour : public TransformBehaviour {
public:
    /// Local position to return to.
    engine::Vector3 vRest;
    /// Current shake amplitude.
    float fAmplitude = 0.0f;

    /// The chain's creation step, then the component disables itself.
    void Awake() override;
    /// One shake step while enabled: a random offset, then the amplitude decays; at 0.001 or less, `OFF`.
    void Update() override;

    /// Shakes with `amplitude` (0 or less does nothing); an idle component takes the current local position as its
    /// rest, a running shake keeps its rest.
    void ON(float amplitude);
    /// Back to the rest position when shaking; the end callback runs once and is cleared (also when idle); disables.
    void OFF();
    /// Stores the end callback; a missing callback is ignored.
    void CallBack(const engine::Callback& callback, engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Active and enabled.
    bool IsAction() const;

protected:
    tagCallback m_callback;
};
