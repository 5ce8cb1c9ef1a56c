/*
 * Converts numbers to and from text with std::to_chars and std::from_chars, which ignore the
 * locale. The public overloads forward to templates, so float and double share one implementation
 * yet each is handled at its own precision.
 */
#include "engine/core/TextForm.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine::TextForm {

namespace {

template <typename F>
bool NonFinite(F value, std::string& out) {
    if (std::isnan(value)) {
        out = "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out = value > 0 ? "Infinity" : "-Infinity";
        return true;
    }
    return false;
}

// Works on the original type: 0.1f gives "0.1", whereas widened to double it would print the extra
// digits of its binary value.
template <typename F>
std::string Shortest(F value) {
    std::string out;
    if (NonFinite(value, out)) return out;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <typename F>
std::string FixedImpl(F value, int decimals) {
    std::string out;
    if (NonFinite(value, out)) return out;
    if (decimals < 0) decimals = 0;
    if (decimals > 20) decimals = 20;
    // 309 integer digits (largest double) + "." + 20 decimals + sign fit comfortably.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    out.assign(buffer, result.ptr);
    // Drops the sign when only zeros remain: -0.004 at two decimals becomes "-0.00" and then
    // "0.00", while "-0.01" contains a 1 and keeps its sign.
    if (!out.empty() && out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

template <typename F>
bool ParseImpl(std::string_view text, F& out) {
    F value{};
    const char* first = text.data();
    const char* last = first + text.size();
    const auto result = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use, so "12px" parses 12 but is refused
    // because the end was not reached. Leading spaces and "+" fail too.
    if (result.ec != std::errc() || result.ptr != last) return false;
    out = value;
    return true;
}

} // namespace

std::string ToText(float value) { return Shortest(value); }
std::string ToText(double value) { return Shortest(value); }

std::string ToText(int value) { return std::to_string(value); }

std::string ToText(bool value) { return value ? "True" : "False"; }

// The flag picks the valid reading: the largest unsigned 64-bit value would read -1 as signed.
std::string IntegerText(std::int64_t signedValue, std::uint64_t unsignedValue, bool isSigned) {
    return isSigned ? std::to_string(signedValue) : std::to_string(unsignedValue);
}

std::string Fixed(float value, int decimals) { return FixedImpl(value, decimals); }
std::string Fixed(double value, int decimals) { return FixedImpl(value, decimals); }

bool TryParse(std::string_view text, float& out) { return ParseImpl(text, out); }
bool TryParse(std::string_view text, double& out) { return ParseImpl(text, out); }
bool TryParse(std::string_view text, int& out) { return ParseImpl(text, out); }

} // namespace engine::TextForm
