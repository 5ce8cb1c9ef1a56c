/*
 * Adds half a cosine wave to an element's local scale, from Power above rest towards Power below
 * it, then snaps back to rest and switches itself off. The enabled state doubles as the running
 * flag: ON resets the phase and enables, Update advances the phase, and Update or Stop disables.
 * Awake has to capture the rest scale before Start sets the scale to 0.
 */
#include "framework/visual/ChubbyBehaviour.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"

namespace {
constexpr float kPi = 3.1415927f;
}

void ChubbyBehaviour::Awake() {
    if (m_transform) return;
    // The base accessor is named explicitly, because this class's own Transform() calls Awake
    // while the cache is empty and would recurse.
    m_transform = engine::Component::Transform();
    m_object = engine::Component::GameObject();
    if (!m_object) return;
    m_image = m_object->GetComponent<engine::ui::Image>();
    m_defaultScale = m_object->GetComponent<objDefaultScale>();
    if (m_transform) fRestScale = m_transform->LocalScale();
}

engine::Transform* ChubbyBehaviour::Transform() {
    if (!m_transform) Awake();
    return m_transform.Get();
}

engine::GameObject* ChubbyBehaviour::GameObject() {
    if (!m_transform) Awake();
    return m_object.Get();
}

engine::ui::Image* ChubbyBehaviour::Image() const { return m_image.Get(); }

void ChubbyBehaviour::Start() {
    if (!AutoStart) {
        Stop();
        return;
    }
    SetScale(engine::Vector3::Zero());
    // While the component is enabled this ON returns at its first line, so the zero scale just set
    // is not taken as the rest scale.
    if (delay <= 0.0f) ON(0.0f, false);
    else if (engine::ui::Image* image = m_image.Get()) image->SetEnabled(false);
}

void ChubbyBehaviour::ON(float delayTime, bool restart) {
    if (Enabled() && !restart) return;
    if (!Enabled()) {
        // Mid-bounce the scale carries the offset, so a restart must not take it as the rest.
        if (engine::Transform* own = Transform()) fRestScale = own->LocalScale();
    }
    // Every caller passes 0; a positive value waits as the scene-set delay does.
    if (delayTime > 0.0f) delay = delayTime;
    time = 0.0f;
    SetEnabled(true);
}

void ChubbyBehaviour::OnClick() { ON(0.0f, false); }

void ChubbyBehaviour::funcON(engine::BoxPtr, engine::BoxPtr lParam) {
    if (IsGone() || Life().destroyMarked) return;
    ON(0.0f, engine::Box::IsExactly<bool>(lParam) ? engine::Box::As<bool>(lParam) : false);
}

void ChubbyBehaviour::Stop() { SetEnabled(false); }

engine::Vector3 ChubbyBehaviour::GetDefaultScale() {
    if (objDefaultScale* keeper = m_defaultScale.Get()) return keeper->GetDefaultScale();
    return fRestScale;
}

void ChubbyBehaviour::SetScale(const engine::Vector3& scale) {
    if (engine::Transform* own = Transform()) own->SetLocalScale(scale);
}

void ChubbyBehaviour::SetEnabled(bool enabled) {
    if (Enabled() != enabled) engine::Component::SetEnabled(enabled);
}

void ChubbyBehaviour::Update() {
    const float frame = engine::Time::UnscaledDeltaTime();
    if (delay > 0.0f) {
        delay -= frame;
        return;
    }
    // The swing is read before the phase advances, so the first step shows cos(0) = 1: rest 1 with
    // Power 0.025 gives 1.025. At fSpeed 1 the phase grows 20 radians a second and reaches pi
    // after about 0.16 s.
    const float swing = std::cos(time);
    time += frame * fSpeed * 20.0f;
    const engine::Vector3 rest = GetDefaultScale();
    if (time >= kPi) {
        SetScale(rest);
        time = kPi;
        SetEnabled(false);
    } else {
        // The offset is added to the scale, not multiplied.
        SetScale(engine::Vector3(rest.x + swing * Power, rest.y + swing * Power, is3D ? rest.z + swing * Power : rest.z));
    }
    // Shows the image that Start hid for the delay, together with the first bounce step.
    if (engine::ui::Image* image = m_image.Get())
        if (!image->Enabled()) image->SetEnabled(true);
}

SCOPESHOT_COMPONENT(ChubbyBehaviour, engine::Component) {
    type.Field("Power", &ChubbyBehaviour::Power);
    type.Field("fSpeed", &ChubbyBehaviour::fSpeed);
    type.Field("time", &ChubbyBehaviour::time);
    type.Field("delay", &ChubbyBehaviour::delay);
    type.Field("AutoStart", &ChubbyBehaviour::AutoStart);
    type.Field("is3D", &ChubbyBehaviour::is3D);
    type.Method("OnClick", &ChubbyBehaviour::OnClick);
    type.Method("Stop", &ChubbyBehaviour::Stop);
}
