#pragma once
/// The application root: the single instance on the object copied from the "Application" template. At creation it
/// finds the framework's services on its object and active descendants; `funcStartup` starts the game once; and
/// `Coroutine` runs "wait for this, then call back" routines for the rest of the game (scene loads and unloads).
/// The root keeps its `This` for the whole run: nothing clears it, and a destroyed root reads as missing through it.

#include <cstddef>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ApplicationBehaviour;
class CGame;
class CMessageQueue;
class CSound;
class CPhase;
class CTime;

/// What a routine of the application root waits for: a timed wait, an engine operation (a scene load or unload) or
/// another routine. Default: none (also for a missing operation or an empty routine handle).
class YieldInstruction {
public:
    YieldInstruction() = default;
    YieldInstruction(std::nullptr_t) {}
    YieldInstruction(const engine::Wait& wait) : m_kind(Kind::Wait), m_wait(wait) {}
    YieldInstruction(engine::Ref<engine::AsyncOperation> operation) {
        if (!operation) return;
        m_kind = Kind::Operation;
        m_operation = std::move(operation);
    }
    YieldInstruction(engine::RoutineHandle routine) {
        if (routine.IsEmpty()) return;
        m_kind = Kind::Routine;
        m_routine = std::move(routine);
    }

    /// True when there is something to wait for.
    explicit operator bool() const { return m_kind != Kind::None; }

    /// The wait, operation or routine this instruction holds; nullptr for the other kinds.
    const engine::Wait* AsWait() const { return m_kind == Kind::Wait ? &m_wait : nullptr; }
    const engine::Ref<engine::AsyncOperation>* AsOperation() const {
        return m_kind == Kind::Operation ? &m_operation : nullptr;
    }
    const engine::RoutineHandle* AsRoutine() const { return m_kind == Kind::Routine ? &m_routine : nullptr; }

private:
    enum class Kind { None, Wait, Operation, Routine };
    Kind m_kind = Kind::None;
    // A wait has no empty value; this one is never read unless the kind says so.
    engine::Wait m_wait = engine::Wait::NextFrame();
    engine::Ref<engine::AsyncOperation> m_operation;
    engine::RoutineHandle m_routine;
};

class ApplicationBehaviourBase : public engine::Component {
public:
    /// Abstract: the content places `ApplicationBehaviour`.
    ~ApplicationBehaviourBase() override = 0;

    /// The application root; none until one is created. Only an `ApplicationBehaviour` sets itself here; any other
    /// subclass sets none at its creation.
    inline static engine::Ref<ApplicationBehaviour> This;

    /// `funcStartup` has run.
    bool m_started = false;
    /// Services found on the own object and its active descendants at creation; none when absent.
    engine::Ref<CGame> Game;
    engine::Ref<CMessageQueue> MessageQueue;
    engine::Ref<CSound> Sound;
    engine::Ref<CPhase> Phase;
    engine::Ref<CTime> Time;

    /// The start step: nothing.
    void Start() override {}
    /// Starts the game once: loads the challenge (challenge mode) or the current stage through the root's game
    /// controller, then runs the own game controller's `Startup`. Both arguments are ignored; a second call, also one
    /// made while the first is still running, does nothing. A missing controller is logged and skipped.
    virtual void funcStartup(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// The creation step: sets `This`, then finds the services (first `CGame`, `CMessageQueue`, `CSound`, `CPhase`,
    /// `CTime` on the own object and active descendants, depth first).
    void Awake() override;

    /// `This`.
    static ApplicationBehaviour* Get();
    /// True when the application root exists.
    static bool IsStartup();
    /// The same as `IsStartup`.
    static bool Is();

    /// Starts a routine on this root that waits for `yieldInstruction` and then calls `func` (w, l) once. Without an
    /// instruction nothing starts and the callback is never called; the empty handle is returned.
    engine::RoutineHandle Coroutine(YieldInstruction yieldInstruction, engine::Callback func, engine::BoxPtr wParam,
                                    engine::BoxPtr lParam);

    /// The routine behind `Coroutine`: one wait, then one call of `func` when it exists.
    engine::Routine WaitThenInvokeRoutine(YieldInstruction yieldInstruction, engine::Callback func,
                                          engine::BoxPtr wParam, engine::BoxPtr lParam);
};
