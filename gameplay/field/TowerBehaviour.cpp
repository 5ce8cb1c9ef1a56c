/*
 * Runs a countdown that ends in an attempt to launch a ball at a random living host. Update spends
 * the timer, and LaunchBall checks the stage, the hosts and the existing balls before it copies
 * the template, aims the copy and hands it its host. An attempt that launches nothing still uses
 * up its turn.
 */
#include "gameplay/field/TowerBehaviour.h"

#include <cstdint>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/util/Utility.h"
#include "gameplay/ball/BallBehaviour.h"
#include "gameplay/hosts/HostBehaviour.h"
#include "gameplay/stage/StageBehaviour.h"

void TowerBehaviour::Start() { fTimer = fInterval; }

void TowerBehaviour::Update() {
    if (fTimer > 0.0f) {
        fTimer -= engine::Time::DeltaTime();
        // The frame that brings the timer to 0 or below only counts; the launch is tried on the
        // next update.
        return;
    }
    LaunchBall();
    // Adding instead of assigning carries the overshoot over: with an interval of 2 and a timer at
    // -0.1, the next wait is 1.9 seconds.
    fTimer += fInterval;
}

void TowerBehaviour::LaunchBall() {
    StageBehaviour* stage = StageBehaviour::Get();
    // Deliberate: a failed stage keeps launching; only a cleared one stops.
    if (!stage || !(stage->IsPlay() || stage->IsFailed())) return;
    const auto& hosts = HostBehaviour::GetHosts();
    if (hosts.empty() || !BallBehaviour::GetList().empty()) return;
    engine::Transform* own = Transform();
    if (!own) return;
    const std::int32_t last = static_cast<std::int32_t>(hosts.size()) - 1;
    // The limit keeps the loop from running forever when the registry holds only missing or dead
    // hosts; after 100 misses the attempt ends without a ball.
    for (int attempt = 0; attempt < 100; ++attempt) {
        HostBehaviour* host = hosts[static_cast<std::size_t>(Utility::RandomRange(0, last))].Get();
        if (!host || !host->IsLife(true)) continue;
        engine::Transform* copy = Utility::Instantiate(own->Position(), engine::Quaternion::Identity(), m_sample.Get());
        BallBehaviour* ball = copy ? copy->GameObject()->GetComponent<BallBehaviour>() : nullptr;
        if (!ball) {
            // A template without a ball would otherwise leave a copy on every pick: drop it and say so once.
            if (copy) Utility::Destroy(copy->GameObject());
            if (!m_saidNoBall)
                engine::Log::Warning("TowerBehaviour: the ball template is missing or carries no BallBehaviour; "
                                     "nothing is launched");
            m_saidNoBall = true;
            return;
        }
        copy->LookAt(host->GetTargetPosition(), engine::Vector3::Up());
        ball->ON(host);
        return;
    }
}

SCOPESHOT_COMPONENT(TowerBehaviour, TransformBehaviour) {
    type.Field("m_sample", &TowerBehaviour::m_sample);
    type.Field("fInterval", &TowerBehaviour::fInterval);
}
