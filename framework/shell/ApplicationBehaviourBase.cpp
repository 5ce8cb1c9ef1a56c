/*
 * Gathers the game's services under one root and gets the game going. `Awake` publishes the root
 * in `This` and fills the service references, which `funcStartup` relies on to load a stage or
 * challenge and then run the game's `Startup`. `Coroutine` is independent of that path and runs a
 * callback after a wait.
 */
#include "framework/shell/ApplicationBehaviourBase.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/assets/CAssets.h"
#include "framework/effects/CPhase.h"
#include "framework/effects/CTime.h"
#include "framework/queue/CMessageQueue.h"
#include "framework/shell/ApplicationBehaviour.h"
#include "framework/shell/CGame.h"
#include "framework/sound/CSound.h"

ApplicationBehaviourBase::~ApplicationBehaviourBase() = default;

void ApplicationBehaviourBase::Awake() {
    // Null when the object is not an `ApplicationBehaviour`; `Get` then returns null and
    // `IsStartup` false.
    This = dynamic_cast<ApplicationBehaviour*>(this);
    engine::GameObject* own = GameObject();
    if (!own) return;
    Game = own->GetComponentInChildren<CGame>();
    MessageQueue = own->GetComponentInChildren<CMessageQueue>();
    Sound = own->GetComponentInChildren<CSound>();
    Phase = own->GetComponentInChildren<CPhase>();
    Time = own->GetComponentInChildren<CTime>();
}

void ApplicationBehaviourBase::funcStartup(engine::BoxPtr, engine::BoxPtr) {
    // Set before anything else: the stage load below may come back here while it runs.
    if (m_started) return;
    m_started = true;

    // The load goes through the published root, while `Startup` below uses this object's own
    // `Game`. The two can differ, hence the separate checks.
    ApplicationBehaviour* root = This.Get();
    CGame* rootGame = root ? root->Game.Get() : nullptr;
    if (!rootGame) {
        engine::Log::Warning("funcStartup: the application root has no game controller; no stage is loaded");
    } else if (GameBehaviour::nMode == GameMode::CHALLENGE) {
        rootGame->ChallengeLoad(-1);
    } else {
        rootGame->StageLoad();
    }

    if (!Game) {
        engine::Log::Warning("funcStartup: no game controller under " + ToString() + "; the game's Startup is skipped");
        return;
    }
    // Follows the load call on either branch, and still runs when only the root's game was
    // missing.
    Game->Startup();
}

ApplicationBehaviour* ApplicationBehaviourBase::Get() { return This.Get(); }

// True once `Awake` has published a root; whether `funcStartup` has run plays no part.
bool ApplicationBehaviourBase::IsStartup() { return static_cast<bool>(This); }

bool ApplicationBehaviourBase::Is() { return IsStartup(); }

engine::RoutineHandle ApplicationBehaviourBase::Coroutine(YieldInstruction yieldInstruction, engine::Callback func,
                                                          engine::BoxPtr wParam, engine::BoxPtr lParam) {
    // Nothing to wait for means no routine at all: the handle is empty and `func` is not called.
    if (!yieldInstruction) return {};
    return StartRoutine(WaitThenInvokeRoutine(std::move(yieldInstruction), std::move(func), std::move(wParam),
                                              std::move(lParam)));
}

// The parameters are taken by value so that the routine's frame owns them across the wait;
// references would dangle once `Coroutine` had returned.
engine::Routine ApplicationBehaviourBase::WaitThenInvokeRoutine(YieldInstruction yieldInstruction,
                                                                engine::Callback func, engine::BoxPtr wParam,
                                                                engine::BoxPtr lParam) {
    if (!yieldInstruction) co_return;
    // At most one of the three kinds is awaited; if none matches, the callback runs without a
    // wait.
    if (const engine::Wait* wait = yieldInstruction.AsWait()) co_await *wait;
    else if (const auto* operation = yieldInstruction.AsOperation()) co_await *operation;
    else if (const engine::RoutineHandle* routine = yieldInstruction.AsRoutine()) co_await *routine;
    // The callback pins its target: a handler whose object went meanwhile still runs (the start-up loader's does).
    if (func) func(wParam, lParam);
}

SCOPESHOT_COMPONENT(ApplicationBehaviourBase, engine::Component) {}
