#pragma once
/// UTF-8 to code points, shared by the glyph atlas and the text layout so that both count "characters" alike:
/// every malformed byte (stray continuation, overlong form, surrogate, value past U+10FFFF, cut sequence) becomes
/// one U+FFFD, so a text's quad count is always its decoded length.

#include <string>
#include <string_view>

namespace engine::ui {

class Utf8 {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    /// Decodes `text`; never fails (malformed bytes become U+FFFD one by one).
    static std::u32string Decode(std::string_view text);
    /// Encodes one code point; a surrogate or a value past U+10FFFF encodes U+FFFD.
    static std::string Encode(char32_t codePoint);
};

} // namespace engine::ui
