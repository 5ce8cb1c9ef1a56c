/*
 * Eases a camera's local z between two distances. ON stores the end points, restarts both progress
 * counters and enables the component; Update and FixedUpdate then advance one counter each by the
 * shared fSpeed and place the camera by the larger of the two. Update alone ends the run, by
 * invoking the stored callback and disabling the component.
 */
#include "framework/camera/ZoomBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/util/Utility.h"

namespace {
constexpr float kPi = 3.1415927f;
}

void ZoomBehaviour::Awake() {
    if (engine::GameObject* own = GameObject()) {
        for (engine::render::Camera* camera : own->GetComponentsInChildren<engine::render::Camera>(false))
            m_cameras.emplace_back(camera);
    }
    // Get, Set and ON act on this first camera; the others are merely listed.
    if (!m_cameras.empty() && m_cameras.front()) m_cameraTransform = m_cameras.front()->Transform();
    SetEnabled(false);
}

void ZoomBehaviour::Start() { fDefault = Get(); }

float ZoomBehaviour::Get() const {
    const engine::Transform* camera = m_cameraTransform.Get();
    return camera ? -camera->LocalPosition().z : 0.0f;
}

void ZoomBehaviour::Set(float distance) {
    engine::Transform* camera = m_cameraTransform.Get();
    if (!camera) return;
    engine::Vector3 local = camera->LocalPosition();
    local.z = -distance;
    camera->SetLocalPosition(local);
}

bool ZoomBehaviour::ON(float distance, float duration, float power) {
    if (!m_cameraTransform) {
        engine::GameObject* own = GameObject();
        engine::Log::Warning("ZoomBehaviour: no camera below " + (own ? own->Name() : std::string("(none)")) +
                             "; the zoom is ignored");
        return false;
    }
    // The test is against the current distance, not the end of a running zoom, so asking in
    // mid-zoom for exactly the distance just reached leaves that zoom running.
    if (Get() == distance) return false;
    if (duration == 0.0f) {
        Set(distance);
        onChange.Invoke(Get());
        return true;
    }
    // Both counters must restart together: a leftover value in either would win the max and start
    // the new zoom part-way.
    fTime = 0.0f;
    fFixedTime = 0.0f;
    fFrom = Get();
    fTo = distance;
    // A duration of 2 gives 0.5 per second. A negative duration keeps the last speed, and a
    // negative power the last exponent.
    if (duration > 0.0f) fSpeed = Utility::SafeDivide(1.0f, duration);
    if (power >= 0.0f) fPower = power;
    SetEnabled(true);
    return true;
}

void ZoomBehaviour::ApplyProgress(float t) {
    // With power 2, t = 0.5 gives an eased share of about 0.38, so from 10 to 20 the distance is
    // about 13.8. A last step at t = 1.1 gives sin(1.21 x pi/2), about 0.95.
    const float shaped = fPower == 1.0f ? t : std::pow(t, fPower);
    const float eased = std::clamp(std::sin(shaped * kPi / 2.0f), 0.0f, 1.0f);
    Set(fFrom + (fTo - fFrom) * eased);
}

void ZoomBehaviour::Update() {
    fTime += Utility::ClampedDeltaTime(false) * fSpeed;
    const float t = std::max(fTime, fFixedTime);
    ApplyProgress(t);
    // When the physics counter leads, its own step has already reported this distance, so nothing
    // is raised here.
    if (t == fTime) onChange.Invoke(Get());
    // t covers both counters, so a zoom completed by physics steps is ended here at the next
    // frame.
    if (t >= 1.0f) {
        // Deliberate: the callback runs before the disable, so a callback that restarts the zoom is undone.
        if (m_callback) m_callback->Invoke(true);
        SetEnabled(false);
    }
}

void ZoomBehaviour::FixedUpdate() {
    fFixedTime += Utility::ClampedFixedDeltaTime(false) * fSpeed;
    const float t = std::max(fTime, fFixedTime);
    ApplyProgress(t);
    if (t == fFixedTime) onChange.Invoke(Get());
}

float ZoomBehaviour::GetDefault() const { return fDefault; }

const std::vector<engine::Ref<engine::render::Camera>>& ZoomBehaviour::GetList() const { return m_cameras; }

bool ZoomBehaviour::IsAction() const { return Enabled(); }

void ZoomBehaviour::SetCallback(const engine::Callback& callback, engine::BoxPtr wParam, engine::BoxPtr lParam) {
    if (!callback) return;
    m_callback = std::make_unique<tagCallback>(callback, std::move(wParam), std::move(lParam));
}

void ZoomBehaviour::SetEnabled(bool enabled) {
    if (Enabled() != enabled) engine::Component::SetEnabled(enabled);
}

SCOPESHOT_COMPONENT(ZoomBehaviour, engine::Component) {
    type.Field("fFrom", &ZoomBehaviour::fFrom);
    type.Field("fTo", &ZoomBehaviour::fTo);
    type.Field("fSpeed", &ZoomBehaviour::fSpeed);
    type.Field("fPower", &ZoomBehaviour::fPower);
}
