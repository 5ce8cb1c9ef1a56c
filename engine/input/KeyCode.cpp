#include "engine/input/KeyCode.h"

#include <cctype>

namespace engine::input {

namespace {
constexpr const char* kNames[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Backspace", "Tab",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftControl", "RightControl", "LeftShift", "RightShift", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<std::size_t>(KeyCode::Count));

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

const char* KeyName(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < static_cast<std::size_t>(KeyCode::Count) ? kNames[i] : "None";
}

KeyCode KeyFromName(std::string_view name) {
    for (std::size_t i = 1; i < static_cast<std::size_t>(KeyCode::Count); ++i)
        if (SameIgnoringCase(name, kNames[i])) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

} // namespace engine::input
