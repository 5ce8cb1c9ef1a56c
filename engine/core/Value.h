#pragma once
/// A small argument value: none, bool, int, float or text. Carries the one argument of content-bound operations
/// (button listeners) and converts it to the parameter type the operation takes.

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>

namespace engine {

using Value = std::variant<std::monostate, bool, int, float, std::string>;

namespace detail {
// Answers the parameter's value type, so an operation taking `const std::string&` binds to a value that lives for
// the whole call rather than to a temporary gone at this function's end.
template <class P>
std::remove_cvref_t<P> ValueAs(const Value& v) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        if (auto* i = std::get_if<int>(&v)) return *i != 0;
        return false;
    } else if constexpr (std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&v)) return static_cast<D>(*i);
        return D{};
    } else if constexpr (std::is_integral_v<D>) {
        if (auto* i = std::get_if<int>(&v)) return static_cast<D>(*i);
        if (auto* f = std::get_if<float>(&v)) return static_cast<D>(*f);
        if (auto* b = std::get_if<bool>(&v)) return static_cast<D>(*b);
        return D{};
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto* f = std::get_if<float>(&v)) return static_cast<D>(*f);
        if (auto* i = std::get_if<int>(&v)) return static_cast<D>(*i);
        return D{};
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        if (auto* s = std::get_if<std::string>(&v)) return D(*s);
        return D{};
    } else {
        static_assert(sizeof(D) == 0, "content-callable operations take no or one bool, int, float or text argument");
    }
}
} // namespace detail

template <class Fn>
struct CallableArgs;
template <class C, class R, class... A>
struct CallableArgs<R (C::*)(A...)> { static constexpr std::size_t count = sizeof...(A); using Tuple = std::tuple<A...>; };
template <class C, class R, class... A>
struct CallableArgs<R (C::*)(A...) const> { static constexpr std::size_t count = sizeof...(A); using Tuple = std::tuple<A...>; };
template <class R, class... A>
struct CallableArgs<R (*)(A...)> { static constexpr std::size_t count = sizeof...(A); using Tuple = std::tuple<A...>; };

/// Calls `fn` (a member function of T or of a base of T) on `self` with no argument or `arg` converted.
template <class T, class M>
void InvokeWithValue(T& self, M fn, const Value& arg) {
    using Args = CallableArgs<M>;
    static_assert(Args::count <= 1, "content-callable operations take at most one argument");
    if constexpr (Args::count == 0) (self.*fn)();
    else (self.*fn)(detail::ValueAs<std::tuple_element_t<0, typename Args::Tuple>>(arg));
}

template <class F>
void InvokeStaticWithValue(F fn, const Value& arg) {
    using Args = CallableArgs<F>;
    static_assert(Args::count <= 1, "content-callable operations take at most one argument");
    if constexpr (Args::count == 0) fn();
    else fn(detail::ValueAs<std::tuple_element_t<0, typename Args::Tuple>>(arg));
}

} // namespace engine
