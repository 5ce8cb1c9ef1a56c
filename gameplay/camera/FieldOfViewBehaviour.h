#pragma once
/// Changes the field of view of the cameras on its object and below it, at once or as an eased tween. The sniper
/// zoom runs through it on the game camera. The component is enabled exactly while a tween runs.
///
/// Both progress values start a tween at 0.5 and the faster of the frame clock and the physics-step clock decides
/// the pose, so a tween jumps at least 38.3 % of the way in its first update and a tween of duration d lasts d / 4
/// of capped unscaled time (deliberate: the zoom was tuned that way).

#include <vector>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/queue/tagCallback.h"

class FieldOfViewBehaviour : public engine::Component {
public:
    /// The active cameras on the own object and below it, collected at creation.
    std::vector<engine::Ref<engine::render::Camera>> m_cameras;
    /// Field of view when the running tween started.
    float fFrom = 0.0f;
    /// Target field of view.
    float fTo = 0.0f;
    /// Tween progress advanced once per frame.
    float fFrameProgress = 0.0f;
    /// Tween progress advanced once per physics step.
    float fStepProgress = 0.0f;
    /// Progress per second.
    float fSpeed = 1.0f;
    /// Easing exponent.
    float fPower = 2.0f;
    /// Raised with the current field of view while a tween moves and after an immediate change.
    engine::Event<float> onChange;
    /// Run once when a tween ends; empty until set.
    tagCallback m_callback;

    /// The creation step: collects the cameras, then disables the component (idle until a tween starts).
    void Awake() override;
    /// The frame half of the tween; also detects its end.
    void Update() override;
    /// The physics-step half of the tween; never ends it.
    void FixedUpdate() override;

    /// False, changing nothing, when `fieldOfView` equals `Get` exactly; otherwise a tween over `duration` seconds
    /// (or an immediate change for duration 0, which leaves a running tween running); true.
    bool ON(float fieldOfView, float duration);
    /// Writes the value to every camera of `m_cameras`.
    void Set(float fieldOfView);
    /// The first camera's field of view; 0 without cameras.
    float Get() const;
    /// A tween runs.
    bool IsAction() const { return Enabled(); }
    /// `m_cameras`.
    const std::vector<engine::Ref<engine::render::Camera>>& GetList() const { return m_cameras; }
    /// Replaces the end callback with these three values; a missing callback keeps the old record.
    void SetCallback(const engine::Callback& callback, const engine::BoxPtr& wParam, const engine::BoxPtr& lParam);

private:
    void Advance(float& progress, float step);
};
