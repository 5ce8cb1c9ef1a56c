/*
 * Runs a field-of-view tween on two clocks: ON sets the start state and enables the component,
 * Update and FixedUpdate each push their own progress through Advance, and the larger progress
 * sets the pose. Only Update ends the tween, whichever clock got there first.
 */
#include "gameplay/camera/FieldOfViewBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/MathUtil.h"
#include "framework/util/Utility.h"

void FieldOfViewBehaviour::Awake() {
    m_cameras.clear();
    if (engine::GameObject* own = GameObject())
        for (engine::render::Camera* camera : own->GetComponentsInChildren<engine::render::Camera>())
            m_cameras.emplace_back(camera);
    SetEnabled(false);
}

bool FieldOfViewBehaviour::ON(float fieldOfView, float duration) {
    if (fieldOfView == Get()) return false;
    if (duration != 0.0f) {
        fFrameProgress = 0.5f;
        fStepProgress = 0.5f;
        // Starting from the current value lets a new tween take over a running one without a jump
        // back. For a duration of 2 the speed below is 0.5 / 0.5 = 1 per second, so the remaining
        // half takes 0.5 s.
        fFrom = Get();
        fTo = fieldOfView;
        // The progress starts half way, so the speed is doubled to keep the nominal duration's scale.
        fSpeed = Utility::SafeDivide(1.0f, duration) / 0.5f;
        SetEnabled(true);
    } else {
        Set(fieldOfView);
        onChange.Invoke(Get());
    }
    return true;
}

void FieldOfViewBehaviour::Set(float fieldOfView) {
    for (const auto& camera : m_cameras)
        if (engine::render::Camera* c = camera.Get()) c->SetFieldOfView(fieldOfView);
}

float FieldOfViewBehaviour::Get() const {
    if (m_cameras.empty()) return 0.0f;
    const engine::render::Camera* first = m_cameras.front().Get();
    return first ? first->FieldOfView() : 0.0f;
}

void FieldOfViewBehaviour::SetCallback(const engine::Callback& callback, const engine::BoxPtr& wParam,
                                       const engine::BoxPtr& lParam) {
    m_callback.Set(callback, wParam, lParam);
}

// Eases with a sine over the powered progress: at power 2, progress 0.5 gives sin(0.25 x 90°) =
// 0.383 and 0.75 gives 0.773. Only the clock that leads, or ties, raises onChange, so the trailing
// one does not report the same pose again.
void FieldOfViewBehaviour::Advance(float& progress, float step) {
    progress += step * fSpeed;
    const float p = std::max(fFrameProgress, fStepProgress);
    const float a = engine::Math::Clamp01(std::sin(std::pow(p, fPower) * engine::Math::Pi * 0.5f));
    Set(fFrom + (fTo - fFrom) * a);
    if (onChange.Count() > 0 && p == progress) onChange.Invoke(Get());
}

void FieldOfViewBehaviour::Update() {
    Advance(fFrameProgress, Utility::ClampedDeltaTime(false));
    const float p = std::max(fFrameProgress, fStepProgress);
    if (p < 1.0f) return;
    // The last step usually overshoots 1, where the sine falls again (progress 1.1 gives about
    // 0.95), so the exact target is written here.
    for (const auto& camera : m_cameras)
        if (engine::render::Camera* c = camera.Get()) c->SetFieldOfView(fTo);
    m_callback.Invoke(true);
    SetEnabled(false);
}

void FieldOfViewBehaviour::FixedUpdate() { Advance(fStepProgress, Utility::ClampedFixedDeltaTime(false)); }

SCOPESHOT_COMPONENT(FieldOfViewBehaviour, engine::Component) {
    type.Field("fSpeed", &FieldOfViewBehaviour::fSpeed);
    type.Field("fPower", &FieldOfViewBehaviour::fPower);
}
