/*
 * Brings the game up from the start-up scene. `Awake` restores the saved progress and decides
 * whether this loader goes on; if so, `LateUpdate` copies the application templates, requests the
 * main interface scene and retires the loader. `funcMainUILoaded` takes over once that scene is
 * loaded: it records the canvas, requests the main scene and starts the application root. The
 * enabled flag links the first two steps, since `Awake` clears it to keep `LateUpdate` from
 * creating anything.
 */
#include "framework/flow/LoaderBase.h"

#include <algorithm>

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Screen.h"
#include "framework/canvas/CanvasBehaviour.h"
#include "framework/flow/GameBehaviour.h"
#include "framework/settings/ConfigPrefs.h"
#include "framework/shell/ApplicationBehaviour.h"
#include "framework/shell/CGame.h"
#include "framework/shell/PlayBehaviour.h"
#include "framework/util/Utility.h"
#include "studio/managers/DeviceManager.h"
#include "studio/screens/LogoScreen.h"

LoaderBase::~LoaderBase() = default;

void LoaderBase::Awake() {
    // A negative index means "not restored yet". Once both are set, a later loader in the same run
    // keeps the progress in memory and skips the store.
    if (GameBehaviour::stageIndex < 0 || GameBehaviour::challengeIndex < 0) {
        // The store is player-editable: a negative index would name no stage.
        if (GameBehaviour::stageIndex < 0)
            GameBehaviour::stageIndex = std::max(engine::Preferences::GetInt("StageIndex"), 0);
        if (GameBehaviour::challengeIndex < 0)
            GameBehaviour::challengeIndex = std::max(engine::Preferences::GetInt("ChallengeIndex"), 0);
        // The same sum as `GameBehaviour::GetEndStageIndex`, 7 for 10 scenes; the two have to
        // change together.
        engine::Preferences::SetInt("EndStage", engine::Scenes::BuildCount() - 3);
        engine::Preferences::SetInt("EndChallenge", 1);
    }
    // Outside the condition above, so it is read again on each `Awake`.
    CGame::fieldIndex = engine::Preferences::GetInt("FieldIndex");

    if (ApplicationBehaviourBase::IsStartup()) {
        engine::Destroy(GameObject());
        // Destruction waits for the end of the frame, so the flag is what stops `LateUpdate` from
        // creating a second application in the meantime.
        SetEnabled(false);
        return;
    }

    const engine::Scene active = engine::Scenes::Active();
    // Start-up goes on only from build index 0, from -1 or from a scene named "Startup". From
    // build index 3 under another name, for instance, the start-up scene is loaded first and this
    // loader stands down.
    if (active.BuildIndex() != 0 && active.BuildIndex() != -1 && active.Name() != "Startup") {
        engine::Scenes::Load(static_cast<int>(SceneIndex::Startup), engine::LoadMode::Single);
        SetEnabled(false);
        return;
    }

    engine::platform::Screen::SetSleepTimeout(engine::platform::Screen::NeverSleep);
    using Ardentix::Standard::LogoScreen;
    LogoScreen* logo = LogoScreen::Instance.Get();
    // The search is the fallback for when `Instance` holds nothing.
    if (!logo) logo = engine::FindObjectOfType<LogoScreen>();
    if (logo) logo->showTime = 9999.0f;
}

void LoaderBase::LateUpdate() {
    if (!Enabled()) return;
    CreateApplication();
    engine::Destroy(GameObject());
    SetEnabled(false);
}

void LoaderBase::CreateApplication() {
    // Has to come before the play root is read below. A missing template is logged and the
    // remaining steps still run, which is why each of them checks for its root itself.
    if (!Instantiate(nullptr, std::string("Application")))
        engine::Log::Error("start-up: the \"Application\" template is missing; the game cannot start");
    engine::Transform* layer = Instantiate(nullptr, std::string("Scene"));
    if (PlayBehaviour* play = PlayBehaviourBase::This.Get()) play->layerScene = layer;
    else engine::Log::Warning("start-up: no play root after copying \"Application\"; the scene layer is not recorded");
    Utility::LoadSceneAdditive(static_cast<int>(SceneIndex::MainUI),
                               engine::Callback::Bind<&LoaderBase::funcMainUILoaded>(this), nullptr, nullptr);
}

void LoaderBase::funcMainUILoaded(engine::BoxPtr wParam, engine::BoxPtr) {
    if (!engine::Box::IsExactly<engine::Scene>(wParam)) {
        engine::Log::Warning("start-up stopped: the main interface load did not hand over a scene");
        return;
    }
    const engine::Scene scene = engine::Box::As<engine::Scene>(wParam);
    // A scene that is not loaded only skips the canvas search; the steps after it still run.
    if (scene.IsLoaded()) {
        for (engine::GameObject* root : scene.RootObjects()) {
            CanvasBehaviour* canvas = root ? root->GetComponentInChildren<CanvasBehaviour>() : nullptr;
            if (!canvas) continue;
            if (PlayBehaviour* play = PlayBehaviourBase::This.Get()) play->uiCanvas = canvas;
            else engine::Log::Warning("start-up: no play root to record the interface canvas on");
            // The first canvas found ends the search, even when there is no play root to record it
            // on.
            break;
        }
    }
    // No callback is given, so nothing below may rely on the main scene being there yet.
    Utility::LoadSceneAdditive(static_cast<int>(SceneIndex::Main), engine::Callback(), nullptr, nullptr);
    Ardentix::Standard::DeviceManager::SetUseVibrate(ConfigPrefs::IsVibrationOn());
    if (ApplicationBehaviour* root = ApplicationBehaviourBase::Get()) root->funcStartup(nullptr, nullptr);
    else engine::Log::Warning("start-up: no application root; the game is not started");
    OnLoaded();
}

engine::Transform* LoaderBase::Instantiate(engine::Transform* parent, const engine::GameObject* original) {
    if (!original) return nullptr;
    engine::GameObject* copy = parent ? engine::Instantiate(original, parent) : engine::Instantiate(original);
    if (!copy) return nullptr;
    engine::Transform* placed = copy->Transform();
    const engine::Transform* own = original->Transform();
    // The template's local values are written after the copy has its parent, so they count
    // relative to it: local (0, 2, 0) under an unrotated, unscaled parent at (5, 0, 0) ends up at
    // (5, 2, 0).
    placed->SetLocalPosition(own->LocalPosition());
    placed->SetLocalRotation(own->LocalRotation());
    placed->SetLocalScale(own->LocalScale());
    return placed;
}

// The first parameter is unnamed and has no effect: the copy goes to the top level, as both calls
// in `CreateApplication` ask.
engine::Transform* LoaderBase::Instantiate(engine::Transform*, const std::string& path) {
    if (path.empty()) return nullptr;
    // A null from the load is caught by the check in the other overload, so the caller gets null.
    return Instantiate(nullptr, engine::Resources::Load<engine::GameObject>(path));
}

SCOPESHOT_COMPONENT(LoaderBase, engine::Component) {}
