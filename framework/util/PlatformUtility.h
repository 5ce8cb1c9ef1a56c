#pragma once
/// Platform checks, the shipped data folder and vibration by seconds.
///
/// On the Linux desktop `IsEditor` is false in every build players run (only tests switch it on), so the editor-only
/// cheats and clock skips stay out of reach; `IsWindows` answers for "the pointer is a mouse", which makes the touch
/// dispatch poll the mouse.

#include <string>

class PlatformUtility {
public:
    /// The game runs inside the engine's editor: never for players; tests may switch it on.
    static bool IsEditor();
    /// Not `IsEditor`.
    static bool IsDevice();
    /// In the editor, or wherever the mouse is the pointer (the whole desktop).
    static bool IsWindows();
    /// The shipped data folder, "/", then `fileName`.
    static std::string StreamingAssetsPath(const std::string& fileName);
    /// Vibrates for `seconds` (whole milliseconds, truncated). Reads no settings switch: callers that honour the
    /// player's vibration choice check it first.
    static void Vibrate(float seconds);
};
