#pragma once
/// The component registry. Each component type registers once a unique short name, its base, a factory (none for
/// abstract types), its serialized fields and its content-callable operations. The same field list reads scenes and
/// templates, copies objects and resolves references between objects of one file or one copied tree.
///
/// Registration, in the type's .cpp:
///     SCOPESHOT_COMPONENT(CSound, FrameworkBehaviour) {
///         type.Field("volume", &CSound::volume);
///         type.Method("Play", &CSound::Play);   // content-callable (button listeners), no or one argument
///     }

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldInfo.h"
#include "engine/core/Value.h"

namespace engine {

class Component;
class Object;
struct ReadContext;
struct CopyContext;


/// A content-callable operation: an instance method with no or one bool/int/float/text argument.
using ContentMethod = std::function<void(Component& self, const Value& argument)>;
using StaticMethod = std::function<void(const Value& argument)>;

/// Which per-frame hooks a type overrides; phases only visit components whose type has the hook.
struct HookFlags {
    bool fixedUpdate = false, update = false, lateUpdate = false, interfacePass = false;
};

enum class SingleRule { None, Transform, Body, Camera, Canvas, Controller, Listener };

class ComponentType {
public:
    /// The entry of T (exists for every T even before registration completes).
    template <class T>
    static ComponentType& Of() {
        static ComponentType entry(typeid(T));
        return entry;
    }
    /// The registered type with this short name, or nullptr.
    static const ComponentType* Find(std::string_view name);
    static std::vector<const ComponentType*> All();
    /// The registered entry for a dynamic type, or nullptr.
    static const ComponentType* FindByTypeId(std::type_index id);
    /// A stand-in entry for a component class that never registered (built in code, mostly tests): every
    /// per-frame hook is visited, it has no fields and no factory.
    static const ComponentType& Unregistered(std::type_index id);

    const std::string& Name() const { return m_name; }
    const ComponentType* Base() const { return m_base; }
    /// True when this type is `base` or derives from it.
    bool IsSubclassOf(const ComponentType& base) const;
    bool IsRegistered() const { return m_registered; }
    bool IsAbstract() const { return !m_factory; }
    std::shared_ptr<Component> Create() const { return m_factory ? m_factory() : nullptr; }

    /// Own fields first-registered-base-first: the whole chain's fields, base fields before derived ones.
    std::vector<const FieldInfo*> AllFields() const;
    const FieldInfo* FindField(std::string_view name) const;
    const ContentMethod* FindMethod(std::string_view name) const;
    static const StaticMethod* FindStatic(std::string_view className, std::string_view method);
    static void RegisterStatic(std::string_view className, std::string_view method, StaticMethod fn);

    const HookFlags& Hooks() const { return m_hooks; }
    SingleRule Single() const { return m_single; }
    bool RequiresRect() const { return m_requiresRect; }
    bool InheritedRequiresRect() const;
    SingleRule InheritedSingle() const;

    // --- registration ---
    explicit ComponentType(std::type_index id) : m_id(id) {}
    void Register(std::string_view name, const ComponentType* base, std::function<std::shared_ptr<Component>()> factory,
                  HookFlags hooks);
    void AddField(FieldInfo field) { m_fields.push_back(std::move(field)); }
    void AddMethod(std::string name, ContentMethod fn) { m_methods[std::move(name)] = std::move(fn); }
    void SetSingle(SingleRule rule) { m_single = rule; }
    void SetRequiresRect(bool value) { m_requiresRect = value; }

private:
    std::type_index m_id;
    std::string m_name;
    const ComponentType* m_base = nullptr;
    std::function<std::shared_ptr<Component>()> m_factory;
    std::vector<FieldInfo> m_fields;
    std::map<std::string, ContentMethod, std::less<>> m_methods;
    HookFlags m_hooks;
    SingleRule m_single = SingleRule::None;
    bool m_requiresRect = false;
    bool m_registered = false;
};

} // namespace engine

#include "engine/core/FieldCodec.h"

namespace engine {

/// Fluent helper passed to a type's description function.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : m_type(type) {}

    template <class F>
    TypeBuilder& Field(std::string_view name, F T::*member) {
        m_type.AddField(MakeField<T>(name, member));
        return *this;
    }
    /// Content-callable instance method: void(), or void(arg) with arg bool, int, float or text.
    template <class M>
    TypeBuilder& Method(std::string_view name, M fn) {
        m_type.AddMethod(std::string(name), [fn](Component& self, const Value& arg) {
            InvokeWithValue(static_cast<T&>(self), fn, arg);
        });
        return *this;
    }
    /// Content-callable static operation of this class: void() or void(arg).
    template <class F>
    TypeBuilder& Static(std::string_view name, F* fn) {
        ComponentType::RegisterStatic(m_type.Name(), name, [fn](const Value& arg) { InvokeStaticWithValue(fn, arg); });
        return *this;
    }
    TypeBuilder& Single(SingleRule rule) { m_type.SetSingle(rule); return *this; }
    TypeBuilder& RequiresRect() { m_type.SetRequiresRect(true); return *this; }
    ComponentType& Type() { return m_type; }

private:
    ComponentType& m_type;
};

template <class T>
HookFlags DetectHooks() {
    HookFlags h;
    h.fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    h.update = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    h.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    h.interfacePass = !std::is_same_v<decltype(&T::OnInterfacePass), void (Component::*)()>;
    return h;
}

template <class T, class Base>
bool RegisterComponentType(std::string_view name, void (*describe)(TypeBuilder<T>&)) {
    static_assert(std::is_base_of_v<Component, T>);
    std::function<std::shared_ptr<Component>()> factory;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        factory = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
    ComponentType& type = ComponentType::Of<T>();
    const ComponentType* base = std::is_same_v<T, Base> ? nullptr : &ComponentType::Of<Base>();
    type.Register(name, base, std::move(factory), DetectHooks<T>());
    TypeBuilder<T> builder(type);
    if (describe) describe(builder);
    return true;
}

} // namespace engine

#define SCOPESHOT_COMPONENT_NAMED(T, Base, NameText)                                                             \
    static void scopeshot_describe_##T(::engine::TypeBuilder<T>& type);                                        \
    [[maybe_unused]] static const bool scopeshot_registered_##T =                                               \
        ::engine::RegisterComponentType<T, Base>(NameText, &scopeshot_describe_##T);                            \
    static void scopeshot_describe_##T([[maybe_unused]] ::engine::TypeBuilder<T>& type)

/// Registers component type T (short name = T's name) deriving from Base; the body that follows describes it.
#define SCOPESHOT_COMPONENT(T, Base) SCOPESHOT_COMPONENT_NAMED(T, Base, #T)
