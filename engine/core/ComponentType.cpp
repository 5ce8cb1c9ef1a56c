/*
 * Keeps the process-wide tables of component types and static operations, and answers lookups on
 * them. Register fills an entry's own data and then indexes it by name and by type id; fields,
 * methods and rules are added to the entry afterwards. Inherited questions are answered by
 * following m_base from the derived type towards the root.
 */
#include "engine/core/ComponentType.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

namespace {
struct Registry {
    std::map<std::string, ComponentType*, std::less<>> byName;
    std::unordered_map<std::type_index, ComponentType*> byId;
    std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> unregistered;
    std::map<std::string, StaticMethod, std::less<>> statics;
};
// Built on first use, because types register from static initialisers and their order across
// source files is not fixed.
Registry& Reg() {
    static Registry registry;
    return registry;
}

// Gives the short class name, so "game::Panel" becomes "Panel"; a name that cannot be demangled is
// used as it is. The demangled buffer comes from malloc, hence the free.
std::string Demangle(const char* name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string text = status == 0 && out ? out : name;
    std::free(out);
    const auto colon = text.rfind("::");
    return colon == std::string::npos ? text : text.substr(colon + 2);
}
} // namespace

void ComponentType::Register(std::string_view name, const ComponentType* base,
                             std::function<std::shared_ptr<Component>()> factory, HookFlags hooks) {
    Registry& reg = Reg();
    if (reg.byName.count(name)) {
        // Two types under one short name would make content ambiguous: stop at start-up.
        std::fprintf(stderr, "error: component type \"%.*s\" is registered twice\n", static_cast<int>(name.size()),
                     name.data());
        std::exit(2);
    }
    m_name = std::string(name);
    // Only the address is kept, so the base may register later than this type.
    m_base = base;
    m_factory = std::move(factory);
    m_hooks = hooks;
    m_registered = true;
    reg.byName[m_name] = this;
    reg.byId[m_id] = this;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    auto& reg = Reg();
    auto it = reg.byName.find(name);
    return it == reg.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentType::FindByTypeId(std::type_index id) {
    auto& reg = Reg();
    auto it = reg.byId.find(id);
    return it == reg.byId.end() ? nullptr : it->second;
}

const ComponentType& ComponentType::Unregistered(std::type_index id) {
    // Entries are held by unique_ptr, so pointers cached by components stay valid when the map
    // rehashes.
    auto& slot = Reg().unregistered[id];
    if (!slot) {
        slot = std::make_unique<ComponentType>(id);
        slot->m_name = Demangle(id.name());
        slot->m_hooks = HookFlags{true, true, true, true};
        // Classes between this one and Component are not recorded, so IsSubclassOf answers false
        // for them.
        slot->m_base = &Of<Component>();
    }
    return *slot;
}

std::vector<const ComponentType*> ComponentType::All() {
    std::vector<const ComponentType*> out;
    for (auto& [name, type] : Reg().byName) out.push_back(type);
    return out;
}

bool ComponentType::IsSubclassOf(const ComponentType& base) const {
    for (const ComponentType* t = this; t; t = t->m_base)
        if (t == &base) return true;
    return false;
}

// The results point into the m_fields vectors, so a field added later can invalidate them.
std::vector<const FieldInfo*> ComponentType::AllFields() const {
    std::vector<const ComponentType*> chain;
    for (const ComponentType* t = this; t; t = t->m_base) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& f : (*it)->m_fields) out.push_back(&f);
    return out;
}

// The most derived match wins; AllFields, by contrast, returns both fields when a derived type
// reuses a base's field name.
const FieldInfo* ComponentType::FindField(std::string_view name) const {
    for (const ComponentType* t = this; t; t = t->m_base)
        for (const auto& f : t->m_fields)
            if (f.name == name) return &f;
    return nullptr;
}

const ContentMethod* ComponentType::FindMethod(std::string_view name) const {
    for (const ComponentType* t = this; t; t = t->m_base) {
        auto it = t->m_methods.find(name);
        if (it != t->m_methods.end()) return &it->second;
    }
    return nullptr;
}

void ComponentType::RegisterStatic(std::string_view className, std::string_view method, StaticMethod fn) {
    // The key is "Class.Method"; registering the same pair again replaces the earlier function.
    Reg().statics[std::string(className) + "." + std::string(method)] = std::move(fn);
}

const StaticMethod* ComponentType::FindStatic(std::string_view className, std::string_view method) {
    auto& statics = Reg().statics;
    auto it = statics.find(std::string(className) + "." + std::string(method));
    return it == statics.end() ? nullptr : &it->second;
}

bool ComponentType::InheritedRequiresRect() const {
    for (const ComponentType* t = this; t; t = t->m_base)
        if (t->m_requiresRect) return true;
    return false;
}

// The nearest rule other than None wins. None means "ask the base", so a derived type can replace
// an inherited rule but cannot remove it.
SingleRule ComponentType::InheritedSingle() const {
    for (const ComponentType* t = this; t; t = t->m_base)
        if (t->m_single != SingleRule::None) return t->m_single;
    return SingleRule::None;
}

} // namespace engine
