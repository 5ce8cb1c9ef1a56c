#pragma once
/// Text comparison that ignores the marks on Latin letters, for matching names that may or may not carry them
/// ("Réunion" and "Reunion").

#include <string_view>

namespace engine::platform {

class TextCompare {
public:
    /// Compares two UTF-8 texts after folding each letter of Latin-1 Supplement and Latin Extended-A that is a base
    /// letter with a mark (accent, cedilla, ogonek, stroke, ...) to that base letter. Case, punctuation and letters
    /// of their own (æ, ß, þ, ð, ı, œ) still count. 0 when equal, negative when `a` sorts first, positive otherwise
    /// (code-point order of the folded texts). Invalid UTF-8 bytes compare as themselves.
    static int CompareIgnoringMarks(std::string_view a, std::string_view b);
};

} // namespace engine::platform
