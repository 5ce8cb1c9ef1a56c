#pragma once
/// The static facade over the application root's message queue that the whole game posts through. Before the
/// application root exists, and for a missing callback, every operation does nothing and returns none or false.

#include <cstdint>
#include <memory>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "framework/queue/CMessageQueue.h"

class tagCallback;

class MessageDispatcher {
public:
    /// Queues `callback` (w, l) after `delay` seconds and `frames` frames; the new entry.
    static std::shared_ptr<tagMessageQueue> Post(const engine::Callback& callback, const engine::BoxPtr& wParam,
                                                 const engine::BoxPtr& lParam, float delay, std::int32_t frames);
    /// The same with no w and no l.
    static std::shared_ptr<tagMessageQueue> Post(const engine::Callback& callback, float delay, std::int32_t frames);
    /// The same as `Post` (through the queue's `Skip`).
    static std::shared_ptr<tagMessageQueue> Skip(const engine::Callback& callback, const engine::BoxPtr& wParam,
                                                 const engine::BoxPtr& lParam, float delay, std::int32_t frames);
    /// A matching entry is queued (equal callback; w and l by identity, none matching any).
    static bool Is(const engine::Callback& callback, const engine::BoxPtr& wParam, const engine::BoxPtr& lParam);
    /// Removes every matching entry.
    static void Cancel(const engine::Callback& callback, const engine::BoxPtr& wParam, const engine::BoxPtr& lParam);
    /// Empties the queue. Offered; nothing in the game calls it.
    static void Clear();
    /// Posts the record's callback, w and l and marks the new entry as counted on unscaled time; nothing for a
    /// missing record. Offered; nothing in the game calls it.
    static std::shared_ptr<tagMessageQueue> PostUnscaled(const tagCallback* callback, float delay,
                                                         std::int32_t frames);

private:
    static CMessageQueue* Queue();
};
