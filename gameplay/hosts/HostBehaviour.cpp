/*
 * Keeps the registry of hosts and settles what a ball does to the host it touches. A touch arrives
 * in OnTriggerStay and ends in one of three ways: the ball takes a new target, it is turned away
 * through OnBounce, or it is let go and OnHit passes the host on to Death. OnDeath announces the
 * loss, swaps the figure and takes the host out of m_hosts before it counts who is left. Start
 * adds the entry, while OnDeath and OnDestroy both remove it, so removal has to cope with an entry
 * already gone.
 */
#include "gameplay/hosts/HostBehaviour.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/sound/SoundComponent.h"
#include "framework/sound/SoundController.h"
#include "framework/util/GameLayers.h"
#include "framework/util/Utility.h"
#include "gameplay/ball/BallBehaviour.h"
#include "gameplay/field/ShieldBehaviour.h"
#include "gameplay/hosts/PlayerBehaviour.h"
#include "gameplay/stage/FinishBehaviour.h"
#include "gameplay/stage/StageBehaviour.h"
#include "interface/ranking/PlayRankingBehaviour.h"

namespace {

// The alert is rich text: a name must not be able to open markup of its own.
std::string Plain(std::string text) {
    // Only the angle brackets go and the letters between them stay, so a bold tag written before
    // Tom leaves bTom.
    std::erase_if(text, [](char c) { return c == '<' || c == '>'; });
    return text;
}

} // namespace

void HostBehaviour::Awake() {
    // The base has the same guard but returns silently, so without this line a repeated call would
    // search for the shield again.
    if (m_transform) return;
    HostBehaviourBase::Awake();
    if (engine::GameObject* own = GameObject()) m_shield = own->GetComponentInChildren<ShieldBehaviour>();
}

void HostBehaviour::Start() {
    HostBehaviourBase::Start();
    // Joining here and not in Awake means a host that has not reached its first frame is not yet
    // counted in m_hosts.
    m_hosts.emplace_back(this);
}

void HostBehaviour::OnDestroy() {
    HostBehaviourBase::OnDestroy();
    // Matching by identity does nothing when OnDeath has already removed the entry.
    std::erase_if(m_hosts, [this](const engine::Ref<HostBehaviour>& h) { return h.Raw() == this; });
}

void HostBehaviour::Update() {
    StageBehaviour* stage = StageBehaviour::Get();
    engine::Transform* own = Transform();
    if (!stage || !stage->IsComplete() || !own) return;
    engine::Vector3 p = own->Position();
    // Deliberate: a constant-speed fall, not an acceleration.
    if (p.y > 0.0f) {
        // Gravity is used as a velocity: with a gravity of -10, a frame of 0.02 s lowers the host
        // by 0.2 from whatever height.
        p += engine::physics::Physics::Gravity() * engine::Time::DeltaTime();
        own->SetPosition(p);
    }
    // Not an else, because the step above may overshoot: from 0.1 a drop of 0.2 gives -0.1, which
    // is put back to 0 in the same frame. At exactly 0 neither branch runs and the host rests.
    if (p.y < 0.0f) {
        own->SetPosition({p.x, 0.0f, p.z});
        if (engine::physics::RigidBody* body = GetRigidbody()) body->SetUseGravity(false);
    }
}

void HostBehaviour::OnTriggerStay(engine::physics::Collider& other) {
    engine::GameObject* object = other.GameObject();
    if (!object || object->Layer() != GameLayers::Ball()) return;
    BallBehaviour* ball = object->GetComponent<BallBehaviour>();
    // A ball lies inside its own shooter's sensor without effect; otherwise firing could strike
    // the one who fired.
    if (!ball || !ball->Enabled() || ball->Shooter() == this) return;
    // Deliberate: a ball younger than 0.35 s changes its target in every step it touches a host.
    if (!ball->IsCognition()) {
        ball->Retarget(this);
        return;
    }
    engine::Vector3 toBall = ball->GetPosition() - GetPosition();
    // Height is dropped so that only the compass direction counts. For a host facing +z, an offset
    // of (0, 2, 1) would otherwise give about 0.45 and count as a hit, though the ball is straight
    // ahead.
    toBall.y = 0.0f;
    const float distance = toBall.Magnitude();
    const engine::Vector3 d = distance > 0.00001f ? toBall / distance : engine::Vector3();
    engine::Transform* own = Transform();
    // For a level host this is the cosine of the angle between its facing and the ball, so the
    // limit of 0.5 lies at 60 degrees: a ball 45 degrees off gives about 0.71 and bounces, one
    // right behind gives -1 and hits. A ball straight overhead or a missing transform gives 0 and
    // bounces.
    const float c = own ? engine::Vector3::Dot(d, own->Forward()) : 0.0f;
    // Deliberate: a ball exactly level with the host (c = 0) is deflected.
    if (c != 0.0f && c < 0.5f) {
        ball->Release();
        OnHit(0, 1.0f);
    } else {
        ball->Bounce(this);
        OnBounce();
    }
}

std::int32_t HostBehaviour::GetScore() { return IsLife(true) ? 1 : 0; }

engine::Vector3 HostBehaviour::GetTargetPosition() { return GetPosition() + engine::Vector3::Up(); }

// Measures from x = 0 and does not clamp: with the finish at 50, a host at 20 gives 0.4 and one at
// 60 gives 1.2.
float HostBehaviour::GetTrackPosition() {
    FinishBehaviour* finish = FinishBehaviour::Get();
    if (!finish) return 0.0f;
    const float end = finish->GetPosition().x;
    return end == 0.0f ? 0.0f : GetPosition().x / end;
}

ShieldBehaviour* HostBehaviour::Shield() const { return m_shield.Get(); }

void HostBehaviour::OnHit(std::int32_t /*kind*/, float /*amount*/) {
    EffectSpawner::Spawn(GetPosition(), "Effects/Hit");
    Death();
}

void HostBehaviour::OnBounce() {
    if (ShieldBehaviour* shield = m_shield.Get()) {
        EffectSpawner::Spawn(shield->GetPosition(), "Effects/Shield");
    } else if (!m_saidNoShield) {
        m_saidNoShield = true;
        engine::Log::Warning(ToString() + ": a host without a shield; the shield effect is skipped");
    }
    if (SoundComponent* sound = SoundController::Shield.Get()) sound->ON(0.0f);
}

void HostBehaviour::OnDeath() {
    if (engine::Transform* alert = InterfaceLoader::Open("Effects/DeathAlert")) {
        engine::GameObject* shown = alert->GameObject();
        if (auto* text = shown->GetComponentInChildren<engine::ui::TextGraphic>(true))
            text->SetContent(Plain(GetName()) + " <size=65><color=red>Death</color></size>");
        if (auto* image = shown->GetComponentInChildren<engine::ui::Image>(true)) image->SetSprite(GetCountrySprite());
    }
    if (PlayRankingBehaviour* ranking = PlayRankingBehaviour::Get()) ranking->ON(this);
    Utility::Instantiate(GetPosition(), "Chicken");
    Utility::Destroy(GameObject());
    // Must come before the count below: when the last opponent dies beside the player, the size is
    // 2 until this line and 1 after it. The life test is needed too, since the size test alone
    // would also pass when the player dies and one opponent remains.
    std::erase_if(m_hosts, [this](const engine::Ref<HostBehaviour>& h) { return h.Raw() == this; });
    PlayerBehaviour* player = PlayerBehaviour::Get();
    if (m_hosts.size() <= 1 && player && player->IsLife(true))
        if (StageBehaviour* stage = StageBehaviour::Get()) stage->Clear(0.0f);
}

SCOPESHOT_COMPONENT(HostBehaviour, HostBehaviourBase) {}
