#include "engine/core/AsyncOperation.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

AsyncOperation::AsyncOperation() = default;
AsyncOperation::~AsyncOperation() = default;

void AsyncOperation::MarkDone() {
    if (m_done) return;
    m_done = true;
    // Moved out first: a hook may add another (which then runs at once) or drop the last owner's interest.
    std::vector<std::function<void(AsyncOperation&)>> hooks = std::move(m_hooks);
    m_hooks.clear();
    for (const auto& hook : hooks) RunHook(hook);
}

void AsyncOperation::AddCompletionHook(std::function<void(AsyncOperation&)> hook) {
    if (!hook) return;
    if (m_done) {
        RunHook(hook);
        return;
    }
    m_hooks.push_back(std::move(hook));
}

void AsyncOperation::RunHook(const std::function<void(AsyncOperation&)>& hook) {
    try {
        hook(*this);
    } catch (const std::exception& e) {
        Log::Error("exception in a completion hook of " + ToString() + ": " + e.what());
    } catch (...) {
        Log::Error("exception in a completion hook of " + ToString());
    }
}

} // namespace engine
