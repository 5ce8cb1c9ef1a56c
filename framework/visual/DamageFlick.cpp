/*
 * Flashes a model by swapping shaders through the MaterialProperty keepers that Awake collects. ON
 * sets the remaining time and enables; Update picks flash or normal from that time, counts it
 * down, then restores the shaders and disables itself.
 */
#include "framework/visual/DamageFlick.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

void DamageFlick::Awake() {
    TransformBehaviour::Awake();
    // The creation step may run again through the cached accessors: the list is filled once.
    if (!m_properties.empty()) return;
    engine::GameObject* own = GameObject();
    if (!own) return;
    for (engine::render::Renderer* renderer : own->GetComponentsInChildren<engine::render::Renderer>(true)) {
        engine::GameObject* holder = renderer->GameObject();
        MaterialProperty* property = holder->GetComponent<MaterialProperty>();
        if (!property) property = holder->AddComponent<MaterialProperty>();
        if (property) m_properties.emplace_back(property);
    }
    if (m_properties.empty() && !m_missingLogged) {
        m_missingLogged = true;
        engine::Log::Warning("DamageFlick: no renderer in " + own->Name() + "; nothing flashes");
    }
}

void DamageFlick::ON(float seconds) {
    // Replaces the time left rather than adding to it, so a call during a flash restarts the
    // countdown.
    fTime = seconds;
    SetEnabled(true);
}

void DamageFlick::SetColorAll(const engine::Color& color) {
    for (const engine::Ref<MaterialProperty>& property : m_properties)
        if (property) property->SetColor(color);
}

void DamageFlick::RestoreAll() {
    for (const engine::Ref<MaterialProperty>& property : m_properties)
        if (property) property->Restore();
}

void DamageFlick::SetEnabled(bool enabled) {
    if (engine::Component::Enabled() != enabled) engine::Component::SetEnabled(enabled);
}

void DamageFlick::Update() {
    // fmod keeps the sign of the dividend, so a negative remaining time shows normally.
    const float phase = std::fmod(fTime * 20.0f, 2.0f);
    // A whole part of 0 flashes and 1 shows normally: 0.93 s left gives 18.6, phase 0.6, a flash;
    // 0.97 s gives 19.4, phase 1.4, normal.
    if (std::isinf(phase) || std::trunc(phase) != 0.0f) RestoreAll();
    else SetColorAll(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    if (fTime > 0.0f) {
        fTime -= engine::Time::DeltaTime();
    } else {
        // At exactly 0 the phase is 0 and the flash shader was just set above, so it must be taken
        // off before the updates stop.
        RestoreAll();
        SetEnabled(false);
    }
}

SCOPESHOT_COMPONENT(DamageFlick, TransformBehaviour) {
    type.Field("fTime", &DamageFlick::fTime);
    type.Method("ON", &DamageFlick::ON);
    type.Method("RestoreAll", &DamageFlick::RestoreAll);
}
