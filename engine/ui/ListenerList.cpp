/*
 * Runs a list of listeners described in content, and reads and copies that list. Read checks names
 * and arguments at once but leaves object references to deferred assignments, which fill in the
 * entries later; Copy then points the references of a duplicate at the objects its context maps
 * them to. Invoke walks the entries in order, RunEntry dispatching on their kind, and afterwards
 * calls m_listeners. An entry whose target cannot be found is skipped with a single warning,
 * remembered in reportedMissing.
 */
#include "engine/ui/ListenerList.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::ui {

void ListenerList::Invoke() const {
    // A copy: a listener may rewrite this list (a button re-bound in its own click).
    const std::vector<Entry> entries = m_entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        RunEntry(entries[i]);
        // RunEntry sets the flag on the copy, so it has to be carried back or the warning would
        // repeat on the next Invoke. The bounds check covers a list that a listener has shortened.
        if (i < m_entries.size()) m_entries[i].reportedMissing = entries[i].reportedMissing;
    }
    m_listeners.Invoke();
}

void ListenerList::RunEntry(const Entry& entry) const {
    switch (entry.kind) {
    case Entry::Kind::Instance: {
        Component* target = entry.target.Get();
        if (!target || !entry.call) {
            if (!entry.reportedMissing) Log::Warning("listener " + entry.typeName + "." + entry.method +
                                                     ": the target is gone; skipped");
            entry.reportedMissing = true;
            return;
        }
        World::Guard(*target, "a listener", [&] { (*entry.call)(*target, entry.argument); });
        return;
    }
    case Entry::Kind::Static: {
        // Looked up by name on each run; unlike an Instance entry, a static one keeps no pointer
        // to its operation.
        const StaticMethod* fn = ComponentType::FindStatic(entry.typeName, entry.method);
        if (!fn) {
            if (!entry.reportedMissing) Log::Warning("listener " + entry.typeName + "." + entry.method +
                                                     ": no such static operation; skipped");
            entry.reportedMissing = true;
            return;
        }
        // An exception is logged and swallowed here, so the remaining listeners still run.
        try {
            (*fn)(entry.argument);
        } catch (const std::exception& e) {
            Log::Error("exception in listener " + entry.typeName + "." + entry.method + ": " + e.what());
        } catch (...) {
            Log::Error("exception in listener " + entry.typeName + "." + entry.method);
        }
        return;
    }
    case Entry::Kind::SetActive: {
        engine::GameObject* object = entry.object.Get();
        if (!object) {
            if (!entry.reportedMissing) Log::Warning("listener SetActive: the object is gone; skipped");
            entry.reportedMissing = true;
            return;
        }
        // An argument that is not a bool counts as false and deactivates the object; Read accepts
        // just a bool for this kind.
        const bool* active = std::get_if<bool>(&entry.argument);
        object->SetActive(active && *active);
        return;
    }
    }
}

} // namespace engine::ui

namespace engine {

namespace {
bool ReadArgument(const nlohmann::json& v, Value& out, std::string& err) {
    // The order of the tests matters: is_number is also true for integers, so the integer test
    // comes first. 3 becomes an int, 3.0 a float, and null an empty value.
    if (v.is_null()) out = std::monostate{};
    else if (v.is_boolean()) out = v.get<bool>();
    else if (v.is_number_integer()) out = static_cast<int>(v.get<std::int64_t>());
    else if (v.is_number()) out = v.get<float>();
    else if (v.is_string()) out = v.get<std::string>();
    else {
        err = "a listener argument is a bool, an int, a float or a text, got " + detail::JsonText(v);
        return false;
    }
    return true;
}
} // namespace

// Fills the entries in one pass and stops at the first error, returning false with err set;
// entries handled before the error stay in the list. On success the static entries are complete,
// while the others still wait for their object until the deferred assignments in ctx have run.
bool Codec<ui::ListenerList>::Read(ui::ListenerList& f, const nlohmann::json& v, ReadContext& ctx,
                                   std::string& err) {
    using Entry = ui::ListenerList::Entry;
    if (!v.is_array()) {
        err = "expected a list of listeners, got " + detail::JsonText(v);
        return false;
    }
    auto& entries = f.MutableContentEntries();
    // Cleared first so that resize creates fresh entries; without it, old ones would keep values
    // the new content does not mention.
    entries.clear();
    // Sized first: deferred references keep pointers to the entries until the file's tree exists.
    entries.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        const nlohmann::json& e = v[i];
        const std::string where = ctx.where + "[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            err = "a listener must be an object, got " + detail::JsonText(e);
            return false;
        }
        // Unknown keys are rejected so that a misspelling such as "args" is reported rather than
        // silently ignored.
        for (auto it = e.begin(); it != e.end(); ++it) {
            const std::string& k = it.key();
            if (k != "ref" && k != "type" && k != "method" && k != "arg" && k != "static") {
                err = "unknown listener key \"" + k + "\"";
                return false;
            }
        }
        if (!e.contains("method") || !e["method"].is_string()) {
            err = "a listener needs a \"method\" text";
            return false;
        }
        Entry& entry = entries[i];
        entry.method = e["method"].get<std::string>();
        if (e.contains("arg") && !ReadArgument(e["arg"], entry.argument, err)) return false;

        if (e.contains("static")) {
            if (!e["static"].is_string() || e.contains("ref") || e.contains("type")) {
                err = "a static listener is {\"static\": class, \"method\": name, \"arg\": value}";
                return false;
            }
            entry.kind = Entry::Kind::Static;
            entry.typeName = e["static"].get<std::string>();
            // The result is used just as an early check, so a wrong name fails while reading
            // rather than at the first Invoke.
            if (!ComponentType::FindStatic(entry.typeName, entry.method)) {
                err = "unknown static operation " + entry.typeName + "." + entry.method;
                return false;
            }
            continue;
        }
        if (!e.contains("ref") || !e["ref"].is_string()) {
            err = "a listener needs \"ref\" (an object path) or \"static\" (a class)";
            return false;
        }
        ReadContext::Deferred d;
        d.path = e["ref"].get<std::string>();
        d.where = where;
        // Without a type the reference means the object itself, and SetActive is the one operation
        // offered on it. With a type, the method is looked up on that component type instead.
        if (!e.contains("type")) {
            if (entry.method != "SetActive") {
                err = "a listener calling " + entry.method + " needs the \"type\" of its target";
                return false;
            }
            if (!std::holds_alternative<bool>(entry.argument)) {
                err = "SetActive takes a bool argument";
                return false;
            }
            entry.kind = Entry::Kind::SetActive;
            d.kind = "GameObject";
            Entry* slot = &entry;
            // Runs later, once the path can be resolved. It writes through a pointer into the
            // entries vector, so the list must not be resized or replaced before then; false
            // reports an object of the wrong class.
            d.assign = [slot](Object* o) {
                auto* object = dynamic_cast<GameObject*>(o);
                if (!object) return false;
                slot->object = object;
                return true;
            };
            ctx.deferred.push_back(std::move(d));
            continue;
        }
        if (!e["type"].is_string()) {
            err = "a listener's \"type\" must be a component type name";
            return false;
        }
        entry.kind = Entry::Kind::Instance;
        entry.typeName = e["type"].get<std::string>();
        const ComponentType* type = ComponentType::Find(entry.typeName);
        if (!type) {
            err = "unknown component type \"" + entry.typeName + "\" in a listener";
            return false;
        }
        // The method found here is kept in the entry, so RunEntry can call it without another
        // lookup by name.
        entry.call = type->FindMethod(entry.method);
        if (!entry.call) {
            err = "unknown operation " + entry.typeName + "." + entry.method + " (not content-callable)";
            return false;
        }
        d.kind = entry.typeName;
        Entry* slot = &entry;
        d.assign = [slot, type](Object* o) {
            auto* component = dynamic_cast<Component*>(o);
            // Checks against the engine's own type description, so a component of a type derived
            // from the named one is accepted too.
            if (!component || !component->Type().IsSubclassOf(*type)) return false;
            slot->target = component;
            return true;
        };
        ctx.deferred.push_back(std::move(d));
    }
    return true;
}

void Codec<ui::ListenerList>::Copy(const ui::ListenerList& s, ui::ListenerList& d, CopyContext& ctx) {
    auto& entries = d.MutableContentEntries();
    entries = s.ContentEntries();
    for (auto& e : entries) {
        // The plain copy above still refers to the source's objects; remapping lets a listener
        // inside a duplicated tree address the duplicate. Both references go through it whatever
        // the entry's kind.
        e.target = ctx.Remap(e.target.Get());
        e.object = ctx.Remap(e.object.Get());
        // Reset so that the copy gives its own warning if its target is missing.
        e.reportedMissing = false;
    }
}

} // namespace engine
