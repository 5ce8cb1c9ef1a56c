/*
 * Moves an object upwards while fading its graphics, both driven by the progress fTime that Update
 * advances. Awake gathers the graphics once, and Update destroys the object when progress passes
 * 1.
 */
#include "framework/visual/ComeUp.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/util/Utility.h"

namespace {
constexpr float kPi = 3.1415927f;
}

void ComeUp::Awake() {
    TransformBehaviour::Awake();
    // The creation step may run again through the cached accessors: the list is filled once.
    if (!m_graphics.empty()) return;
    engine::GameObject* own = GameObject();
    if (!own) return;
    for (engine::ui::Graphic* graphic : own->GetComponentsInChildren<engine::ui::Graphic>(false))
        m_graphics.emplace_back(graphic);
    if (m_graphics.empty() && !m_missingLogged) {
        m_missingLogged = true;
        engine::Log::Warning("ComeUp: no interface graphic on " + own->Name() + "; the popup rises without fading");
    }
}

void ComeUp::Update() {
    const float frame = engine::Time::DeltaTime();
    fTime += frame * fSpeed;
    if (fTime > 1.0f) {
        Utility::Destroy(GameObject());
        // Clamped so that the cosine below does not run well past its zero and pull the popup
        // down.
        fTime = 1.0f;
    }
    // fSpeed is not a factor here, so a faster popup also rises less: with the other defaults,
    // fSpeed 1 gives about 0.34 units, half the rise at 0.5.
    const float step = frame * fLength * std::pow(std::cos(fTime * kPi / 2.0f), fPow);
    engine::Transform* own = Transform();
    // At fTime 1 the rounded cosine can fall just below 0, and a negative base with a fractional
    // fPow gives NaN, which would spoil the position.
    if (own && !std::isnan(step)) {
        engine::Vector3 position = own->Position();
        position.y += step;
        own->SetPosition(position);
    }
    // Deliberate: cos(pi t), not cos(pi/2 t), so the popup is transparent half-way through its life.
    const float alpha = std::cos(fTime * kPi);
    for (const engine::Ref<engine::ui::Graphic>& graphic : m_graphics)
        if (graphic) graphic->SetColor(Utility::WithAlpha(graphic->Color(), alpha));
}

SCOPESHOT_COMPONENT(ComeUp, TransformBehaviour) {
    type.Field("fTime", &ComeUp::fTime);
    type.Field("fSpeed", &ComeUp::fSpeed);
    type.Field("fLength", &ComeUp::fLength);
    type.Field("fPow", &ComeUp::fPow);
}
