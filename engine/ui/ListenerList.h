#pragma once
/// The listeners of an interface event such as a button's click: the content's entries, then the listeners added
/// in code, in the order they were added (an addition made twice runs twice). Content entries run whatever their
/// targets' enabled flags; one whose target was destroyed is skipped with one log line.
///
/// Content form (a list; at most one bool, int, float or text argument each):
///     {"ref": "Path/To/Object", "type": "Kind", "method": "Name", "arg": value}   an instance operation
///     {"static": "Class", "method": "Name", "arg": value}                       a static operation
///     {"ref": "Path/To/Object", "method": "SetActive", "arg": true}              an object's active flag
/// An unknown type, operation or static operation is a content error when the file is read.

#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine::ui {

class ListenerList {
public:
    using Listener = Delegate<void()>;

    /// One content entry.
    struct Entry {
        enum class Kind { Instance, Static, SetActive };
        Kind kind = Kind::Instance;
        Ref<Component> target;            // Instance
        Ref<engine::GameObject> object;   // SetActive
        std::string typeName;             // Instance: the kind named in content; Static: the class
        std::string method;
        Value argument;
        const ContentMethod* call = nullptr;
        mutable bool reportedMissing = false;
    };

    /// Appends a listener (a bound method, a static function or a lambda); returns the token that removes it.
    ListenerToken AddListener(Listener listener) { return m_listeners.Add(std::move(listener)); }
    /// Removes the first listener equal to `listener` (same method on the same target); false when none is.
    bool RemoveListener(const Listener& listener) { return m_listeners.Remove(listener); }
    /// Removes the addition that returned `token`.
    bool RemoveListener(ListenerToken token) { return m_listeners.Remove(token); }
    /// A lambda equals nothing and could never be removed this way: remove it by its token.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Listener> &&
                 !std::is_same_v<std::remove_cvref_t<F>, ListenerToken>)
    bool RemoveListener(F&&) = delete;
    /// Removes every listener added in code (content entries stay).
    void RemoveAllListeners() { m_listeners.Clear(); }
    std::size_t ListenerCount() const { return m_listeners.Count(); }

    const std::vector<Entry>& ContentEntries() const { return m_entries; }
    std::vector<Entry>& MutableContentEntries() { return m_entries; }

    /// Runs the content entries, then the code listeners.
    void Invoke() const;

private:
    void RunEntry(const Entry& entry) const;

    std::vector<Entry> m_entries;
    Event<> m_listeners;
};

} // namespace engine::ui

/// Listener lists as a field kind: read from the content form above, copied with references into the copied tree
/// pointing at the copies. Listeners added in code are not copied.
template <>
struct engine::Codec<engine::ui::ListenerList> {
    static bool Read(engine::ui::ListenerList& f, const nlohmann::json& v, ReadContext& ctx, std::string& err);
    static void Copy(const engine::ui::ListenerList& s, engine::ui::ListenerList& d, CopyContext& ctx);
};
