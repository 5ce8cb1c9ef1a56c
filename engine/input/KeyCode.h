#pragma once
/// The keys the game can ask about, with their script and content names (the enumerator's name: "A", "Alpha1",
/// "Space", "Escape", "LeftControl", "F5", ...). Escape is the back key.

#include <string_view>

namespace engine::input {

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftControl, RightControl, LeftShift, RightShift, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

/// The key's name ("None" for None and out-of-range values).
const char* KeyName(KeyCode key);
/// The key of that name, case ignored; `KeyCode::None` when there is none.
KeyCode KeyFromName(std::string_view name);

} // namespace engine::input
