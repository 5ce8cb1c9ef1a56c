#pragma once
/// `Delegate<void(Args...)>`: one listener of an `Event`. Three forms:
/// - a bound method, `Delegate<...>::Bind<&T::Method>(target)`: holds a `Pin` on the target, so a destroyed target's
///   C++ object stays callable; equal to another bound delegate of the same method on the same target;
/// - a static function, `Delegate<...>::Static<&Function>()`: equal to another of the same function;
/// - any other callable (a lambda): no identity, equal to nothing, not even a copy of itself. Remove such listeners
///   by the token that `Event::Add` returned.
/// An empty delegate tests false; invoking it does nothing.

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

namespace detail {

/// One address per method or function: the identity two bound delegates compare by. A writable variable, so that no
/// linker folds two of them together the way identical code or constants can be folded.
template <auto Method>
struct MethodIdentity {
    static inline char tag = 0;
};

template <class M>
struct MemberClass;
template <class C, class F>
struct MemberClass<F C::*> {
    using Type = C;
};

/// The Object base of a callback target, or nullptr (with a log line) when it is not owned by a shared pointer: a
/// pin needs shared ownership, and an object under construction or on the stack has none.
Object* PinnableTarget(Object* target);

} // namespace detail

template <class Signature>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
public:
    /// Empty: tests false, does nothing when invoked.
    Delegate() = default;

    /// A listener without identity, from a lambda or any other callable taking `Args...`; from a `Callback`, the same
    /// bound method with its identity.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && std::is_invocable_v<F&, Args...>)
    Delegate(F&& callable) {
        if constexpr (requires { { callable.AsDelegate() } -> std::convertible_to<const Delegate&>; }) {
            *this = callable.AsDelegate();
        } else {
            // A null function pointer or an empty std::function makes an empty delegate, not one that fails when
            // called.
            if constexpr (std::is_constructible_v<bool, F&>)
                if (!static_cast<bool>(callable)) return;
            m_function = std::make_shared<const std::function<void(Args...)>>(std::forward<F>(callable));
        }
    }

    /// `Method` of `target`, pinned. A null target gives an empty delegate.
    template <auto Method>
    static Delegate Bind(typename detail::MemberClass<decltype(Method)>::Type* target) {
        using T = typename detail::MemberClass<decltype(Method)>::Type;
        static_assert(std::is_base_of_v<Object, T>, "bound methods need an engine object as their target");
        static_assert(std::is_invocable_v<decltype(Method), T*, Args...>, "the method does not take these arguments");
        Delegate d;
        Object* object = detail::PinnableTarget(target);
        if (!object) return d;
        d.m_target = Pin<Object>(object);
        d.m_identity = &detail::MethodIdentity<Method>::tag;
        d.m_call = [](Object* self, Args... args) { (static_cast<T*>(self)->*Method)(std::forward<Args>(args)...); };
        return d;
    }

    /// The static (free) function `Function`.
    template <auto Function>
    static Delegate Static() {
        static_assert(std::is_invocable_v<decltype(Function), Args...>, "the function does not take these arguments");
        Delegate d;
        d.m_identity = &detail::MethodIdentity<Function>::tag;
        d.m_call = [](Object*, Args... args) { Function(std::forward<Args>(args)...); };
        return d;
    }

    /// False for an empty delegate.
    explicit operator bool() const { return m_call != nullptr || m_function != nullptr; }
    /// True for bound methods and static functions: they can be found again by equality.
    bool HasIdentity() const { return m_identity != nullptr; }
    /// The pinned target of a bound method (alive or destroyed); nullptr for the other forms.
    Object* Target() const { return m_target.Get(); }

    /// Calls the listener; nothing when empty. The target stays pinned for the whole call even when the call drops
    /// the last other holder of this delegate.
    void operator()(Args... args) const {
        if (m_call) {
            const Pin<Object> keep = m_target;
            m_call(keep.Get(), std::forward<Args>(args)...);
        } else if (m_function) {
            const auto keep = m_function;
            (*keep)(std::forward<Args>(args)...);
        }
    }
    /// The same as calling the delegate.
    void Invoke(Args... args) const { (*this)(std::forward<Args>(args)...); }

    /// Same method on the same target, or same static function, or both empty. Lambdas equal nothing.
    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (!a && !b) return true;
        return a.m_identity && a.m_identity == b.m_identity && a.m_target.Get() == b.m_target.Get();
    }

private:
    Pin<Object> m_target;
    const void* m_identity = nullptr;
    void (*m_call)(Object*, Args...) = nullptr;
    // Shared so that copies (event snapshots) cost no allocation.
    std::shared_ptr<const std::function<void(Args...)>> m_function;
};

} // namespace engine
