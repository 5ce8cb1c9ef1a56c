#include "interface/rewards/RewardInitialize.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void RewardInitialize::Start() {
    engine::Log::Warning("RewardInitialize");
    engine::Destroy(GameObject());
}

SCOPESHOT_COMPONENT(RewardInitialize, engine::Component) {}
