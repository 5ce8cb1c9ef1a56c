#pragma once
/// An asynchronous engine operation (a scene load or unload, a web request): not done when it is handed out, done
/// once the engine finishes it. Created with std::make_shared and held by others through `Ref<AsyncOperation>`.
/// Routines `co_await` it; they resume in the routines phase after it is done.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AsyncOperation : public Object {
public:
    AsyncOperation();
    ~AsyncOperation() override;

    std::string TypeName() const override { return "AsyncOperation"; }

    /// True once the engine has finished the operation.
    bool IsDone() const { return m_done; }
    /// 0 until done, then 1.
    float Progress() const { return m_done ? 1.0f : 0.0f; }

    // --- engine use only ---
    /// Sets done and runs the completion hooks once, in order of registration; a second call does nothing.
    /// A hook that throws is logged and the others still run.
    void MarkDone();
    /// Runs `hook` when the operation completes; at once when it is already done.
    void AddCompletionHook(std::function<void(AsyncOperation&)> hook);

private:
    void RunHook(const std::function<void(AsyncOperation&)>& hook);

    bool m_done = false;
    std::vector<std::function<void(AsyncOperation&)>> m_hooks;
};

} // namespace engine
