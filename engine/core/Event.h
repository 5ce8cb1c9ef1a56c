#pragma once
/// `Event<Args...>`: an ordered list of listeners (`Delegate<void(Args...)>`) called in the order they were added.
/// `Invoke` runs over the list as it was when the call began: listeners added or removed by a listener take effect at
/// the next `Invoke` (a listener removed meanwhile still runs this time). A listener may be added more than once and
/// then runs once per addition.
///
///     engine::Event<int> scoreChanged;
///     scoreChanged.Add(engine::Delegate<void(int)>::Bind<&ScoreLabel::OnScore>(label));
///     auto token = scoreChanged.Add([](int score) { ... });
///     scoreChanged.Invoke(10);
///     scoreChanged.Remove(token);

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

/// Names one addition of a listener; the only way to remove a listener without identity (a lambda).
class ListenerToken {
public:
    ListenerToken() = default;
    /// False for the token of a refused (empty) listener.
    explicit operator bool() const { return m_id != 0; }
    friend bool operator==(const ListenerToken&, const ListenerToken&) = default;

private:
    template <class...>
    friend class Event;
    explicit ListenerToken(std::uint64_t id) : m_id(id) {}
    std::uint64_t m_id = 0;
};

template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    /// Appends the listener; returns its token. An empty listener is refused (a false token).
    ListenerToken Add(Listener listener) {
        if (!listener) return {};
        auto next = std::make_shared<List>(Current());
        const ListenerToken token(++m_lastId);
        next->push_back({std::move(listener), token});
        m_list = std::move(next);
        return token;
    }

    /// Removes the first listener equal to `listener` (same method on the same target, or same static function);
    /// false when none is. A lambda equals nothing: remove it by its token.
    bool Remove(const Listener& listener) {
        return RemoveFirst([&](const Entry& e) { return e.listener == listener; });
    }
    /// Removes the addition that returned `token`; false when it is no longer there.
    bool Remove(ListenerToken token) {
        return token && RemoveFirst([&](const Entry& e) { return e.token == token; });
    }
    /// A lambda or other callable would convert to a new listener that equals nothing, so that `Remove` could never
    /// succeed: refused at compile time. (A `Callback` converts with its identity and is accepted.)
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Listener> &&
                 !std::is_same_v<std::remove_cvref_t<F>, ListenerToken> &&
                 !requires(const F& f) { f.AsDelegate(); })
    bool Remove(F&&) = delete;

    /// Calls every listener of the current list in order with `args`.
    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = m_list;
        if (!snapshot) return;
        for (const Entry& e : *snapshot) e.listener(args...);
    }

    /// The number of listeners (an addition counted each time).
    std::size_t Count() const { return m_list ? m_list->size() : 0; }
    /// Removes every listener (a running `Invoke` still finishes its snapshot).
    void Clear() { m_list.reset(); }

private:
    struct Entry {
        Listener listener;
        ListenerToken token;
    };
    using List = std::vector<Entry>;

    const List& Current() const {
        static const List empty;
        return m_list ? *m_list : empty;
    }

    template <class Match>
    bool RemoveFirst(Match match) {
        const List& current = Current();
        const auto it = std::find_if(current.begin(), current.end(), match);
        if (it == current.end()) return false;
        auto next = std::make_shared<List>(current.begin(), it);
        next->insert(next->end(), it + 1, current.end());
        m_list = std::move(next);
        return true;
    }

    // Copy on write: an `Invoke` in progress keeps its own list alive while listeners change this one.
    std::shared_ptr<const List> m_list;
    std::uint64_t m_lastId = 0;
};

} // namespace engine
