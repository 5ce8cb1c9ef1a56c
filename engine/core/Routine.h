#pragma once
/// Timed routines: C++20 coroutines owned by a component and resumed by the frame loop.
///
///     Routine Lamp::Blink() {
///         static const Wait kHalf = Wait::Seconds(0.5f);   // one cached wait may serve every routine at once
///         while (true) { Toggle(); co_await kHalf; }
///     }
///     RoutineHandle h = lamp->StartRoutine(lamp->Blink());
///
/// A body is any function returning `Routine`; its parameters are copied into the coroutine frame. A lambda with
/// captures makes a poor body: its closure dies with the expression that built the routine, so captured state would
/// dangle; use a member function or pass values as parameters.
///
/// Building a `Routine` runs nothing; `Component::StartRoutine` runs its first segment inside the call, up to its
/// first wait, and hands it to the scheduler. A routine ends with its body, at a stop, when its owner leaves the
/// active hierarchy, or at the owner's destruction pass; ending destroys the coroutine frame (its locals' destructors
/// run). An exception escaping the body is logged with the owner's text and ends the routine.
///
/// `co_await` takes a `Wait`, a `RoutineHandle` (resumes in the routines phase after that routine is done) or an
/// operation (`AsyncOperation&`, `Ref<AsyncOperation>`, `std::shared_ptr<AsyncOperation>`: routines phase after it is
/// done). Within one phase run, routines resume in the order they began waiting; a routine that waits again during a
/// phase run is not resumed again in that run.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Routine;
class RoutineHandle;
class Wait;

namespace detail {
struct RoutineRecord;
struct RoutineAccess;

enum class WaitKind : std::uint8_t { Seconds, Realtime, NextFrame, EndOfFrame, FixedStep, Until, Routine, Operation };

/// What one suspension waits on; each waiting routine keeps its own copy (and its own deadline).
struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    float seconds = 0;
    std::shared_ptr<const std::function<bool()>> condition;
    std::shared_ptr<RoutineRecord> routine;
    std::shared_ptr<const Object> operationOwner;  // keeps a shared operation alive while it is awaited
    const AsyncOperation* operation = nullptr;
};

class WaitAwaiter;
} // namespace detail

/// An immutable wait descriptor: awaiting it never changes it, so one value may be cached and awaited by many
/// routines at once (each keeps its own deadline).
class Wait {
public:
    /// Routines phase of the first frame whose game time (scaled) reaches the time at the wait + `seconds`; never while
    /// the time scale is 0; `seconds` <= 0 (or NaN): the next frame; infinity: never.
    static Wait Seconds(float seconds);
    /// Like `Seconds`, on real time since start; unaffected by the time scale.
    static Wait Realtime(float seconds);
    /// The next frame's routines phase.
    static Wait NextFrame();
    /// This frame's end-of-frame point; the next frame's when this frame's has already begun.
    static Wait EndOfFrame();
    /// Right after the contact calls of the next fixed step.
    static Wait FixedStep();
    /// Tested from the next routines phase run, then once per routines phase; resumes when it returns true. An empty
    /// function counts as true; one that throws is logged and ends the routine.
    static Wait Until(std::function<bool()> condition);

    /// The duration given to `Seconds` or `Realtime`; 0 for the other kinds.
    float Duration() const { return m_seconds; }

private:
    friend struct detail::RoutineAccess;
    Wait(detail::WaitKind kind, float seconds, std::shared_ptr<const std::function<bool()>> condition)
        : m_kind(kind), m_seconds(seconds), m_condition(std::move(condition)) {}

    detail::WaitKind m_kind;
    float m_seconds;
    std::shared_ptr<const std::function<bool()>> m_condition;
};

/// A copyable handle to a started routine. An empty handle (a refused start, a default value) counts as done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    /// True once the routine has ended (body finished, stopped, or failed), and for an empty handle.
    bool IsDone() const;
    /// True for a handle that names no routine.
    bool IsEmpty() const { return !m_record; }
    /// Identity: two handles are equal when they name the same routine (all empty handles are equal).
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.m_record == b.m_record; }

private:
    friend struct detail::RoutineAccess;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineRecord> record) : m_record(std::move(record)) {}
    std::shared_ptr<detail::RoutineRecord> m_record;
};

/// The coroutine return type of a routine body. Move-only; a routine never started is destroyed with it (its body
/// never runs).
class Routine {
public:
    struct promise_type {
        Routine get_return_object() noexcept;
        std::suspend_always initial_suspend() const noexcept { return {}; }
        // Suspended at the end so that the scheduler, not the body, destroys the frame.
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();

        detail::WaitAwaiter await_transform(const Wait& wait) const;
        detail::WaitAwaiter await_transform(const RoutineHandle& routine) const;
        detail::WaitAwaiter await_transform(AsyncOperation& operation) const;
        detail::WaitAwaiter await_transform(const Ref<AsyncOperation>& operation) const;
        detail::WaitAwaiter await_transform(const std::shared_ptr<AsyncOperation>& operation) const;

        detail::RoutineRecord* record = nullptr;  // set when the routine is started
    };

    Routine(Routine&& other) noexcept : m_frame(other.m_frame) { other.m_frame = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// True while it holds a body not yet handed to `StartRoutine`.
    bool IsValid() const { return static_cast<bool>(m_frame); }

private:
    friend struct detail::RoutineAccess;
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}
    std::coroutine_handle<promise_type> m_frame;
};

namespace detail {
/// The awaiter behind every `co_await` in a routine: always suspends and registers the wait with the scheduler.
class WaitAwaiter {
public:
    explicit WaitAwaiter(WaitRequest request) : m_request(std::move(request)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> frame);
    void await_resume() const noexcept {}

private:
    WaitRequest m_request;
};
} // namespace detail

/// The scheduler. The frame loop calls the phase functions; the lifecycle calls `StopOwnedBy`.
class Routines {
public:
    /// Frame step 6, after the scene operations due: resumes routines whose seconds, real-time, next-frame, condition,
    /// operation or routine wait is due, in the order they began waiting.
    static void RunRoutinesPhase();
    /// After each fixed step's contact calls: resumes routines waiting for a fixed step.
    static void RunFixedStepPhase();
    /// Frame step 10, before present: resumes routines waiting for the end of frame.
    static void RunEndOfFramePhase();
    /// Ends every routine owned by `owner` (its object left the active hierarchy, or its destruction pass).
    static void StopOwnedBy(const Component* owner);
    /// Ends every routine (their frames are destroyed) and forgets all waits; for shutdown and tests.
    static void Reset();
    /// Routines started and not yet ended.
    static std::size_t ActiveCount();
    /// Routines of `owner` started and not yet ended.
    static std::size_t ActiveCountOwnedBy(const Component* owner);
};

} // namespace engine
