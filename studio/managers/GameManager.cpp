/*
 * Sets up the persistent root object and then works as a relay. `Update` turns the Escape key into
 * a call that goes to the common canvas and, if that declines it, to `BackButtonAction`; the logo
 * screen's `DeactivateAction` leads to `EndLogoScreen`. Static initialisation queues `RunOnStart`,
 * which adds the quit check. The actions and the pause flag are static, so they can be used
 * without holding an instance.
 */
#include "studio/managers/GameManager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "studio/screens/CommonUI.h"
#include "studio/screens/LogoScreen.h"
#include "studio/sound/SoundManager.h"

namespace Ardentix::Standard {

namespace {

// The quit check is registered once per run, after the first scene's creation steps.
[[maybe_unused]] const bool s_runOnStart = [] {
    engine::platform::Application::AfterFirstSceneLoad([] { GameManager::RunOnStart(); });
    return true;
}();

} // namespace

bool GameManager::Pause() { return s_pause; }

void GameManager::SetPause(bool pause) {
    s_pause = pause;
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
}

void GameManager::OnClickBackButton() {
    // An open dialog of the common canvas takes the key first.
    if (CommonUI* canvas = commonUI.Get(); canvas && canvas->OnClickBackButton()) return;
    BackButtonAction();
}

// The sound state comes back first, so that subscribers of the action run with it already
// restored.
void GameManager::EndLogoScreen() {
    SoundManager::RestoreSoundState();
    EndLogoScreenAction();
}

// Without a live manager the routine is never started, so callers must be ready for an empty
// handle.
engine::RoutineHandle GameManager::StartStaticCoroutine(engine::Routine routine) {
    GameManager* live = Instance.Get();
    if (!live) {
        engine::Log::Warning("GameManager.StartStaticCoroutine: no live root manager");
        return {};
    }
    return live->StartRoutine(std::move(routine));
}

void GameManager::QuitApplication() { engine::platform::Application::Quit(); }

void GameManager::RunOnStart() { engine::platform::Application::AddWantsToQuit(&GameManager::WantsToQuit); }

bool GameManager::WantsToQuit() { return true; }

void GameManager::Awake() {
    // The duplicate returns before it subscribes to the logo screen, so it adds no second
    // `EndLogoScreen` call.
    if (Instance && Instance.Get() != this) {
        GameObject()->SetActive(false);
        return;
    }
    Instance = this;
    engine::Scenes::KeepAcrossLoads(GameObject());
    engine::platform::Application::SetRunInBackground(false);
    PlayedTodayGame = false;

    // This has to come before the logo lookup below, which asks the canvas first.
    commonUI = GameObject()->GetComponentInChildren<CommonUI>(true);
    if (!commonUI) engine::Log::Warning("GameManager: no CommonUI below the root manager; the back key skips it");

    // The logo screen is the one the common canvas holds; without a canvas, one below the root serves.
    LogoScreen* logo = commonUI ? commonUI->logoScreen.Get() : nullptr;
    if (!logo) logo = GameObject()->GetComponentInChildren<LogoScreen>(true);
    if (logo) logo->DeactivateAction.Add(engine::Delegate<void()>::Bind<&GameManager::EndLogoScreen>(this));
    else engine::Log::Warning("GameManager: no logo screen below the root manager");
}

void GameManager::Update() {
    if (engine::input::Input::GetKeyDown(engine::input::KeyCode::Escape)) OnClickBackButton();
}

SCOPESHOT_COMPONENT(GameManager, engine::Component) {}

} // namespace Ardentix::Standard
