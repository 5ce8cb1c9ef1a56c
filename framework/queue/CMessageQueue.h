#pragma once
/// The game's one queue of deferred callbacks, a service under the application root: "run this in 0.35 s", "run it
/// one frame later", "is it still pending", "cancel it". Late in each frame the queue runs, from the front, every
/// entry that is due, then counts the others down.
///
/// The order is kept exactly as the game's timing was tuned, oddities included:
/// - an entry with neither delay nor frames is appended without sorting, so it waits behind a pending entry until
///   that one is due or a later sort moves it to the front;
/// - the sorts are exchange sorts (by delay, then by frames to skip), not stable;
/// - delays of entries counted on unscaled time re-sort the queue only while the time scale is not exactly 1.
/// Entries of destroyed targets stay queued and run: owners that can go first cancel their own entries.
///
/// Arguments are matched by identity: a boxed value matches only the very box it was queued with.

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "framework/shell/FrameworkBehaviour.h"

class tagCallback;

/// One queued call.
class tagMessageQueue {
public:
    engine::BoxPtr wParam;
    engine::BoxPtr lParam;
    /// Seconds still to wait; the entry waits while this is above 0.
    float delay = 0;
    /// What to run; an entry without callback is dropped silently when due.
    engine::Callback CallBack;
    /// Frames still to skip once the delay has run out.
    std::int32_t skip = 0;
    /// The delay counts down in unscaled frame time (capped at 1/30 s).
    bool unscaledDeltaTime = false;
};

class CMessageQueue : public FrameworkBehaviour {
public:
    /// The entries in running order; the queue runs them from the front only.
    std::deque<std::shared_ptr<tagMessageQueue>> Messages;

    /// Queues `callBack` (w, l) after `delay` seconds and then `frames` frames; a missing callback is accepted.
    std::shared_ptr<tagMessageQueue> ON(engine::BoxPtr wParam, engine::BoxPtr lParam, float delay,
                                        engine::Callback callBack, std::int32_t frames);
    /// The same, other argument order.
    std::shared_ptr<tagMessageQueue> ON(engine::Callback callBack, engine::BoxPtr wParam, engine::BoxPtr lParam,
                                        float delay, std::int32_t frames);
    /// The same with no arguments; returns nothing.
    void ON(engine::Callback callBack, float delay, std::int32_t frames);
    /// Queues the record's callback and arguments after `delay` seconds; nothing for a missing record.
    void ON(const tagCallback* callback, float delay);

    /// Queues `callBack` after `delay` seconds and one frame; none for a missing callback.
    std::shared_ptr<tagMessageQueue> Skip(engine::Callback callBack, float delay);
    /// Queues `callBack` (w, l) with the given delay and frames; none for a missing callback.
    std::shared_ptr<tagMessageQueue> Skip(engine::Callback callBack, engine::BoxPtr wParam, engine::BoxPtr lParam,
                                          float delay, std::int32_t frames);

    /// Removes every entry with an equal callback (same method on the same target) whose w is `wParam` (any w when
    /// none is given) and whose l is `lParam` (likewise). Nothing for a missing callback.
    void Cancel(const engine::Callback& callBack, const engine::BoxPtr& wParam, const engine::BoxPtr& lParam);
    /// True when an entry matches as for `Cancel`; false for a missing callback.
    bool Is(const engine::Callback& callBack, const engine::BoxPtr& wParam, const engine::BoxPtr& lParam) const;
    /// True when an entry's w is exactly `wParam` and its l exactly `lParam` (none matches only none).
    bool Is(const engine::BoxPtr& wParam, const engine::BoxPtr& lParam) const;
    /// Logs "Clear", then removes every entry (a drain in progress ends with it).
    void Clear();

    /// Exchange sort by `delay`: equal keys are never swapped.
    void SortByDelay();
    /// Exchange sort by `skip`: equal keys are never swapped.
    void SortBySkip();
    /// Counts the frames of entries whose delay has run out; true when some entry's frames ran out just now.
    bool TickSkips();

    /// The queue's late step: drain what is due, count down delays and frames, re-sort when asked.
    void LateUpdate() override;

private:
    std::shared_ptr<tagMessageQueue> Add(engine::Callback callBack, engine::BoxPtr wParam, engine::BoxPtr lParam,
                                         float delay, std::int32_t frames);
    bool Matches(const tagMessageQueue& entry, const engine::Callback& callBack, const engine::BoxPtr& wParam,
                 const engine::BoxPtr& lParam) const;
};
