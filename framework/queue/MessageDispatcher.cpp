/*
 * Forwards static calls to the message queue held by the application root. The operations look the
 * queue up anew through `Queue` and keep no pointer to it, so they follow whatever root exists at
 * that moment. When the lookup fails they do nothing, and a root without a queue is reported in
 * the log once, until a registered engine system resets the flag.
 */
#include "framework/queue/MessageDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/queue/tagCallback.h"
#include "framework/shell/ApplicationBehaviour.h"

namespace {

// Set with the first warning, so that frequent posts do not fill the log.
bool g_reportedNoQueue = false;

class DispatcherRunState final : public engine::EngineSystem {
public:
    void Reset() override { g_reportedNoQueue = false; }
};
DispatcherRunState g_runStateSystem;
// Must stay below `g_runStateSystem`, whose address it takes: globals in one source file are
// initialised in order of definition.
const engine::Engine::SystemRegistration g_runState(&g_runStateSystem, 100);

} // namespace

CMessageQueue* MessageDispatcher::Queue() {
    ApplicationBehaviour* root = ApplicationBehaviourBase::Get();
    // A missing root is an expected state and stays silent; only a root without a queue gives the
    // warning.
    if (!root) return nullptr;
    CMessageQueue* queue = root->MessageQueue.Get();
    if (!queue && !g_reportedNoQueue) {
        g_reportedNoQueue = true;
        engine::Log::Warning(
            "MessageDispatcher: the application root has no message queue; deferred calls are dropped");
    }
    return queue;
}

std::shared_ptr<tagMessageQueue> MessageDispatcher::Post(const engine::Callback& callback,
                                                         const engine::BoxPtr& wParam, const engine::BoxPtr& lParam,
                                                         float delay, std::int32_t frames) {
    if (!callback) return nullptr;
    CMessageQueue* queue = Queue();
    // Callers that keep the entry must expect none here, even for a valid callback.
    return queue ? queue->ON(callback, wParam, lParam, delay, frames) : nullptr;
}

std::shared_ptr<tagMessageQueue> MessageDispatcher::Post(const engine::Callback& callback, float delay,
                                                         std::int32_t frames) {
    return Post(callback, nullptr, nullptr, delay, frames);
}

std::shared_ptr<tagMessageQueue> MessageDispatcher::Skip(const engine::Callback& callback,
                                                         const engine::BoxPtr& wParam, const engine::BoxPtr& lParam,
                                                         float delay, std::int32_t frames) {
    if (!callback) return nullptr;
    CMessageQueue* queue = Queue();
    // The frame count is passed on as given: 0 frames adds no wait, unlike the queue's shorter
    // `Skip`, which sets one frame itself.
    return queue ? queue->Skip(callback, wParam, lParam, delay, frames) : nullptr;
}

bool MessageDispatcher::Is(const engine::Callback& callback, const engine::BoxPtr& wParam,
                           const engine::BoxPtr& lParam) {
    if (!callback) return false;
    CMessageQueue* queue = Queue();
    return queue && queue->Is(callback, wParam, lParam);
}

void MessageDispatcher::Cancel(const engine::Callback& callback, const engine::BoxPtr& wParam,
                               const engine::BoxPtr& lParam) {
    if (!callback) return;
    if (CMessageQueue* queue = Queue()) queue->Cancel(callback, wParam, lParam);
}

void MessageDispatcher::Clear() {
    if (CMessageQueue* queue = Queue()) queue->Clear();
}

std::shared_ptr<tagMessageQueue> MessageDispatcher::PostUnscaled(const tagCallback* callback, float delay,
                                                                 std::int32_t frames) {
    if (!callback) return nullptr;
    std::shared_ptr<tagMessageQueue> entry = Post(callback->func, callback->wParam, callback->lParam, delay, frames);
    // The entry is shared with the queue, so the flag takes effect on the queued call. Setting it
    // after the insertion is early enough, because delays are reduced only in the queue's
    // `LateUpdate`.
    if (entry) entry->unscaledDeltaTime = true;
    return entry;
}
