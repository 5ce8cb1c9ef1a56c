#pragma once
/// FNV-1a over 64 bits: a quick fingerprint for cache keys (which content passed its check, which compiled program
/// fits this driver). Not for anything an attacker may choose to collide.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Fnv1a {
    std::uint64_t value = 1469598103934665603ull;

    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value ^= p[i];
            value *= 1099511628211ull;
        }
    }
    /// The text and a NUL after it, which keeps "ab" + "c" apart from "a" + "bc".
    void Text(std::string_view s) {
        Bytes(s.data(), s.size());
        Bytes("", 1);
    }
    void Number(std::int64_t n) { Bytes(&n, sizeof n); }
};

/// `v` as 16 lower-case hexadecimal digits.
inline std::string Hex16(std::uint64_t v) {
    static const char* digits = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = digits[v & 15];
    return s;
}

} // namespace engine
