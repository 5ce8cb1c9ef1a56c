/*
 * Eases the engine's global time scale for a list of requesters. ON and OFF both take the scale in
 * force as the start, zero the elapsed time and enable the component; Update then writes the eased
 * scale until the progress reaches 1.
 */
#include "framework/effects/CTime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "framework/util/Utility.h"

namespace {
constexpr float kPi = 3.1415927f;
}

void CTime::Start() { SetEnabled(false); }

void CTime::Update() {
    fTime += engine::Time::DeltaTime();
    const float p = fTime * fSpeed;
    // With power 2, p = 0.5 gives sin(0.25 x pi/2), about 0.38, so an ease from 1 to 0.2 stands at
    // about 0.69.
    const float a = std::clamp(std::sin(std::pow(p, fPower) * kPi / 2.0f), 0.0f, 1.0f);
    SetTimeScale(fFrom + (fTo - fFrom) * a);
    if (p >= 1.0f) SetEnabled(false);
}

bool CTime::IsRequester(const engine::Object* requester) const {
    return std::any_of(m_requesters.begin(), m_requesters.end(),
                       [requester](const engine::Pin<engine::Object>& r) { return r.Get() == requester; });
}

void CTime::ON(engine::Object* requester, float target, float duration) {
    if (!requester || IsRequester(requester)) return;
    fFrom = TimeScale();
    // The newest requester's target replaces the earlier one, even while others are listed.
    fTo = target;
    fTime = 0.0f;
    fSpeed = Utility::SafeDivide(1.0f, duration);
    m_requesters.emplace_back(requester);
    SetEnabled(true);
}

void CTime::OFF(engine::Object* requester) {
    if (!requester) return;
    auto it = std::find_if(m_requesters.begin(), m_requesters.end(),
                           [requester](const engine::Pin<engine::Object>& r) { return r.Get() == requester; });
    if (it != m_requesters.end()) m_requesters.erase(it);
    // The test is on the list, not on whether an entry was erased: with an empty list, an unlisted
    // requester starts the ease to 1 too.
    if (!m_requesters.empty()) return;
    fFrom = TimeScale();
    fTo = 1.0f;
    fTime = 0.0f;
    SetEnabled(true);
}

void CTime::funcOFF(engine::BoxPtr wParam, engine::BoxPtr) {
    if (engine::Object* requester = engine::Box::As<engine::Object>(wParam)) OFF(requester);
}

void CTime::Reset() {
    m_requesters.clear();
    SetTimeScale(1.0f);
}

float CTime::TimeScale() const { return engine::Time::TimeScale(); }

void CTime::SetTimeScale(float scale) { engine::Time::SetTimeScale(scale); }

SCOPESHOT_COMPONENT(CTime, FrameworkBehaviour) {}
