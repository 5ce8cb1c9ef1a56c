#pragma once
/// A dolly zoom: moves the camera below it along its local z, the distance d meaning local z = -d, as an eased tween
/// advanced on both the frame clock and the physics-step clock (the faster one leads). Deliberate: the zoom never
/// snaps to its end value, so its last step stops slightly short of it. Created disabled; `ON` with a duration
/// starts it; it disables itself when its progress reaches 1.

#include <memory>
#include <vector>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/queue/tagCallback.h"

class ZoomBehaviour : public engine::Component {
public:
    /// Every camera on the object and its active descendants, found at creation.
    std::vector<engine::Ref<engine::render::Camera>> m_cameras;
    /// Transform of the first camera found.
    engine::Ref<engine::Transform> m_cameraTransform;
    /// Distance at the start of the zoom.
    float fFrom = 0.0f;
    /// Distance at the end of the zoom.
    float fTo = 0.0f;
    /// Progress advanced in each frame.
    float fTime = 0.0f;
    /// Progress advanced in each physics step.
    float fFixedTime = 0.0f;
    /// Progress per second (1 / duration).
    float fSpeed = 1.0f;
    /// Ease exponent.
    float fPower = 2.0f;
    /// Distance at start.
    float fDefault = 0.0f;
    /// Raised with the current distance while the zoom moves and after an immediate change.
    engine::Event<float> onChange;

    /// Collects the cameras, then disables the component.
    void Awake() override;
    /// Takes the default distance.
    void Start() override;
    /// The frame half of the zoom; also detects its end.
    void Update() override;
    /// The physics-step half of the zoom; never ends it.
    void FixedUpdate() override;

    /// False, changing nothing, when the distance already is `distance`. Duration 0: the distance at once and one
    /// `onChange` (the component stays as it is). Otherwise a zoom from the current distance; a positive duration
    /// sets the speed, a power of 0 or more the exponent. False and logged without a camera.
    bool ON(float distance, float duration, float power);
    /// The current distance (minus the camera's local z); 0 without a camera.
    float Get() const;
    /// Local z of the camera = -distance, x and y kept.
    void Set(float distance);
    /// `fDefault`.
    float GetDefault() const;
    /// `m_cameras`.
    const std::vector<engine::Ref<engine::render::Camera>>& GetList() const;
    /// The component is enabled.
    bool IsAction() const;
    /// A new end-callback record with these values; a missing callback changes nothing.
    void SetCallback(const engine::Callback& callback, engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Sets the enabled state only when it differs.
    void SetEnabled(bool enabled);

protected:
    /// Distance = fFrom + (fTo - fFrom) x sin(t^fPower x pi/2) (sin(t x pi/2) for power 1), clamped to 0..1.
    void ApplyProgress(float t);

    std::unique_ptr<tagCallback> m_callback;
};
