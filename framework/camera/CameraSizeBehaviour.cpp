/*
 * Eases a camera's orthographic size on top of the inherited tween: ON records the start and end
 * sizes and hands the timing to Play, and Apply turns a progress value into a size.
 */
#include "framework/camera/CameraSizeBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
constexpr float kPi = 3.1415927f;
}

void CameraSizeBehaviour::Awake() {
    MotionBehaviour::Awake();
    // A camera already in m_camera is kept; the search fills an empty reference.
    if (m_camera) return;
    if (engine::GameObject* own = GameObject()) m_camera = own->GetComponentInChildren<engine::render::Camera>();
}

void CameraSizeBehaviour::ON(float size, float duration, float power, float delayTime, MotionEndAction action) {
    engine::render::Camera* camera = m_camera.Get();
    if (!camera) {
        engine::GameObject* own = GameObject();
        engine::Log::Warning("CameraSizeBehaviour: no camera on " + (own ? own->Name() : std::string("(none)")) +
                             "; the size tween is ignored");
        return;
    }
    // Reading the size now lets a call during a running tween carry on from the size reached so
    // far.
    fFrom = camera->OrthographicSize();
    fTo = size;
    Play(duration, power, delayTime, action);
}

void CameraSizeBehaviour::Apply(float progress) {
    engine::render::Camera* camera = m_camera.Get();
    if (!camera) return;
    // With power 2, progress 0.5 becomes 0.25 and sin(0.25 x pi/2) is about 0.38, so a tween from
    // 5 to 10 stands at about 6.9.
    const float shaped = fPower != 1.0f && fPower != 0.0f ? std::pow(progress, fPower) : progress;
    const float eased = std::clamp(std::sin(shaped * kPi / 2.0f), 0.0f, 1.0f);
    camera->SetOrthographicSize(fFrom + eased * (fTo - fFrom));
}

SCOPESHOT_COMPONENT(CameraSizeBehaviour, MotionBehaviour) {
    type.Field("fFrom", &CameraSizeBehaviour::fFrom);
    type.Field("fTo", &CameraSizeBehaviour::fTo);
}
