#pragma once
/// `Action<Args...>`: a stored call without identity (a lambda, or any callable), for "call this when done" hooks that
/// are never searched for or cancelled by equality. Actions cannot be compared; use `Callback` or an `Event`
/// listener bound to a method when the call must be found again.
/// An empty action tests false; invoking it does nothing.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class... Args>
class Action {
public:
    /// Empty.
    Action() = default;
    /// Empty, so that `action = nullptr` clears it.
    Action(std::nullptr_t) {}
    /// Wraps any callable taking `Args...`.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Action> && std::is_invocable_v<F&, Args...>)
    Action(F&& callable) {
        // A null function pointer or an empty std::function makes an empty action, not one that fails when called.
        if constexpr (std::is_constructible_v<bool, F&>)
            if (!static_cast<bool>(callable)) return;
        m_function = std::make_shared<const std::function<void(Args...)>>(std::forward<F>(callable));
    }

    /// False for an empty action.
    explicit operator bool() const { return m_function != nullptr; }
    /// Calls the action; nothing when empty. A copy runs, so the action may replace or clear itself meanwhile.
    void operator()(Args... args) const {
        if (!m_function) return;
        const auto keep = m_function;
        (*keep)(std::forward<Args>(args)...);
    }
    /// The same as calling the action.
    void Invoke(Args... args) const { (*this)(std::forward<Args>(args)...); }
    /// Makes the action empty.
    void Reset() { m_function = nullptr; }

    friend bool operator==(const Action&, const Action&) = delete;

private:
    std::shared_ptr<const std::function<void(Args...)>> m_function;
};

} // namespace engine
