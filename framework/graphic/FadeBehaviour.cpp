/*
 * Eases an element's alpha between fractions of fBaseAlpha, so that value has to be recorded
 * before anything writes the alpha. In and Out take the alpha now as the start, reset the progress
 * and enable the component; Update then advances it each frame until the progress reaches 1, runs
 * the callback and disables the component. The direction in m_state tells Start whether a fade was
 * already asked for and Update whether the object may be destroyed.
 */
#include "framework/graphic/FadeBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "framework/util/Utility.h"

namespace {
constexpr float kPi = 3.1415927f;
}

void FadeBehaviour::Awake() {
    GraphicBehaviour::Awake();
    // The chain may run this step again when an accessor is read first; the base alpha is the authored one.
    if (m_fadeCreated) return;
    // Set before Alpha() is read: without a graphic that read runs this virtual step again, and
    // the flag ends the recursion. It also keeps a later run from disabling a fade already
    // started.
    m_fadeCreated = true;
    fBaseAlpha = Alpha();
    isBaseAlphaSet = true;
    if (!AutoStart) SetEnabled(false);
}

void FadeBehaviour::Start() {
    if ((!m_state || Direction() == FadeDirection::NOTHING) && AutoStart) {
        Alpha(0.0f);
        In(-1.0f);
    }
}

void FadeBehaviour::Update() {
    const float dt = engine::Time::DeltaTime();
    if (delay > 0) {
        delay -= dt;
        return;
    }
    fTime += dt * fSpeed;
    // No special case for a power of 0: pow(t, 0) is 1, so such a fade lands on its first step.
    const float e = std::clamp(std::sin(std::pow(fTime, fPower) * kPi / 2.0f), 0.0f, 1.0f);
    // With power 2, fTime 0.5 gives sin(0.25 * pi / 2) = 0.38; fading from 0 to 1 on a base of 0.8
    // writes alpha 0.31.
    Alpha(fBaseAlpha * (fAlphaFrom + (fAlphaTo - fAlphaFrom) * e));
    if (fTime < 1.0f) return;
    if (m_callback && m_callback->IsSet()) m_callback->Invoke(true);
    if (Direction() == FadeDirection::OUT && isDestroyAtEnd)
        if (engine::GameObject* own = GameObject()) engine::Destroy(own);
    // The last step can pass 1, where the sine falls again (fTime 1.2 with power 2 gives 0.77), so
    // the end value is written exactly.
    Alpha(fAlphaTo * fBaseAlpha);
    SetState(m_state.get(), FadeDirection::NOTHING);
    SetEnabled(false);
}

void FadeBehaviour::RecordBaseAlpha() {
    if (isBaseAlphaSet) return;
    fBaseAlpha = Alpha();
    isBaseAlphaSet = true;
}

void FadeBehaviour::In(float duration) {
    RecordBaseAlpha();
    if (duration == 0.0f) {
        Alpha(fBaseAlpha);
        return;
    }
    // Starting from the alpha now avoids a jump when a fade turns round midway: 0.2 on a base of
    // 0.8 starts at 0.25.
    fAlphaFrom = Utility::SafeDivide(Alpha(), fBaseAlpha);
    fAlphaTo = 1.0f;
    fTime = 0.0f;
    if (duration > 0) fSpeed = 1.0f / duration;
    SetState(m_state.get(), FadeDirection::IN);
    SetEnabled(true);
}

void FadeBehaviour::Out(float duration, bool destroy) { Out(duration, -1.0f, destroy); }

void FadeBehaviour::Out(float duration, float power, bool destroy) {
    RecordBaseAlpha();
    if (duration == 0.0f) {
        Alpha(0.0f);
        return;
    }
    fAlphaFrom = Utility::SafeDivide(Alpha(), fBaseAlpha);
    fAlphaTo = 0.0f;
    fTime = 0.0f;
    if (duration > 0) fSpeed = 1.0f / duration;
    if (power > 0) fPower = power;
    isDestroyAtEnd = destroy;
    SetState(m_state.get(), FadeDirection::OUT);
    SetEnabled(true);
}

void FadeBehaviour::SetCallback(engine::Callback callback, engine::BoxPtr wParam, engine::BoxPtr lParam) {
    if (!callback) return;
    if (m_callback) m_callback->Set(std::move(callback), std::move(wParam), std::move(lParam));
    else m_callback = std::make_shared<tagCallback>(std::move(callback), std::move(wParam), std::move(lParam));
}

bool FadeBehaviour::IsAction() const { return m_state && Direction() != FadeDirection::NOTHING; }

void FadeBehaviour::SetEnabled(bool enabled) {
    if (Enabled() != enabled) engine::Component::SetEnabled(enabled);
}

void FadeBehaviour::SetState(tagAi* state, FadeDirection direction) {
    if (state) state->SetAction(direction);
}

// Without a record this reads NOTHING, so a fade-out still runs but does not destroy the object.
FadeDirection FadeBehaviour::Direction() const {
    return m_state ? static_cast<FadeDirection>(m_state->Action) : FadeDirection::NOTHING;
}

SCOPESHOT_COMPONENT(FadeBehaviour, GraphicBehaviour) {
    type.Field("AutoStart", &FadeBehaviour::AutoStart);
    type.Field("delay", &FadeBehaviour::delay);
    type.Field("fSpeed", &FadeBehaviour::fSpeed);
    type.Field("fPower", &FadeBehaviour::fPower);
    type.Field("isDestroyAtEnd", &FadeBehaviour::isDestroyAtEnd);
    type.Method("In", &FadeBehaviour::In);
}
