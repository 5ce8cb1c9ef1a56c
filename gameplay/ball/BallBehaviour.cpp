/*
 * Moves a ball through two phases driven by fStraightTime and fHoming. Bounce starts the straight
 * phase and has Retarget hand the next host to ON; Update counts that phase down, warns the target
 * at its end, then raises fHoming so the turn gets sharper. Once the target reference is empty,
 * Update goes to Release instead, and the disabled component makes IsActive and IsCognition false.
 */
#include "gameplay/ball/BallBehaviour.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "framework/lifetime/DestroyBehaviour.h"
#include "framework/util/Utility.h"
#include "gameplay/field/ShieldBehaviour.h"
#include "gameplay/hosts/HostBehaviour.h"
#include "interface/finish/ViewDanger.h"
#include "interface/hud/TargetIndicator.h"

void BallBehaviour::Awake() {
    // A repeated call must not list the ball twice, nor make an older ball the instance again.
    if (m_listed) return;
    instance = this;
    TransformBehaviour::Awake();
    m_balls.emplace_back(this);
    m_listed = true;
}

void BallBehaviour::Start() {
    TargetIndicator::ON(Transform());
    fStartTime = static_cast<float>(engine::Time::GameTime());
}

void BallBehaviour::OnDestroy() {
    // A newer ball keeps its registration when an older one goes. No older ball moves up when the
    // newest goes, so Get can give none while the list still holds balls.
    if (instance.Raw() == this) instance = nullptr;
    std::erase_if(m_balls, [this](const engine::Ref<BallBehaviour>& b) { return b.Raw() == this; });
}

void BallBehaviour::Update() {
    HostBehaviour* target = m_target.Get();
    if (!target) {
        Release();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    if (fStraightTime > 0.0f) {
        fStraightTime -= dt;
        if (fStraightTime < 0.0f) {
            target->OnDanger();
            fStraightTime = 0.0f;
        }
    } else {
        // Homing grows by 1 per second only outside the straight phase; while it is still 0 the
        // blend below returns the old rotation and the ball keeps its course.
        fHoming = std::min(fHoming + dt, 1.0f);
    }
    engine::Transform* own = Transform();
    if (!own) return;
    // LookAt overwrites the rotation, so the old one is saved first as the start of the blend.
    // With fHoming at 0.25 the ball turns about a quarter of the remaining way in this frame.
    const engine::Quaternion before = own->Rotation();
    own->LookAt(target->GetTargetPosition(), engine::Vector3::Up());
    own->SetRotation(engine::Quaternion::Lerp(before, own->Rotation(), fHoming));
    own->SetPosition(own->Position() + own->Forward() * (fSpeed * dt));
}

void BallBehaviour::ON(HostBehaviour* host) {
    if (!host) return;
    m_target = host;
    fHoming = 0.0f;
}

void BallBehaviour::Retarget(HostBehaviour* exclude) {
    if (!exclude) return;
    const auto& hosts = HostBehaviour::GetHosts();
    if (hosts.empty()) return;
    const std::int32_t last = static_cast<std::int32_t>(hosts.size()) - 1;
    // The cap ends the search when no other host is alive; target and homing then stay as they
    // were.
    for (int attempt = 0; attempt < 100; ++attempt) {
        HostBehaviour* pick = hosts[static_cast<std::size_t>(Utility::RandomRange(0, last))].Get();
        if (!pick || pick == exclude || !pick->IsLife(true)) continue;
        ON(pick);
        return;
    }
}

void BallBehaviour::Bounce(HostBehaviour* host) {
    if (!host) return;
    if (HostBehaviour::GetHosts().size() > 1) {
        m_shooter = host;
        engine::Transform* own = Transform();
        if (ShieldBehaviour* shield = host->Shield()) {
            if (own) own->SetForward(-shield->Forward());
        }
        fStraightTime = 0.65f;
        Retarget(host);
    }
    ViewDanger::OFF();
}

void BallBehaviour::Release() {
    if (engine::GameObject* own = GameObject()) {
        for (engine::render::ParticleSystem* trail : own->GetComponentsInChildren<engine::render::ParticleSystem>())
            trail->Stop();
        own->AddComponent<DestroyBehaviour>()->delay = 2.0f;
    }
    ViewDanger::OFF();
    SetEnabled(false);
}

bool BallBehaviour::IsCognition() const {
    return Enabled() && static_cast<float>(engine::Time::GameTime()) - fStartTime >= 0.35f;
}

bool BallBehaviour::IsActive() const { return Enabled(); }

HostBehaviour* BallBehaviour::Target() const { return m_target.Get(); }

HostBehaviour* BallBehaviour::Shooter() const { return m_shooter.Get(); }

engine::Vector3 BallBehaviour::GetPosition() {
    engine::Transform* own = Transform();
    return own ? own->Position() : engine::Vector3();
}

SCOPESHOT_COMPONENT(BallBehaviour, TransformBehaviour) {
    type.Field("fSpeed", &BallBehaviour::fSpeed);
}
