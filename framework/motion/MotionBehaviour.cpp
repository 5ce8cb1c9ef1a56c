#include "framework/motion/MotionBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "framework/util/Utility.h"

const std::vector<std::pair<const char*, MotionEndAction>>& engine::EnumNames<MotionEndAction>::Table() {
    static const std::vector<std::pair<const char*, MotionEndAction>> names{
        {"NOTHING", MotionEndAction::NOTHING},
        {"COMPONENT_DESTROY", MotionEndAction::COMPONENT_DESTROY},
        {"DESTROY", MotionEndAction::DESTROY},
        {"END", MotionEndAction::END}};
    return names;
}

void MotionBehaviour::Awake() {
    DelayBehaviour::Awake();
    SetEnabled(false);
}

void MotionBehaviour::Update() {
    const float frame = unscaleDeltaTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    if (delay > 0.0f) {
        // The frame that uses up the delay does not advance the progress as well.
        delay -= frame;
        return;
    }
    fTime += frame * fSpeed;
    float progress = fTime;
    if (fPower != 1.0f && fPower != 0.0f) progress = std::pow(fTime, fPower);
    // No lower clamp: the subclasses clamp their eased value themselves.
    Apply(std::min(progress, 1.0f));
    if (fTime < 1.0f) return;

    OnComplete();
    // Both destructions are deferred to the end of the frame, so the callback below still runs.
    if (endAction == MotionEndAction::COMPONENT_DESTROY) Utility::Destroy(static_cast<engine::Component*>(this));
    else if (endAction == MotionEndAction::DESTROY) Utility::Destroy(GameObject());
    // Deliberate: the callback runs before the disable, so a callback that restarts this tween is undone.
    if (m_callback) m_callback->Invoke(true);
    if (engine::Component::Enabled()) SetEnabled(false);
}

void MotionBehaviour::Play(float duration, float power, float delayTime, MotionEndAction action) {
    if (duration == 0.0f) {
        // Deliberate: the target is shown without ending the tween; no end action, no callback.
        Apply(1.0f);
        return;
    }
    fTime = 0.0f;
    if (duration > 0.0f) fSpeed = Utility::SafeDivide(1.0f, duration);
    if (power > 0.0f) fPower = power;
    if (delayTime > 0.0f) delay = delayTime;
    endAction = action;
    SetEnabled(true);
}

void MotionBehaviour::SetCallback(const engine::Callback& callback, engine::BoxPtr wParam, engine::BoxPtr lParam) {
    if (!callback) return;
    if (m_callback) m_callback->Set(callback, std::move(wParam), std::move(lParam));
    else m_callback = std::make_unique<tagCallback>(callback, std::move(wParam), std::move(lParam));
}

bool MotionBehaviour::IsAction() const { return IsActiveAndEnabled(); }

void MotionBehaviour::Cencel() { SetEnabled(false); }

void MotionBehaviour::SetEnabled(bool enabled) {
    if (engine::Component::Enabled() != enabled) engine::Component::SetEnabled(enabled);
}

SCOPESHOT_COMPONENT(MotionBehaviour, DelayBehaviour) {
    type.Field("fTime", &MotionBehaviour::fTime);
    type.Field("fSpeed", &MotionBehaviour::fSpeed);
    type.Field("fPower", &MotionBehaviour::fPower);
    type.Field("unscaleDeltaTime", &MotionBehaviour::unscaleDeltaTime);
    type.Field("endAction", &MotionBehaviour::endAction);
    type.Method("Cencel", &MotionBehaviour::Cencel);
}
