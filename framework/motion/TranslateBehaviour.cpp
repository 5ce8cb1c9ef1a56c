/*
 * Moves a transform in one of three coordinate modes and reports the steps to listeners. `ON`
 * reads the start through `GetPosition` and enables the component; `Update` then advances the
 * progress, eases it and writes the result through `ApplyPosition`. Both helpers choose the mode
 * from the same two flags, with `isAnchored` taking precedence over `isLocal`, so the flags have
 * to stay unchanged while a tween runs. The enabled flag is the only running state.
 */
#include "framework/motion/TranslateBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/math/Vector2.h"
#include "framework/util/Utility.h"

namespace {
constexpr float kPi = 3.1415927f;
}

void TranslateBehaviour::Awake() {
    // A second run (the engine's own creation step after an early `ON`) must not stop a tween already started.
    if (m_transform) return;
    TransformBehaviour::Awake();
    engine::Component::SetEnabled(false);
}

void TranslateBehaviour::ON(const engine::Vector3& target, float duration, float power) {
    // `Awake` ends by disabling the component, so it has to run before the enable at the end of
    // this method.
    if (!m_transform) Awake();
    // The start is read in the mode the flags select now, so `isAnchored` and `isLocal` must be
    // set before `ON`.
    vFrom = GetPosition();
    vTo = target;
    fTime = 0.0f;
    if (duration > 0.0f) fSpeed = Utility::SafeDivide(1.0f, duration);
    if (power > 0.0f) fPow = power;
    engine::Component::SetEnabled(true);
}

void TranslateBehaviour::ON(const engine::Transform* target, float duration, float power) {
    if (!target) {
        engine::Log::Warning("TranslateBehaviour: ON without a target transform is ignored");
        return;
    }
    ON(target->Position(), duration, power);
}

// The type test is exact: a boxed integer as duration makes the whole call do nothing. The power
// of 0 fails the positive test in `ON`, so the current exponent stays.
void TranslateBehaviour::funcON(engine::BoxPtr wParam, engine::BoxPtr lParam) {
    if (!engine::Box::IsExactly<engine::Vector3>(wParam) || !engine::Box::IsExactly<float>(lParam)) return;
    ON(engine::Box::As<engine::Vector3>(wParam), engine::Box::As<float>(lParam), 0.0f);
}

void TranslateBehaviour::OFF() { engine::Component::SetEnabled(false); }

bool TranslateBehaviour::IsAction() const { return engine::Component::Enabled(); }

void TranslateBehaviour::SetEndCallback(const engine::Callback& callback, engine::BoxPtr wParam,
                                        engine::BoxPtr lParam) {
    if (!callback) return;
    m_endCallback = std::make_unique<tagCallback>(callback, std::move(wParam), std::move(lParam));
}

engine::ui::RectTransform* TranslateBehaviour::GetRectTransform() {
    // A failed cast leaves the cache empty, so the cast is tried again on the next call.
    if (!m_rectTransform) m_rectTransform = dynamic_cast<engine::ui::RectTransform*>(engine::Component::Transform());
    return m_rectTransform.Get();
}

engine::Vector3 TranslateBehaviour::GetPosition() {
    engine::Transform* own = Transform();
    if (!own) return engine::Vector3::Zero();
    if (isAnchored) {
        if (engine::ui::RectTransform* rect = GetRectTransform()) {
            const engine::Vector2 anchored = rect->AnchoredPosition();
            return engine::Vector3(anchored.x, anchored.y, 0.0f);
        }
    }
    return isLocal ? own->LocalPosition() : own->Position();
}

void TranslateBehaviour::ApplyPosition(const engine::Vector3& position) {
    engine::Transform* own = Transform();
    if (!own) return;
    if (isAnchored) {
        engine::ui::RectTransform* rect = GetRectTransform();
        if (!rect) {
            // A running tween comes through here every frame; the flag keeps the warning to one
            // per component.
            if (!m_missingLogged) {
                m_missingLogged = true;
                engine::GameObject* object = GameObject();
                engine::Log::Warning("TranslateBehaviour: anchored mode without an interface rectangle on " +
                                     (object ? object->Name() : std::string("(none)")) + "; the move is skipped");
            }
            return;
        }
        rect->SetAnchoredPosition(engine::Vector2(position.x, position.y));
    } else if (isLocal) {
        own->SetLocalPosition(position);
    } else {
        own->SetPosition(position);
    }
}

void TranslateBehaviour::Update() {
    // Scaled time: the tween stands still while the game's time scale is 0.
    fTime += engine::Time::DeltaTime() * fSpeed;
    float eased;
    // Linear mode: progress 0.25 is a quarter of the distance. `ON` ignores a power of 0, so this
    // mode is reached only by setting `fPow` itself.
    if (fPow == 0.0f) {
        eased = std::clamp(fTime, 0.0f, 1.0f);
    } else {
        const float shaped = fPow == 1.0f ? fTime : std::pow(fTime, fPow);
        // With `fPow` 2, progress 0.5 is shaped to 0.25 and eases to about 0.38; with `fPow` 1 it
        // eases to about 0.71.
        eased = std::clamp(std::sin(shaped * kPi / 2.0f), 0.0f, 1.0f);
    }
    const engine::Vector3 position = vFrom + (vTo - vFrom) * eased;
    ApplyPosition(position);
    // Listeners hear the eased position; the final write of `vTo` below raises no event of its
    // own.
    if (onTranslate.Count() > 0) onTranslate.Invoke(position);
    if (fTime < 1.0f) return;

    ApplyPosition(vTo);
    // Disabling comes before the end callback, so a callback that calls `ON` again leaves the new
    // tween enabled.
    engine::Component::SetEnabled(false);
    if (allowDestroy) Utility::Destroy(GameObject());
    // Passing true empties the record afterwards, so a later tween does not call it again.
    if (m_endCallback && m_endCallback->IsSet()) m_endCallback->Invoke(true);
}

SCOPESHOT_COMPONENT(TranslateBehaviour, TransformBehaviour) {
    type.Field("vFrom", &TranslateBehaviour::vFrom);
    type.Field("vTo", &TranslateBehaviour::vTo);
    type.Field("fTime", &TranslateBehaviour::fTime);
    type.Field("fSpeed", &TranslateBehaviour::fSpeed);
    type.Field("fPow", &TranslateBehaviour::fPow);
    type.Field("isAnchored", &TranslateBehaviour::isAnchored);
    type.Field("isLocal", &TranslateBehaviour::isLocal);
    type.Field("allowDestroy", &TranslateBehaviour::allowDestroy);
    type.Method("OFF", &TranslateBehaviour::OFF);
}
