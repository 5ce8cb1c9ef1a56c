/*
 * Holds the single rig reference and lets the rig follow the player in the late step, after the
 * base class has done its own work.
 */
#include "gameplay/camera/GameCamera.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "gameplay/hosts/PlayerBehaviour.h"
#include "gameplay/stage/StageBehaviour.h"

GameCamera* GameCamera::Get() { return instance.Get(); }

void GameCamera::Awake() {
    instance = this;
    CameraBehaviour::Awake();
}

void GameCamera::LateUpdate() {
    CameraBehaviour::LateUpdate();
    StageBehaviour* stage = StageBehaviour::Get();
    if (!stage || !stage->IsPlay()) return;
    PlayerBehaviour* player = PlayerBehaviour::Get();
    engine::Transform* own = Transform();
    if (!player || !own) return;
    const engine::Vector3 target = player->GetPosition();
    // Coming after the base step, this overrides its x and z but keeps its height: a player at (3,
    // 1, 7) and a rig at height 20 give (3, 20, 7).
    own->SetPosition({target.x, own->Position().y, target.z});
}

void GameCamera::OnDestroy() {
    CameraBehaviour::OnDestroy();
    // Deliberate: a newer rig created before this one went loses its registration too.
    instance = nullptr;
}

SCOPESHOT_COMPONENT(GameCamera, CameraBehaviour) {}
