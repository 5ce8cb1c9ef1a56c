/*
 * Holds deferred calls in one list and runs them late in the frame. The `ON` and `Skip` forms
 * build an entry through `Add`, which sorts the list only when the new entry has something to wait
 * for. `LateUpdate` first drains due entries from the front, then counts delays and frames down
 * and sorts again when the order may have changed. Because the drain stops at the first entry that
 * still waits, the order of the list decides when a call runs, not only its own counters.
 */
#include "framework/queue/CMessageQueue.h"

#include <algorithm>
#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/queue/tagCallback.h"
#include "framework/util/Utility.h"

namespace {

// Equal keys are not swapped with each other, yet a swap with a third entry can reverse them:
// delays 2a, 2b, 1 become 1, 2b, 2a, because the first exchange moves 2a to the end.
template <class Key>
void ExchangeSort(std::deque<std::shared_ptr<tagMessageQueue>>& list, Key key) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (key(*list[j]) < key(*list[i])) std::swap(list[i], list[j]);
}

} // namespace

// The returned entry is the very one the list holds, so a caller can still change it while it
// waits.
std::shared_ptr<tagMessageQueue> CMessageQueue::Add(engine::Callback callBack, engine::BoxPtr wParam,
                                                    engine::BoxPtr lParam, float delay, std::int32_t frames) {
    auto entry = std::make_shared<tagMessageQueue>();
    entry->wParam = std::move(wParam);
    entry->lParam = std::move(lParam);
    entry->delay = delay;
    entry->CallBack = std::move(callBack);
    entry->skip = frames;
    entry->unscaledDeltaTime = false;
    Messages.push_back(entry);
    // Deliberately unsorted when there is nothing to wait for: such an entry waits behind a pending one.
    if (delay > 0 || frames >= 1) {
        // The second sort makes the frame count the leading key. An entry with delay 0.5 and no
        // frames therefore stands ahead of one with no delay and one frame, until that frame runs
        // out and `LateUpdate` sorts again.
        SortByDelay();
        SortBySkip();
    }
    return entry;
}

std::shared_ptr<tagMessageQueue> CMessageQueue::ON(engine::BoxPtr wParam, engine::BoxPtr lParam, float delay,
                                                   engine::Callback callBack, std::int32_t frames) {
    return Add(std::move(callBack), std::move(wParam), std::move(lParam), delay, frames);
}

std::shared_ptr<tagMessageQueue> CMessageQueue::ON(engine::Callback callBack, engine::BoxPtr wParam,
                                                   engine::BoxPtr lParam, float delay, std::int32_t frames) {
    return Add(std::move(callBack), std::move(wParam), std::move(lParam), delay, frames);
}

void CMessageQueue::ON(engine::Callback callBack, float delay, std::int32_t frames) {
    Add(std::move(callBack), nullptr, nullptr, delay, frames);
}

void CMessageQueue::ON(const tagCallback* callback, float delay) {
    if (!callback) return;
    // The record is only read and keeps its callback and arguments, so it can be queued again.
    Add(callback->func, callback->wParam, callback->lParam, delay, 0);
}

std::shared_ptr<tagMessageQueue> CMessageQueue::Skip(engine::Callback callBack, float delay) {
    if (!callBack) return nullptr;
    return Add(std::move(callBack), nullptr, nullptr, delay, 1);
}

std::shared_ptr<tagMessageQueue> CMessageQueue::Skip(engine::Callback callBack, engine::BoxPtr wParam,
                                                     engine::BoxPtr lParam, float delay, std::int32_t frames) {
    if (!callBack) return nullptr;
    return Add(std::move(callBack), std::move(wParam), std::move(lParam), delay, frames);
}

bool CMessageQueue::Matches(const tagMessageQueue& entry, const engine::Callback& callBack,
                            const engine::BoxPtr& wParam, const engine::BoxPtr& lParam) const {
    return entry.CallBack == callBack && (!wParam || entry.wParam == wParam) && (!lParam || entry.lParam == lParam);
}

void CMessageQueue::Cancel(const engine::Callback& callBack, const engine::BoxPtr& wParam,
                           const engine::BoxPtr& lParam) {
    if (!callBack) return;
    std::erase_if(Messages, [&](const std::shared_ptr<tagMessageQueue>& e) {
        return Matches(*e, callBack, wParam, lParam);
    });
}

bool CMessageQueue::Is(const engine::Callback& callBack, const engine::BoxPtr& wParam,
                       const engine::BoxPtr& lParam) const {
    if (!callBack) return false;
    return std::any_of(Messages.begin(), Messages.end(), [&](const std::shared_ptr<tagMessageQueue>& e) {
        return Matches(*e, callBack, wParam, lParam);
    });
}

bool CMessageQueue::Is(const engine::BoxPtr& wParam, const engine::BoxPtr& lParam) const {
    return std::any_of(Messages.begin(), Messages.end(), [&](const std::shared_ptr<tagMessageQueue>& e) {
        return e->wParam == wParam && e->lParam == lParam;
    });
}

void CMessageQueue::Clear() {
    engine::Log::Info("Clear");
    Messages.clear();
}

void CMessageQueue::SortByDelay() {
    ExchangeSort(Messages, [](const tagMessageQueue& e) { return e.delay; });
}

void CMessageQueue::SortBySkip() {
    ExchangeSort(Messages, [](const tagMessageQueue& e) { return e.skip; });
}

bool CMessageQueue::TickSkips() {
    bool ranOut = false;
    for (const auto& e : Messages) {
        // Frames start to count only after the delay is used up.
        if (e->skip <= 0 || e->delay > 0) continue;
        // Only the step from 1 to 0 asks for a sort, as the entry is now due and may stand behind
        // waiting ones.
        if (--e->skip == 0) ranOut = true;
    }
    return ranOut;
}

// The drain comes before the countdown, so an entry whose delay reaches 0 here runs in the next
// `LateUpdate` at the earliest.
void CMessageQueue::LateUpdate() {
    // The list is read afresh after every call: what a callback posts, cancels or clears counts at once.
    while (!Messages.empty()) {
        // The local shared pointer keeps the entry and its arguments alive during the call, after
        // it has left the list.
        std::shared_ptr<tagMessageQueue> entry = Messages.front();
        // The first waiting entry ends the drain, even when due entries stand behind it.
        if (entry->delay > 0 || entry->skip > 0) break;
        Messages.pop_front();
        if (entry->CallBack) entry->CallBack(entry->wParam, entry->lParam);
    }

    bool resort = false;
    const float scaled = engine::Time::DeltaTime();
    for (const auto& e : Messages) {
        if (e->delay <= 0) continue;
        if (e->unscaledDeltaTime) {
            e->delay -= Utility::ClampedDeltaTime(false);
            // Deliberate: scaled and unscaled delays drift apart only when the time scale is not exactly 1.
            if (engine::Time::TimeScale() != 1.0f) resort = true;
        } else {
            // Entries on scaled time all lose the same amount, so their order by delay holds
            // without a sort.
            e->delay -= scaled;
        }
    }
    // This runs after the delays were reduced, so a delay that ran out just above already spends a
    // frame here. With delay 0.01, one frame and a step of 0.016, the entry is due at the next
    // `LateUpdate`.
    if (TickSkips()) resort = true;
    if (resort) {
        SortByDelay();
        SortBySkip();
    }
}

SCOPESHOT_COMPONENT(CMessageQueue, FrameworkBehaviour) {}
