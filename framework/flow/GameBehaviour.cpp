#include "framework/flow/GameBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "framework/util/Utility.h"

GameBehaviour::~GameBehaviour() = default;

void GameBehaviour::Startup() { Utility::Instantiate(std::string("RewardInitialize")); }

void GameBehaviour::StageLoad() {
    engine::Log::Info("StageLoad: stage " + engine::TextForm::ToText(stageIndex) +
                      " asked; stage changes are not built yet");
}

void GameBehaviour::ChallengeLoad(std::int32_t challengeNumber) {
    engine::Log::Info("ChallengeLoad: challenge " + engine::TextForm::ToText(challengeNumber) +
                      " asked; stage changes are not built yet");
}

SCOPESHOT_COMPONENT(GameBehaviour, FrameworkBehaviour) {}
