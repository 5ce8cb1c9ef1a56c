#pragma once
/// The studio library's root manager on the persistent root object, whose children hold the other managers and the
/// common canvas. It keeps that root across scene loads, routes the device's back key (Escape) to the common canvas
/// and then to `BackButtonAction`, tells `EndLogoScreenAction` when the logo screen has ended, and runs routines that
/// must outlive a hidden caller. The first manager becomes `Instance`; a later one makes its own object inactive.

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Ardentix::Standard {

class CommonUI;

class GameManager : public engine::Component {
public:
    /// The live manager; set by the first one at its creation and never cleared.
    inline static engine::Ref<GameManager> Instance;
    /// Cleared at creation; nothing else reads or writes it.
    inline static bool PlayedTodayGame = false;
    /// Called after the logo screen has ended (may be empty).
    inline static engine::Action<> EndLogoScreenAction;
    /// Called by the back key when the common canvas did not consume it (may be empty).
    inline static engine::Action<> BackButtonAction;

    /// The last value written to `SetPause`; false at start.
    static bool Pause();
    /// Deliberately sets the engine's time scale to exactly 0 (true) or 1 (false), whatever it was before.
    static void SetPause(bool pause);

    /// The back key: the common canvas handles it when one of its dialogs is open; otherwise `BackButtonAction`.
    void OnClickBackButton();
    /// The end of the logo screen: restores the sound state, then `EndLogoScreenAction`.
    void EndLogoScreen();

    /// Runs `routine` on the live manager, so that it keeps running while the caller's object is hidden; an empty
    /// handle (logged) without a live manager.
    static engine::RoutineHandle StartStaticCoroutine(engine::Routine routine);
    /// Quits the app after the current frame.
    static void QuitApplication();
    /// Runs once after the first scene has loaded: registers `WantsToQuit` as the quit-permission check.
    static void RunOnStart();
    /// Always allows quitting.
    static bool WantsToQuit();

    /// The creation step: the singleton rule, then keeps its object across loads, stops running in the background,
    /// finds the common canvas and listens for the end of the logo screen.
    void Awake() override;
    /// Each frame: the back key.
    void Update() override;

    /// The common canvas found below the manager's object at its creation (none when missing).
    engine::Ref<CommonUI> commonUI;

private:
    inline static bool s_pause = false;
};

} // namespace Ardentix::Standard
