/*
 * Moves the game between stage scenes and answers queries about progress. A change is a chain of
 * callbacks: `StageLoad` or `ChallengeLoad` boxes a build index for `SceneChanger::Begin`, the box
 * travels as `wParam` through the unload to the load, and `funcStageLoadEnd` receives the loaded
 * scene and starts the stage. A restart has two steps of its own and then joins the same end. The
 * indices, the mode and the scene handle are static and shared by all callers, so an index has to
 * be updated before the change that should use it.
 */
#include "framework/flow/GameBehaviour.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scenes.h"
#include "engine/core/TextForm.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/input/InputState.h"
#include "framework/transition/SceneChanger.h"
#include "framework/util/PlatformUtility.h"
#include "framework/util/Utility.h"
#include "gameplay/stage/StageBehaviour.h"
#include "interface/rewards/OfflineReward.h"

namespace {

// The stored indices are player-editable and count up for ever: they stop at the top instead of overflowing.
std::int32_t Incremented(std::int32_t value) {
    // -1 becomes 0 and 7 becomes 8, while 2147483647 stays, since adding 1 to it would be signed
    // overflow, which is undefined.
    return value == std::numeric_limits<std::int32_t>::max() ? value : value + 1;
}

std::int32_t Wrapped(std::int32_t index, bool wrap) {
    const std::int32_t count = GameBehaviour::GetEndStageIndex();
    // The count is tested before the division: 0 would divide by zero, and a build list of fewer
    // than 3 scenes gives a negative count.
    if (!wrap || count <= 0) return index;
    // The remainder takes the sign of the index, so a negative one needs the correction below.
    // With a count of 7, index 9 gives 2, and -1 gives -1, which becomes 6.
    const std::int32_t wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

// The progress state belongs to one run: a new run (tests reset the engine) starts again from "not restored".
class GameFlowRunState final : public engine::EngineSystem {
public:
    // Puts back the values the statics start with. The -1 matters most: `LoaderBase::Awake` reads
    // the stored indices only while the static ones are negative.
    void Reset() override {
        GameBehaviour::stageIndex = -1;
        GameBehaviour::challengeIndex = -1;
        GameBehaviour::currentStageScene = engine::Scene();
        GameBehaviour::preBuildIndex = -1;
        GameBehaviour::nPreMode = GameMode::NOTHING;
        GameBehaviour::nMode = GameMode::NOTHING;
    }
};
GameFlowRunState g_runStateSystem;
const engine::Engine::SystemRegistration g_runState(&g_runStateSystem, 100);

} // namespace

// A pure virtual destructor still needs a body, because the destructor of every derived class
// calls it.
GameBehaviour::~GameBehaviour() = default;

void GameBehaviour::Startup() { Utility::Instantiate(std::string("RewardInitialize")); }

// --- the stage change ---------------------------------------------------------------------------------------------

void GameBehaviour::StageLoad() {
    // With 10 scenes in the build list and stage index 9, the wrapped index is 9 % 7 = 2 and the
    // build index 2 + 3 = 5. The target is fixed here, so a later change of `stageIndex` does not
    // redirect a change already begun.
    const auto buildIndex = static_cast<SceneIndex>(GetStageSceneIndex(true) + static_cast<int>(SceneIndex::Stage));
    SceneChanger::Begin(engine::Callback::Bind<&GameBehaviour::funcStageLoad_Uncurrentstage>(this),
                        engine::Box::Of(buildIndex), nullptr);
}

void GameBehaviour::ChallengeLoad(std::int32_t challengeNumber) {
    // Both branches name build index 5: there is exactly one challenge scene.
    const auto buildIndex = challengeNumber < 0 ? static_cast<SceneIndex>(GetChallengeSceneIndex(true) +
                                                                          static_cast<int>(SceneIndex::Challenge))
                                                : SceneIndex::Challenge;
    // Uses the same unload step as a stage, because one handle holds whichever of the two scenes
    // is loaded.
    SceneChanger::Begin(engine::Callback::Bind<&GameBehaviour::funcStageLoad_Uncurrentstage>(this),
                        engine::Box::Of(buildIndex), nullptr);
}

void GameBehaviour::funcStageLoad_Uncurrentstage(engine::BoxPtr wParam, engine::BoxPtr lParam) {
    // Both boxes are passed on untouched, so the build index chosen before the screen was covered
    // reaches the load step.
    Utility::UnloadScene(currentStageScene,
                         engine::Callback::Bind<&GameBehaviour::funcStageLoad_UncurrentstageEnd>(this),
                         std::move(wParam), std::move(lParam));
}

void GameBehaviour::funcStageLoad_UncurrentstageEnd(engine::BoxPtr wParam, engine::BoxPtr lParam) {
    int buildIndex = -1;
    // The test is for the exact boxed type, and `As` is reached only after it succeeds.
    // `StageLoad` and `ChallengeLoad` box a `SceneIndex`; an index boxed as another integer type,
    // such as a 64-bit one, would end the chain.
    if (engine::Box::IsExactly<SceneIndex>(wParam)) buildIndex = static_cast<int>(engine::Box::As<SceneIndex>(wParam));
    else if (engine::Box::IsExactly<std::int32_t>(wParam)) buildIndex = engine::Box::As<std::int32_t>(wParam);
    else {
        engine::Log::Warning("stage change stopped: no build index to load (" + engine::Box::ToString(wParam) + ")");
        return;
    }
    // The index is used up here, so null goes in its place; the next step expects the loaded scene
    // as its first argument.
    Utility::LoadSceneAdditive(buildIndex, engine::Callback::Bind<&GameBehaviour::funcStageLoadEnd>(this), nullptr,
                               std::move(lParam));
}

void GameBehaviour::funcStageLoadEnd(engine::BoxPtr wParam, engine::BoxPtr) {
    if (!engine::Box::IsExactly<engine::Scene>(wParam)) {
        engine::Log::Warning("stage change stopped: the load did not hand over a scene (" +
                             engine::Box::ToString(wParam) + ")");
        return;
    }
    const engine::Scene scene = engine::Box::As<engine::Scene>(wParam);
    // Recorded before the stage starts, so that code run from its `Startup` gets the new scene
    // from `GetCurrentStageScene`.
    currentStageScene = scene;
    Utility::SetActiveScene(scene);
    // Undoes the switch-off in `NextStage` and `PreStage`. A chain that stops earlier does not get
    // here.
    InputState::enabled = true;
    engine::Time::SetTimeScale(1.0f);
    SceneChanger::End();
    engine::Log::Info("stage scene " + scene.Name() + " (build index " + engine::TextForm::ToText(scene.BuildIndex()) +
                      ") is active");
    // Comes last, so the stage starts with its scene active, input on and time running at normal
    // speed. A scene without a `StageBehaviour` is accepted without a message.
    if (StageBehaviour* stage = StageBehaviour::Get()) stage->Startup();
}

void GameBehaviour::OnApplicationQuit() { OfflineReward::Refresh(); }

// --- other changes ------------------------------------------------------------------------------------------------

void GameBehaviour::NextStage(bool limitToTutorial) {
    InputState::enabled = false;
    // From index 0 the new index is 1 and its number 2, so a limited call still loads. From index
    // 1 the number becomes 3, and a limited call stops once the index is stored.
    stageIndex = Incremented(stageIndex);
    // Stored before the change is requested, so the progress counts even when the request is
    // dropped because another change is under way.
    engine::Preferences::SetInt("StageIndex", stageIndex);
    // Deliberate: past the tutorial stages the flag stops here, with input left off.
    if (limitToTutorial && GetStageNumber(false) > 2) return;
    StageLoad();
}

void GameBehaviour::PreStage() {
    InputState::enabled = false;
    // Index 5 becomes 4, while 0 and the unrestored -1 both give 0.
    stageIndex = std::max(stageIndex - 1, 0);
    StageLoad();
}

void GameBehaviour::ChallengeNextStage() {
    // Input is not switched off here, unlike in `NextStage`.
    challengeIndex = Incremented(challengeIndex);
    engine::Preferences::SetInt("ChallengeIndex", challengeIndex);
    StageLoad();
}

void GameBehaviour::StageRestart(bool) {
    // No arguments are boxed: the restart steps take the scene to leave and the scene to load from
    // the static state.
    SceneChanger::Begin(engine::Callback::Bind<&GameBehaviour::OnRestartCovered>(this), nullptr, nullptr);
}

void GameBehaviour::OnRestartCovered(engine::BoxPtr, engine::BoxPtr) {
    // The handle is cleared before the unload starts, so an unload that completed at once could not erase the handle
    // of a scene loaded meanwhile.
    const engine::Scene leaving = currentStageScene;
    currentStageScene = engine::Scene();
    Utility::UnloadScene(leaving, engine::Callback::Bind<&GameBehaviour::OnRestartUnloaded>(this), nullptr, nullptr);
}

void GameBehaviour::OnRestartUnloaded(engine::BoxPtr, engine::BoxPtr) {
    // The target is worked out here, after the unload, so the stage index at this moment decides
    // what loads, not the one at the time of `StageRestart`.
    Utility::LoadSceneAdditive(GetStageSceneIndex(true) + static_cast<int>(SceneIndex::Stage),
                               engine::Callback::Bind<&GameBehaviour::funcStageLoadEnd>(this), nullptr, nullptr);
}

void GameBehaviour::CurrentStageUnload() {
    // The empty callback ends the work with the unload: no load follows.
    if (currentStageScene.IsLoaded()) Utility::UnloadScene(currentStageScene, engine::Callback(), nullptr, nullptr);
}

void GameBehaviour::funcNextStage(engine::BoxPtr wParam, engine::BoxPtr) {
    // The type is tested first, so `As` only sees a bool. A boxed integer 1 counts as false.
    NextStage(engine::Box::IsExactly<bool>(wParam) && engine::Box::As<bool>(wParam));
}

void GameBehaviour::funcChallengeNextStage(engine::BoxPtr, engine::BoxPtr) { ChallengeNextStage(); }

void GameBehaviour::funcSuccess(engine::BoxPtr, engine::BoxPtr) {}

// --- queries ------------------------------------------------------------------------------------------------------

std::int32_t GameBehaviour::GetStageSceneIndex(bool wrap) const { return std::max(Wrapped(stageIndex, wrap), 0); }

std::int32_t GameBehaviour::GetChallengeSceneIndex(bool wrap) const {
    return wrap ? 0 : std::max(challengeIndex, 0);
}

// With 10 scenes this is 7, a count rather than the last index: wrapped indices run from 0 to 6.
// `Wrapped` divides by it, so a change here moves every wrapped stage and challenge index.
std::int32_t GameBehaviour::GetEndStageIndex() { return engine::Scenes::BuildCount() - 3; }
std::int32_t GameBehaviour::GetEndLevelIndex() { return GetEndStageIndex(); }
std::int32_t GameBehaviour::GetEndStageNumber() { return GetEndStageIndex() + 1; }
std::int32_t GameBehaviour::GetEndLevelNumber() { return GetEndStageNumber(); }
// There is no floor at 0, unlike in `GetStageSceneIndex`: before the index is restored, an
// unwrapped call gives -1 and `GetStageNumber` gives 0.
std::int32_t GameBehaviour::GetStageIndex(bool wrap) { return Wrapped(stageIndex, wrap); }
// The numbers stop at the top with the saturated index instead of wrapping to a negative level.
std::int32_t GameBehaviour::GetStageNumber(bool wrap) { return Incremented(GetStageIndex(wrap)); }
// The level queries forward to the stage queries, so a change to those shows in all of them.
std::int32_t GameBehaviour::GetLevelIndex(bool wrap) { return GetStageIndex(wrap); }
std::int32_t GameBehaviour::GetCombineLevelIndex(bool wrap) { return GetStageIndex(wrap); }
std::int32_t GameBehaviour::GetLevelNumber(bool wrap) { return GetStageNumber(wrap); }
std::int32_t GameBehaviour::GetCombineLevelNumber(bool wrap) { return GetStageNumber(wrap); }
std::int32_t GameBehaviour::GetAnalyLevelNumber(bool wrap) { return GetStageNumber(wrap); }
std::int32_t GameBehaviour::GetChallengeIndex(bool wrap) { return Wrapped(challengeIndex, wrap); }
std::int32_t GameBehaviour::GetChallengeNumber(bool wrap) { return Incremented(GetChallengeIndex(wrap)); }
std::int32_t GameBehaviour::GetEndChallengeIndex() { return 1; }
engine::Scene GameBehaviour::GetCurrentStageScene() { return currentStageScene; }
// Replaces the handle only: the previous scene is not unloaded and the new one is not made active.
// The next stage change unloads the scene given here.
void GameBehaviour::SetCurrentScene(engine::Scene scene) { currentStageScene = scene; }
bool GameBehaviour::IsTutorial() { return false; }
bool GameBehaviour::IsTutorial(engine::Scene) { return false; }
bool GameBehaviour::IsClearTutorial() { return true; }

bool GameBehaviour::IsCheat() {
    return engine::input::Input::GetKey(engine::input::KeyCode::LeftControl) && PlatformUtility::IsEditor();
}

// Both fields get the new value, so `nPreMode` does not keep the mode that was set before.
void GameBehaviour::SetMode(GameMode mode) { nPreMode = nMode = mode; }

// Each name is a string apart from its member pointer, so renaming a method leaves its listed name
// as it was. The chain's steps are bound directly with `Callback::Bind` and are not listed.
SCOPESHOT_COMPONENT(GameBehaviour, FrameworkBehaviour) {
    type.Method("ON", &GameBehaviour::ON);
    type.Method("StageLoad", &GameBehaviour::StageLoad);
    type.Method("ChallengeLoad", &GameBehaviour::ChallengeLoad);
    type.Method("NextStage", &GameBehaviour::NextStage);
    type.Method("PreStage", &GameBehaviour::PreStage);
    type.Method("ChallengeNextStage", &GameBehaviour::ChallengeNextStage);
    type.Method("StageRestart", &GameBehaviour::StageRestart);
    type.Method("CurrentStageUnload", &GameBehaviour::CurrentStageUnload);
}
