#include "engine/core/Routine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {

/// Scheduler state of one started routine. Handles share it, so it outlives the coroutine frame and answers `IsDone`.
struct RoutineRecord : std::enable_shared_from_this<RoutineRecord> {
    std::coroutine_handle<Routine::promise_type> frame;
    const Component* owner = nullptr;
    // Keeps the owner's memory while the routine lives: member routines capture `this`.
    std::shared_ptr<const Object> ownerPin;
    bool ended = false;
    bool running = false;
    bool waiting = false;
    WaitRequest wait;
    std::uint64_t waitSeq = 0;
    int waitFrame = 0;
    double deadline = 0;
    double tolerance = 0;
};

struct RoutineAccess {
    static std::coroutine_handle<Routine::promise_type> Take(Routine& routine) {
        return std::exchange(routine.m_frame, {});
    }
    static const std::shared_ptr<RoutineRecord>& RecordOf(const RoutineHandle& handle) { return handle.m_record; }
    static RoutineHandle MakeHandle(std::shared_ptr<RoutineRecord> record) { return RoutineHandle(std::move(record)); }
    static WaitRequest RequestOf(const Wait& wait) {
        WaitRequest request;
        request.kind = wait.m_kind;
        request.seconds = wait.m_seconds;
        request.condition = wait.m_condition;
        return request;
    }
};

} // namespace detail

namespace {

using detail::RoutineRecord;
using detail::WaitKind;
using detail::WaitRequest;

struct Waiter {
    std::shared_ptr<RoutineRecord> record;
    std::uint64_t seq;
};

struct Scheduler {
    std::vector<std::shared_ptr<RoutineRecord>> live;  // start order
    std::vector<Waiter> routinesPhase, fixedStep, endOfFrame;  // each in the order the waits began
    std::uint64_t nextSeq = 0;
};

Scheduler& S() {
    // Never destroyed: records pin components, whose destructors must not run during static teardown.
    static Scheduler* scheduler = new Scheduler;
    return *scheduler;
}

// Clocks are doubles, so only their own rounding needs a margin.
constexpr double kClockTolerance = 1e-9;

std::string OwnerText(const RoutineRecord& r) { return r.owner ? r.owner->ToString() : std::string("(no owner)"); }

void DestroyFrame(RoutineRecord& r) {
    if (!r.frame) return;
    auto frame = std::exchange(r.frame, {});
    r.wait = WaitRequest{};
    frame.destroy();
    // After the frame: the locals' destructors may still touch the owner.
    r.ownerPin.reset();
}

void MarkEnded(RoutineRecord& r) {
    if (r.ended) return;
    r.ended = true;
    r.waiting = false;
    auto& live = S().live;
    auto it = std::find_if(live.begin(), live.end(), [&](const auto& p) { return p.get() == &r; });
    if (it != live.end()) live.erase(it);
}

/// Ends a routine. One that is running now (it stopped itself, or a routine it started stopped it) keeps its frame
/// until it next suspends; whoever resumed it destroys the frame then.
void End(const std::shared_ptr<RoutineRecord>& record) {
    std::shared_ptr<RoutineRecord> keep = record;
    MarkEnded(*keep);
    if (!keep->running) DestroyFrame(*keep);
}

void Resume(const std::shared_ptr<RoutineRecord>& record) {
    std::shared_ptr<RoutineRecord> keep = record;  // a stop inside the body drops the scheduler's reference
    keep->waiting = false;
    keep->running = true;
    keep->frame.resume();
    keep->running = false;
    if (keep->frame.done()) MarkEnded(*keep);
    if (keep->ended) DestroyFrame(*keep);
}

bool IsCurrent(const Waiter& w) { return w.record->waiting && !w.record->ended && w.record->waitSeq == w.seq; }

/// The lifecycle stops routines when their owner leaves; this only guards against an owner that left without it.
bool OwnerMayRun(const RoutineRecord& r) {
    const Component* owner = r.owner;
    if (!owner) return true;
    if (owner->Life().destroyed) return false;
    const GameObject* object = owner->GameObject();
    return !object || object->ActiveInHierarchy();
}

bool ConditionHolds(const std::shared_ptr<RoutineRecord>& record) {
    const auto& condition = record->wait.condition;
    if (!condition || !*condition) return true;
    try {
        return (*condition)();
    } catch (const std::exception& e) {
        Log::Error("exception in a routine condition of " + OwnerText(*record) + ": " + e.what());
    } catch (...) {
        Log::Error("exception in a routine condition of " + OwnerText(*record));
    }
    End(record);
    return false;
}

bool DueInRoutinesPhase(const std::shared_ptr<RoutineRecord>& record) {
    const RoutineRecord& r = *record;
    switch (r.wait.kind) {
    case WaitKind::Seconds:
        return Time::TimeScale() > 0 && Time::FrameCount() > r.waitFrame &&
               Time::GameTime() + r.tolerance >= r.deadline;
    case WaitKind::Realtime:
        return Time::FrameCount() > r.waitFrame && Time::RealTimeSinceStart() + r.tolerance >= r.deadline;
    case WaitKind::NextFrame:
        return Time::FrameCount() > r.waitFrame;
    case WaitKind::Until:
        return ConditionHolds(record);
    case WaitKind::Routine:
        return !r.wait.routine || r.wait.routine->ended;
    case WaitKind::Operation:
        return !r.wait.operation || r.wait.operation->IsDone();
    case WaitKind::EndOfFrame:
    case WaitKind::FixedStep:
        break;
    }
    return false;
}

/// Resumes the due entries of `list` over a snapshot: routines started or re-waiting during the run are appended
/// behind it and wait for the next run.
template <class Due>
void RunWaiters(std::vector<Waiter>& list, Due due) {
    if (list.empty()) return;
    const std::vector<Waiter> snapshot = list;
    for (const Waiter& w : snapshot) {
        if (!IsCurrent(w)) continue;
        if (!OwnerMayRun(*w.record)) {
            End(w.record);
            continue;
        }
        if (!due(w.record) || !IsCurrent(w)) continue;
        Resume(w.record);
    }
    std::erase_if(list, [](const Waiter& w) { return !IsCurrent(w); });
}

double DurationOf(float seconds) {
    // NaN and negative durations mean "next frame", like zero.
    return seconds > 0 ? static_cast<double>(seconds) : 0.0;
}

void BeginWait(RoutineRecord& r, WaitRequest request) {
    if (r.ended) return;  // stopped while running: the resumer destroys the frame after this suspension
    if (request.kind == WaitKind::Routine && request.routine.get() == &r) {
        Log::Warning("a routine of " + OwnerText(r) + " waits for itself; it resumes in the next routines phase");
        request.routine.reset();
    }
    Scheduler& s = S();
    r.wait = std::move(request);
    r.waiting = true;
    r.waitSeq = ++s.nextSeq;
    r.waitFrame = Time::FrameCount();
    const double duration = DurationOf(r.wait.seconds);
    // The duration came in as a float: its rounding must not push the wait one frame past the time it names.
    r.tolerance = kClockTolerance;
    if (std::isfinite(duration)) r.tolerance += duration * std::numeric_limits<float>::epsilon();
    std::vector<Waiter>* list = &s.routinesPhase;
    switch (r.wait.kind) {
    case WaitKind::Seconds:
        r.deadline = Time::GameTime() + duration;
        break;
    case WaitKind::Realtime:
        r.deadline = Time::RealTimeSinceStart() + duration;
        break;
    case WaitKind::EndOfFrame:
        // This frame's end-of-frame point if it is still to come; a wait begun during or after it misses that
        // phase run's snapshot and so takes the next frame's.
        list = &s.endOfFrame;
        break;
    case WaitKind::FixedStep:
        list = &s.fixedStep;
        break;
    default:
        break;
    }
    list->push_back(Waiter{r.shared_from_this(), r.waitSeq});
}

WaitRequest OperationRequest(const AsyncOperation* operation, std::shared_ptr<const Object> owner) {
    WaitRequest request;
    request.kind = WaitKind::Operation;
    request.operation = operation;
    request.operationOwner = std::move(owner);
    return request;
}

} // namespace

// --- Wait ---------------------------------------------------------------------------------------------------------

Wait Wait::Seconds(float seconds) { return Wait(detail::WaitKind::Seconds, seconds, nullptr); }
Wait Wait::Realtime(float seconds) { return Wait(detail::WaitKind::Realtime, seconds, nullptr); }
Wait Wait::NextFrame() { return Wait(detail::WaitKind::NextFrame, 0, nullptr); }
Wait Wait::EndOfFrame() { return Wait(detail::WaitKind::EndOfFrame, 0, nullptr); }
Wait Wait::FixedStep() { return Wait(detail::WaitKind::FixedStep, 0, nullptr); }
Wait Wait::Until(std::function<bool()> condition) {
    return Wait(detail::WaitKind::Until, 0, std::make_shared<const std::function<bool()>>(std::move(condition)));
}

// --- RoutineHandle ------------------------------------------------------------------------------------------------

bool RoutineHandle::IsDone() const { return !m_record || m_record->ended; }

// --- Routine ------------------------------------------------------------------------------------------------------

Routine Routine::promise_type::get_return_object() noexcept {
    return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
}

void Routine::promise_type::unhandled_exception() {
    const std::string owner = record ? OwnerText(*record) : std::string("(no owner)");
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("exception in a routine of " + owner + ": " + e.what());
    } catch (...) {
        Log::Error("exception in a routine of " + owner);
    }
}

detail::WaitAwaiter Routine::promise_type::await_transform(const Wait& wait) const {
    return detail::WaitAwaiter(detail::RoutineAccess::RequestOf(wait));
}

detail::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& routine) const {
    WaitRequest request;
    request.kind = WaitKind::Routine;
    request.routine = detail::RoutineAccess::RecordOf(routine);
    return detail::WaitAwaiter(std::move(request));
}

detail::WaitAwaiter Routine::promise_type::await_transform(AsyncOperation& operation) const {
    return detail::WaitAwaiter(OperationRequest(&operation, operation.weak_from_this().lock()));
}

detail::WaitAwaiter Routine::promise_type::await_transform(const Ref<AsyncOperation>& operation) const {
    // A missing operation counts as done, so the routine does not wait for ever.
    AsyncOperation* target = operation.Get();
    return detail::WaitAwaiter(OperationRequest(target, target ? target->weak_from_this().lock() : nullptr));
}

detail::WaitAwaiter Routine::promise_type::await_transform(const std::shared_ptr<AsyncOperation>& operation) const {
    return detail::WaitAwaiter(OperationRequest(operation.get(), operation));
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_frame) m_frame.destroy();
        m_frame = std::exchange(other.m_frame, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_frame) m_frame.destroy();
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> frame) {
    if (RoutineRecord* record = frame.promise().record) BeginWait(*record, std::move(m_request));
}

// --- Component's routine members ----------------------------------------------------------------------------------

RoutineHandle Component::StartRoutine(Routine routine) {
    auto frame = detail::RoutineAccess::Take(routine);
    if (!frame) {
        Log::Warning("StartRoutine on " + ToString() + " refused: the routine is empty or already started");
        return {};
    }
    const char* refusal = nullptr;
    if (Life().destroyed || Life().destroyMarked) refusal = "the component is destroyed";
    else if (GameObject() && !GameObject()->ActiveInHierarchy()) refusal = "its object is inactive";
    if (refusal) {
        frame.destroy();
        Log::Warning("StartRoutine on " + ToString() + " refused: " + refusal);
        return {};
    }
    auto record = std::make_shared<RoutineRecord>();
    record->frame = frame;
    record->owner = this;
    record->ownerPin = weak_from_this().lock();
    frame.promise().record = record.get();
    S().live.push_back(record);
    Resume(record);
    return detail::RoutineAccess::MakeHandle(std::move(record));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    const auto& record = detail::RoutineAccess::RecordOf(handle);
    if (!record || record->ended || record->owner != this) return;
    End(record);
}

void Component::StopAllRoutines() { Routines::StopOwnedBy(this); }

// --- Routines -----------------------------------------------------------------------------------------------------

void Routines::RunRoutinesPhase() { RunWaiters(S().routinesPhase, DueInRoutinesPhase); }

void Routines::RunFixedStepPhase() {
    RunWaiters(S().fixedStep, [](const std::shared_ptr<RoutineRecord>&) { return true; });
}

void Routines::RunEndOfFramePhase() {
    RunWaiters(S().endOfFrame, [](const std::shared_ptr<RoutineRecord>&) { return true; });
}

void Routines::StopOwnedBy(const Component* owner) {
    if (!owner) return;
    const std::vector<std::shared_ptr<RoutineRecord>> snapshot = S().live;
    for (const auto& record : snapshot)
        if (record->owner == owner && !record->ended) End(record);
}

void Routines::Reset() {
    Scheduler& s = S();
    // Destroying frames runs their locals' destructors, which may start routines: repeat, but not for ever.
    for (int round = 0; round < 8 && !s.live.empty(); ++round) {
        const std::vector<std::shared_ptr<RoutineRecord>> snapshot = std::move(s.live);
        s.live.clear();
        for (const auto& record : snapshot) End(record);
    }
    if (!s.live.empty()) {
        Log::Warning("routines kept starting while the scheduler was reset; the last ones were dropped");
        for (const auto& record : s.live) {
            record->ended = true;
            record->waiting = false;
        }
        s.live.clear();
    }
    s.routinesPhase.clear();
    s.fixedStep.clear();
    s.endOfFrame.clear();
}

std::size_t Routines::ActiveCount() { return S().live.size(); }

std::size_t Routines::ActiveCountOwnedBy(const Component* owner) {
    const auto& live = S().live;
    return static_cast<std::size_t>(
        std::count_if(live.begin(), live.end(), [owner](const auto& r) { return r->owner == owner; }));
}

} // namespace engine
