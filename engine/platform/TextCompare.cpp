#include "engine/platform/TextCompare.h"

#include <cstddef>
#include <cstdint>

namespace engine::platform {

namespace {

// The base letter of each code point from U+00C0 to U+017F, sixteen to a row; '.' keeps the code point (not a letter,
// or a letter of its own rather than a marked one).
constexpr char kBaseLetters[] =
    "AAAAAA.CEEEEIIII" ".NOOOOO.OUUUUY.." "aaaaaa.ceeeeiiii" ".nooooo.ouuuuy.y"  // U+00C0..U+00FF
    "AaAaAaCcCcCcCcDd" "DdEeEeEeEeEeGgGg" "GgGgHhHhIiIiIiIi" "I...JjKk.LlLlLlL"  // U+0100..U+013F
    "lLlNnNnNn...OoOo" "Oo..RrRrRrSsSsSs" "SsTtTtTtUuUuUuUu" "UuUuWwYyYZzZzZz."; // U+0140..U+017F
static_assert(sizeof kBaseLetters - 1 == 0x180 - 0xC0);

// Invalid bytes become values above every code point, one per byte, so they stay distinct and ordered.
constexpr std::uint32_t kInvalidBase = 0x110000;

std::uint32_t Next(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    std::uint32_t value = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    }
    if (length == 0 || at + length > text.size()) {
        ++at;
        return kInvalidBase + lead;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t continuation = byte(at + i);
        if ((continuation & 0xC0) != 0x80) {
            ++at;
            return kInvalidBase + lead;
        }
        value = (value << 6) | (continuation & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return kInvalidBase + lead;
    }
    at += length;
    return value;
}

std::uint32_t Fold(std::uint32_t codePoint) {
    if (codePoint < 0xC0 || codePoint >= 0x180) return codePoint;
    const char base = kBaseLetters[codePoint - 0xC0];
    return base == '.' ? codePoint : static_cast<std::uint32_t>(base);
}

} // namespace

int TextCompare::CompareIgnoringMarks(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const std::uint32_t x = Fold(Next(a, i));
        const std::uint32_t y = Fold(Next(b, j));
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

} // namespace engine::platform
