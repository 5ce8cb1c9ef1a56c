#pragma once
/// `Box`: an immutable boxed value, the untyped argument of callbacks. Held as `BoxPtr`; a null `BoxPtr` is "no
/// argument". Boxes compare by identity: two boxes of 5 are different arguments, and a queued call matches only the
/// very box it was queued with.
///
/// Kinds: bool, int32, float, text, Vector2, Vector3, Vector4, Quaternion, Color, scene handles, each enumeration
/// (its own kind: a box of an enumeration value is not an int32 box), engine objects, and any record a game type opts
/// in with `IsBoxValue`. Other types (double, int64, char, ...) do not compile, so a handler's exact-kind test cannot
/// silently miss because the value was boxed as a neighbouring type.
///
/// An object box holds a `Ref` and the object's exact (dynamic) type; it keeps its kind after the object is destroyed,
/// while its content reads missing (`As<T>()` gives nullptr).
///
///     engine::BoxPtr w = engine::Box::Of(SceneIndex::Main);
///     if (engine::Box::IsExactly<SceneIndex>(w)) Load(engine::Box::As<SceneIndex>(w));

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;
class Scene;

class Box;
using BoxPtr = std::shared_ptr<const Box>;

/// Specialise as `std::true_type` to box a copyable game record (its own kind, compared exactly).
template <class T>
struct IsBoxValue : std::false_type {};

namespace detail {

template <class T, class... Kinds>
inline constexpr bool IsOneOf = (std::is_same_v<T, Kinds> || ...);

template <class T>
inline constexpr bool IsBoxValueKind =
    IsOneOf<T, bool, std::int32_t, float, std::string, Vector2, Vector3, Vector4, Quaternion, Color, Scene> ||
    std::is_enum_v<T> || IsBoxValue<T>::value;

template <class T>
inline constexpr bool IsBoxObjectKind = std::is_base_of_v<Object, T>;

template <class T>
struct RefTarget {
    using Type = void;
};
template <class T>
struct RefTarget<Ref<T>> {
    using Type = T;
};

std::string BoxText(bool value);
std::string BoxText(std::int32_t value);
std::string BoxText(float value);
std::string BoxText(std::int64_t enumValue);
std::string BoxUnnamedText();

template <class T>
[[noreturn]] void ThrowPointerOf() {
    throw static_cast<T*>(nullptr);
}

} // namespace detail

class Box {
public:
    virtual ~Box() = default;
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

    /// A new box of `value`. Text may be given as a literal, `std::string` or `std::string_view`. An object is given
    /// as a pointer or a `Ref`; none or a destroyed one gives a null `BoxPtr` (no argument).
    template <class T>
    static BoxPtr Of(T&& value);

    /// The exact kind: the value's type, the enumeration, or the object's most-derived type.
    std::type_index Type() const { return m_type; }
    /// True for a box of an engine object, alive or destroyed.
    bool IsObject() const { return m_isObject; }

    /// The kind is exactly T (an object box of a subclass of T answers false).
    template <class T>
    bool IsExactly() const;
    /// As `IsExactly`, except that an object box answers true for every base class of its object's type.
    template <class T>
    bool Is() const;
    /// The value when the kind is exactly T, else `T{}`. For an object type T: the object as `T*` when it is alive and
    /// is a T (subclasses count), else nullptr.
    template <class T>
    auto As() const;

    /// The text form: "True"/"False", decimal numbers (floats in shortest round-trip form), the text itself, the
    /// value's own text form, an enumeration's number, an object's `ToString()` or "null" once destroyed.
    std::string ToString() const { return Text(); }

    // Null-safe forms for arguments that may be missing.
    /// `box->IsExactly<T>()`; false for none.
    template <class T>
    static bool IsExactly(const BoxPtr& box) { return box && box->IsExactly<T>(); }
    /// `box->Is<T>()`; false for none.
    template <class T>
    static bool Is(const BoxPtr& box) { return box && box->Is<T>(); }
    /// `box->As<T>()`; `T{}` or nullptr for none.
    template <class T>
    static auto As(const BoxPtr& box) { return box ? box->As<T>() : decltype(box->As<T>()){}; }
    /// `box->ToString()`; "" for none.
    static std::string ToString(const BoxPtr& box) { return box ? box->ToString() : std::string(); }

protected:
    Box(std::type_index type, bool isObject) : m_type(type), m_isObject(isObject) {}

private:
    virtual std::string Text() const = 0;
    // Object boxes only: the object, or nullptr once it is destroyed.
    virtual Object* Target() const { return nullptr; }
    // Object boxes only: the object while its memory exists (destroyed or not), for type tests.
    virtual Object* Memory() const { return nullptr; }
    // Object boxes only: throws a null pointer of the type the box was made from.
    virtual void ThrowStaticPointer() const {}

    static BoxPtr OfObject(Object* object, void (*throwStatic)());

    template <class T>
    static void CheckKind() {
        static_assert(detail::IsBoxValueKind<T> || detail::IsBoxObjectKind<T>,
                      "not a box kind: box bool, int32, float, text, math values, scenes, enumerations or objects");
    }

    std::type_index m_type;
    bool m_isObject;
};

namespace detail {

template <class T>
class ValueBox final : public Box {
public:
    explicit ValueBox(T value) : Box(typeid(T), false), m_value(std::move(value)) {}
    const T& Value() const { return m_value; }

private:
    std::string Text() const override {
        if constexpr (std::is_same_v<T, std::string>) return m_value;
        else if constexpr (IsOneOf<T, bool, std::int32_t, float>) return BoxText(m_value);
        else if constexpr (std::is_enum_v<T>) return BoxText(static_cast<std::int64_t>(m_value));
        else if constexpr (requires { std::string(m_value.ToString()); }) return m_value.ToString();
        else if constexpr (requires { std::string(m_value.Name()); }) return m_value.Name();
        else return BoxUnnamedText();
    }
    T m_value;
};

} // namespace detail

template <class T>
BoxPtr Box::Of(T&& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, std::nullptr_t>) {
        return nullptr;
    } else if constexpr (std::is_array_v<std::remove_reference_t<T>>) {
        static_assert(std::is_same_v<D, const char*> || std::is_same_v<D, char*>, "only character arrays are boxed");
        return std::make_shared<const detail::ValueBox<std::string>>(std::string(value));
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        return std::make_shared<const detail::ValueBox<std::string>>(value ? std::string(value) : std::string());
    } else if constexpr (std::is_same_v<D, std::string_view>) {
        return std::make_shared<const detail::ValueBox<std::string>>(std::string(value));
    } else if constexpr (std::is_pointer_v<D>) {
        using O = std::remove_cv_t<std::remove_pointer_t<D>>;
        static_assert(detail::IsBoxObjectKind<O>, "only engine objects are boxed by pointer");
        return OfObject(const_cast<O*>(value), &detail::ThrowPointerOf<O>);
    } else if constexpr (!std::is_void_v<typename detail::RefTarget<D>::Type>) {
        using O = std::remove_cv_t<typename detail::RefTarget<D>::Type>;
        return OfObject(const_cast<O*>(value.Get()), &detail::ThrowPointerOf<O>);
    } else {
        CheckKind<D>();
        static_assert(!detail::IsBoxObjectKind<D>, "box an object by pointer or Ref, not by value");
        return std::make_shared<const detail::ValueBox<D>>(std::forward<T>(value));
    }
}

template <class T>
bool Box::IsExactly() const {
    CheckKind<std::remove_cv_t<T>>();
    return m_type == std::type_index(typeid(T));
}

template <class T>
bool Box::Is() const {
    using D = std::remove_cv_t<T>;
    CheckKind<D>();
    if constexpr (detail::IsBoxObjectKind<D>) {
        if (!m_isObject) return false;
        if (m_type == std::type_index(typeid(D))) return true;
        if (Object* memory = Memory()) return dynamic_cast<const D*>(memory) != nullptr;
        // The memory is gone, so no dynamic_cast can run; the pointer type the box was made from still knows its
        // bases through the exception machinery, the one standard test of "derives from" without an object. (Classes
        // between that type and the exact type are not known then: box objects through their own type.)
        try {
            ThrowStaticPointer();
        } catch (const D*) {
            return true;
        } catch (...) {
        }
        return false;
    } else {
        return m_type == std::type_index(typeid(D));
    }
}

template <class T>
auto Box::As() const {
    using D = std::remove_cv_t<T>;
    CheckKind<D>();
    if constexpr (detail::IsBoxObjectKind<D>) {
        return dynamic_cast<D*>(Target());
    } else {
        if (m_type != std::type_index(typeid(D))) return D{};
        return static_cast<const detail::ValueBox<D>*>(this)->Value();
    }
}

} // namespace engine
