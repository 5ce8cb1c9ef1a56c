/*
 * Drives a stage from its waiting screen through play to one outcome. `Start` sets up views,
 * counters and labels for waiting, `OnStart` begins play and wakes the hosts and the player
 * controller, and `Clear` or `Failed` stops play and requests the result view. `OnClear` and
 * `OnFailed` are separate hooks that meet in `OnEnd`, where the joypad is switched off. The
 * playing state guards these changes: `OnStart` needs it off, the outcomes need it on.
 */
#include "gameplay/stage/StageBehaviourBase.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TextForm.h"
#include "engine/core/Time.h"
#include "framework/effects/EffectSpawner.h"
#include "gameplay/controllers/PlayerController.h"
#include "gameplay/hosts/HostBehaviour.h"
#include "gameplay/hosts/PlayerBehaviour.h"
#include "gameplay/joypad/JoypadBehaviour.h"
#include "interface/finish/ViewFinish.h"
#include "interface/hud/TargetCounterBehaviour.h"
#include "interface/level/StageLevel.h"
#include "interface/ranking/PlayRankingBehaviour.h"
#include "interface/views/InterfaceEventListener.h"
#include "interface/views/ViewClear.h"
#include "interface/views/ViewFailed.h"
#include "interface/views/ViewTabToStart.h"
#include "interface/wallet/Wallet.h"

StageBehaviourBase::~StageBehaviourBase() = default;

void StageBehaviourBase::Awake() {
    FrameworkBehaviour::Awake();
    // The reference point for `Since`, which therefore counts waiting time too, while `fPlayTime`
    // grows only during play.
    fAwakeTime = static_cast<float>(engine::Time::GameTime());
}

void StageBehaviourBase::Start() {
    if (PlayerController* controller = PlayerController::Get()) controller->Reset();
    // The start prompt goes up and all three result views go down, so nothing from an earlier
    // outcome covers the waiting screen.
    ViewTabToStart::ON();
    ViewClear::OFF();
    ViewFailed::OFF();
    ViewFinish::OFF();
    InterfaceEventListener::Play(false);
    InterfaceEventListener::Main(true);
    InterfaceEventListener::Level(true);
    InterfaceEventListener::Score(0);
    if (TargetCounterBehaviour* counter = TargetCounterBehaviour::Get()) counter->Reset();
    if (JoypadBehaviour* joypad = JoypadBehaviour::Get()) {
        joypad->Reset();
        joypad->Active();
    }
    // A label may remove itself while refreshing; walk a copy.
    const std::vector<engine::Ref<StageLevel>> levels = StageLevel::Levels;
    for (const auto& level : levels)
        if (StageLevel* label = level.Get()) label->Refresh();
    EffectSpawner::DestroyAll();
}

void StageBehaviourBase::Update() {
    if (IsPlay()) fPlayTime += engine::Time::DeltaTime();
}

bool StageBehaviourBase::OnStart() {
    // Repeated presses land here while the stage runs; returning early keeps hosts and ranking
    // from being started again.
    if (IsPlay()) return false;
    ViewTabToStart::OFF();
    InterfaceEventListener::Main(false);
    InterfaceEventListener::Level(false);
    InterfaceEventListener::Play(true);
    Wallet::OFF();
    // Set before the hosts and the controller start, so code they run already sees a stage in
    // play.
    isPlaying = true;
    // A host's start may change the registry; walk a copy.
    const std::vector<engine::Ref<HostBehaviour>> hosts = HostBehaviour::GetHosts();
    for (const auto& entry : hosts)
        if (HostBehaviour* host = entry.Get()) host->OnStart();
    if (PlayerController* controller = PlayerController::Get()) controller->OnStart();
    if (PlayRankingBehaviour* ranking = PlayRankingBehaviour::Get()) ranking->Reset();
    return true;
}

namespace {

// The outcome is the one moment of a stage worth a line in the log: runs and end-to-end checks read it there.
void LogOutcome(engine::GameObject* stage, const char* outcome, float delay) {
    // Without an object the scene name stays empty and the line is still written.
    const std::string scene = stage ? stage->Scene().Name() : std::string();
    engine::Log::Info(std::string("stage ") + outcome + ": " + scene + " (view in " + engine::TextForm::ToText(delay) +
                      " s)");
}

} // namespace

bool StageBehaviourBase::Clear(float delay) {
    // The first outcome wins: once `Clear` or `Failed` has ended play, either call returns false
    // and changes nothing.
    if (!IsPlay()) return false;
    LogOutcome(GameObject(), "clear", delay);
    // The delay goes to the view alone; play ends in this same call, so `Update` stops counting
    // play time at once.
    ViewClear::ON(delay);
    isPlaying = false;
    isClear = true;
    return true;
}

bool StageBehaviourBase::Failed(float delay) {
    if (!IsPlay()) return false;
    LogOutcome(GameObject(), "failed", delay);
    ViewFailed::ON(delay);
    isPlaying = false;
    isFailed = true;
    return true;
}

void StageBehaviourBase::OnClear() {
    // `OnEnd` can be overridden, so `GenericStageBehaviour` also closes the danger view here,
    // before the player's own clear reaction.
    OnEnd();
    if (PlayerBehaviour* player = PlayerBehaviour::Get()) player->OnClear();
}

void StageBehaviourBase::OnFailed() { OnEnd(); }

void StageBehaviourBase::OnEnd() {
    if (JoypadBehaviour* joypad = JoypadBehaviour::Get()) joypad->Inactive();
}

float StageBehaviourBase::Since() const { return static_cast<float>(engine::Time::GameTime()) - fAwakeTime; }

SCOPESHOT_COMPONENT(StageBehaviourBase, FrameworkBehaviour) {}
