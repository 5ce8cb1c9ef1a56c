#pragma once
/// The one invariant text form of numbers and truth values: "." as decimal separator whatever the locale,
/// floats in the shortest form that reads back to the same value, truth values as "True" / "False".
/// Infinities read "Infinity" / "-Infinity" and NaN reads "NaN" in every function here.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::TextForm {

/// Shortest text that parses back to exactly `value` ("0.1", "1", "1e+20", "-0").
std::string ToText(float value);
/// Shortest text that parses back to exactly `value`.
std::string ToText(double value);
/// Decimal digits with a leading "-" for negatives.
std::string ToText(int value);
/// "True" or "False".
std::string ToText(bool value);
/// Decimal digits of a signed or unsigned 64-bit integer (the body of the template below).
std::string IntegerText(std::int64_t signedValue, std::uint64_t unsignedValue, bool isSigned);
/// Decimal digits of any other integer type.
template <std::integral T>
std::string ToText(T value) {
    return IntegerText(static_cast<std::int64_t>(value), static_cast<std::uint64_t>(value), std::is_signed_v<T>);
}

/// `value` with exactly `decimals` digits after "." (0..20; others are clamped), correctly rounded from the
/// exact binary value (so 0.125f gives "0.12" at two decimals: the only exact halves go to even).
/// A value that rounds to zero prints without a sign ("0.00", never "-0.00").
std::string Fixed(float value, int decimals);
/// Double variant of Fixed.
std::string Fixed(double value, int decimals);

/// Parses the whole of `text` as a float in the invariant form; false (and `out` untouched) otherwise.
bool TryParse(std::string_view text, float& out);
/// Parses the whole of `text` as a double in the invariant form; false (and `out` untouched) otherwise.
bool TryParse(std::string_view text, double& out);
/// Parses the whole of `text` as a decimal int (optional leading "-"); false on junk or overflow.
bool TryParse(std::string_view text, int& out);

} // namespace engine::TextForm
