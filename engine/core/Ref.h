#pragma once
/// `Ref<T>`: the one way to hold an engine object. True while the object lives; false and `== nullptr` once it is
/// destroyed (from the end of the destruction pass that removed it). Dereferencing a false `Ref` is a checked fatal
/// error naming the type, never undefined behaviour.
/// `Pin<T>`: keeps the C++ object's memory alive (callbacks and routines whose target may be destroyed first).

#include <cstdlib>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

[[noreturn]] void FatalMissingReference(const char* typeName);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : m_weak(other.Weak()), m_raw(other.Raw()) {}

    void Reset(T* object) {
        if (object) {
            m_weak = std::static_pointer_cast<Object>(const_cast<std::remove_const_t<T>*>(object)->shared_from_this());
            m_raw = object;
        } else {
            m_weak.reset();
            m_raw = nullptr;
        }
    }

    /// The object, or nullptr when none or destroyed.
    T* Get() const { return IsAlive() ? m_raw : nullptr; }
    bool IsAlive() const {
        if (!m_raw) return false;
        // The weak pointer expires only when the memory goes; `IsGone` marks the end of the destruction pass.
        if (m_weak.expired()) return false;
        return !static_cast<const Object*>(m_raw)->IsGone();
    }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    /// Identity (raw pointer as stored, even when destroyed).
    T* Raw() const { return m_raw; }
    const std::weak_ptr<Object>& Weak() const { return m_weak; }

    template <class U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.IsAlive(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* Checked() const {
        if (!IsAlive()) FatalMissingReference(typeid(T).name());
        return m_raw;
    }
    std::weak_ptr<Object> m_weak;
    T* m_raw = nullptr;
};

template <class T>
class Pin {
public:
    Pin() = default;
    Pin(T* object) {
        if (object) {
            m_owner = const_cast<std::remove_const_t<T>*>(object)->shared_from_this();
            m_raw = object;
        }
    }
    T* Get() const { return m_raw; }
    T* operator->() const { return m_raw; }
    explicit operator bool() const { return m_raw != nullptr; }
    friend bool operator==(const Pin& a, const Pin& b) { return a.m_raw == b.m_raw; }

private:
    std::shared_ptr<Object> m_owner;
    T* m_raw = nullptr;
};

} // namespace engine
