#pragma once
/// `Callback`: the game's deferred call, a method or static function taking two untyped arguments `(w, l)`.
/// A bound callback pins its target, so it stays callable after the target is destroyed: the method runs, and engine
/// handles reached from the destroyed target read as missing. Nothing skips callbacks of destroyed targets; an owner
/// that may go first cancels its own pending calls.
/// Two callbacks are equal when they call the same method on the same target (or the same static function): this is
/// what finding and cancelling queued calls match on. Lambdas have no identity, so they are not callbacks (`Action`).
///
///     class Loader : public engine::Component { public: void funcLoaded(engine::BoxPtr w, engine::BoxPtr l); };
///     engine::Callback done = engine::Callback::Bind<&Loader::funcLoaded>(loader);
///     done(engine::Box::Of(true), nullptr);

#include "engine/core/Box.h"
#include "engine/core/Delegate.h"

namespace engine {

class Callback {
public:
    /// Empty: tests false; invoking it does nothing.
    Callback() = default;

    /// `Method` (`void(BoxPtr w, BoxPtr l)`) of `target`, pinned. A null target gives an empty callback.
    template <auto Method>
    static Callback Bind(typename detail::MemberClass<decltype(Method)>::Type* target) {
        return Callback(Delegate<void(BoxPtr, BoxPtr)>::Bind<Method>(target));
    }
    /// The static function `Function` (`void(BoxPtr w, BoxPtr l)`).
    template <auto Function>
    static Callback Static() {
        return Callback(Delegate<void(BoxPtr, BoxPtr)>::Static<Function>());
    }

    /// False for an empty callback.
    explicit operator bool() const { return static_cast<bool>(m_delegate); }
    /// The pinned target (alive or destroyed); nullptr for a static function or an empty callback.
    Object* Target() const { return m_delegate.Target(); }

    /// Calls the method with `w` and `l` (either may be none); nothing when empty.
    void operator()(const BoxPtr& w, const BoxPtr& l) const { m_delegate(w, l); }
    /// The same as calling the callback.
    void Invoke(const BoxPtr& w, const BoxPtr& l) const { m_delegate(w, l); }

    /// The same callback as an event listener, keeping its identity.
    const Delegate<void(BoxPtr, BoxPtr)>& AsDelegate() const { return m_delegate; }

    /// Same method on the same target, or the same static function, or both empty.
    friend bool operator==(const Callback& a, const Callback& b) { return a.m_delegate == b.m_delegate; }

private:
    explicit Callback(Delegate<void(BoxPtr, BoxPtr)> delegate) : m_delegate(std::move(delegate)) {}
    Delegate<void(BoxPtr, BoxPtr)> m_delegate;
};

} // namespace engine
