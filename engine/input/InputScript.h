#pragma once
/// A replayed input script (`--input FILE`). One event a line, `#` starts a comment, blank lines are skipped:
///     TIME down|move|up FINGER X Y        a finger at pixel (X, Y), origin at the bottom left
///     TIME down|move|up FINGER @PATH      ... at the screen point of the object at PATH when the line runs
///     TIME tap PATH                       finger 0 presses there, and releases one frame later
///     TIME key NAME down|up               a key by its KeyCode name ("Escape", "Space", "LeftControl")
/// FINGER is 0 to 9; X and Y are finite and within 16384 px of the origin, or the line is refused.
/// TIME is in seconds; a line runs at the poll of the first frame with time <= frame count / 60 (windowed runs:
/// unscaled time), lines of equal time in file order. PATH as `ScriptTargets` reads it (spaces allowed).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/input/KeyCode.h"

namespace engine::input {

class InputScript {
public:
    enum class Kind { Down, Move, Up, Tap, Key };
    struct Line {
        int number = 0;
        double time = 0;
        Kind kind = Kind::Down;
        int finger = 0;
        /// `@PATH` or `tap`: the point comes from `path` when the line runs; else `point`.
        bool atPath = false;
        Vector2 point;
        std::string path;
        KeyCode key = KeyCode::None;
        bool keyDown = false;
    };

    /// Reads `text`; false with `error` = "FILE:LINE: what is wrong" at the first bad line.
    static bool Parse(std::string_view text, std::string_view fileName, InputScript& out, std::string& error);
    /// Reads the file; false with `error` (a missing file included).
    static bool Load(const std::string& file, InputScript& out, std::string& error);

    /// Queues the events of every line due at `now` (seconds), and the release of a tap due from the last call.
    /// False with `error` = "FILE:LINE: ..." when a path names no object; the line is skipped.
    bool Apply(double now, std::string& error);
    /// Every line has run.
    bool IsFinished() const { return m_next >= m_lines.size() && !m_tapRelease; }
    /// The lines in the order they run.
    const std::vector<Line>& Lines() const { return m_lines; }
    /// The name errors use.
    const std::string& FileName() const { return m_file; }

    // --- the script of the run ---
    /// Makes `script` the one the window system replays.
    static void Install(InputScript script);
    /// The installed script, or nullptr.
    static InputScript* Active();
    /// No script any more.
    static void Uninstall();

private:
    std::string m_file;
    std::vector<Line> m_lines;
    std::size_t m_next = 0;
    bool m_tapRelease = false;
    Vector2 m_tapPoint;
};

} // namespace engine::input
