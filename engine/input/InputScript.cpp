/*
 * Reads a text script of timed input and replays it as events for Input. Parse turns the text into
 * lines sorted by time, and Load does the same from a file. Apply queues the lines that have come
 * due and moves a cursor that never goes back, so it is meant to be called with rising times,
 * ahead of the Input::EndPoll that should show the events. Install keeps one script as the active
 * one.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptTargets.h"
#include "engine/platform/Files.h"

namespace engine::input {

namespace {
// Absorbs rounding in a summed clock: adding 0.1 ten times gives 0.9999999999999999, which must
// still reach a line timed 1.0.
constexpr double kDueTolerance = 1e-9;
// The fingers the input state tracks: ids 0 to 9.
constexpr int kFingerCount = 10;
// No screen is wider or taller than this many pixels; a point farther out is a typing slip (or an attack on the
// integer and float arithmetic downstream), never a touch.
constexpr double kScreenReach = 16384;

// A word of the script as an error line quotes it: control bytes escaped, and short, since a binary file may have
// no line breaks at all.
std::string Quoted(std::string_view word) { return "\"" + Log::Printable(word, 40) + "\""; }

// Parse splits at "\n" alone, so stripping "\r" here is what makes files with "\r\n" line ends
// work. The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

/// The next whitespace-separated word of `rest`, which moves past it.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t') ++end;
    const std::string_view word = rest.substr(0, end);
    // Trimming behind the word lets callers test `rest.empty()` for surplus words and
    // `rest.front()` for "@". With "down 0 5" the word is "down" and `rest` becomes "0 5"; an
    // empty `rest` yields an empty word.
    rest = Trim(rest.substr(end));
    return word;
}

// The whole word must be a number, so "1.5s" fails. The isfinite test is needed because from_chars
// accepts "inf" and "nan".
bool ParseNumber(std::string_view word, double& out) {
    if (word.empty()) return false;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, out);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

// Stops at the first character that is no digit, so "1.5" leaves ".5" over and is refused, as is a
// value too large for int.
bool ParseInt(std::string_view word, int& out) {
    if (word.empty()) return false;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

// Owns the active script; an empty pointer means that none is installed.
std::unique_ptr<InputScript>& Installed() {
    static std::unique_ptr<InputScript> script;
    return script;
}
} // namespace

// Works on a local script and moves it to `out` only at the end, so a failed parse leaves `out` as
// it was. The first bad line stops the parse and sets `error` to file, line number and reason.
bool InputScript::Parse(std::string_view text, std::string_view fileName, InputScript& out, std::string& error) {
    InputScript script;
    script.m_file = std::string(fileName);
    int number = 0;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        std::string_view raw = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        // Blank and comment lines are counted as well, so the number in an error matches the line
        // in the file.
        ++number;
        // The comment is cut before the words are read, so an object path cannot contain "#".
        if (const auto hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
        std::string_view rest = Trim(raw);
        if (rest.empty()) continue;
        auto fail = [&](const std::string& what) {
            error = script.m_file + ":" + std::to_string(number) + ": " + what;
            return false;
        };
        Line line;
        line.number = number;
        const std::string_view timeWord = NextWord(rest);
        if (!ParseNumber(timeWord, line.time) || line.time < 0)
            return fail("expected a time in seconds (0 or more), got " + Quoted(timeWord));
        const std::string_view event = NextWord(rest);
        if (event == "down" || event == "move" || event == "up") {
            line.kind = event == "down" ? Kind::Down : event == "move" ? Kind::Move : Kind::Up;
            const std::string_view fingerWord = NextWord(rest);
            if (!ParseInt(fingerWord, line.finger) || line.finger < 0 || line.finger >= kFingerCount)
                return fail("expected a finger number from 0 to " + std::to_string(kFingerCount - 1) + ", got " +
                            Quoted(fingerWord));
            if (!rest.empty() && rest.front() == '@') {
                line.atPath = true;
                // The path is the whole remainder of the line, so it may contain spaces: "0.5 down
                // 0 @Play Button" targets "Play Button".
                line.path = std::string(Trim(rest.substr(1)));
                if (line.path.empty()) return fail("expected an object path after \"@\"");
            } else {
                double x = 0, y = 0;
                const std::string_view xw = NextWord(rest), yw = NextWord(rest);
                if (!ParseNumber(xw, x) || !ParseNumber(yw, y) || !rest.empty())
                    return fail("expected \"X Y\" in pixels or \"@PATH\" after the finger");
                // Checked while the values are still doubles, before they are narrowed to float;
                // exactly 16384 or -16384 passes.
                if (std::abs(x) > kScreenReach || std::abs(y) > kScreenReach)
                    return fail("the point " + Quoted(xw) + " " + Quoted(yw) + " lies off any screen (pixels from -" +
                                std::to_string(static_cast<int>(kScreenReach)) + " to " +
                                std::to_string(static_cast<int>(kScreenReach)) + ")");
                line.point = Vector2(static_cast<float>(x), static_cast<float>(y));
            }
        } else if (event == "tap") {
            line.kind = Kind::Tap;
            // A tap has no pixel form and its "@" is optional: "1 tap 100 200" looks for an object
            // named by the path "100 200".
            line.atPath = true;
            std::string_view path = rest;
            if (!path.empty() && path.front() == '@') path = Trim(path.substr(1));
            line.path = std::string(path);
            if (line.path.empty()) return fail("expected an object path after \"tap\"");
        } else if (event == "key") {
            line.kind = Kind::Key;
            const std::string_view name = NextWord(rest), state = NextWord(rest);
            line.key = KeyFromName(name);
            if (line.key == KeyCode::None) return fail("unknown key " + Quoted(name));
            if ((state != "down" && state != "up") || !rest.empty())
                return fail("expected \"key NAME down\" or \"key NAME up\"");
            line.keyDown = state == "down";
        } else {
            return fail("unknown event " + Quoted(event) + " (expected down, move, up, tap or key)");
        }
        script.m_lines.push_back(std::move(line));
    }
    // The sort must be stable: a "down" and an "up" with the same time have to keep their order in
    // the file. Each line carries its number, so later errors still point to the right place.
    std::stable_sort(script.m_lines.begin(), script.m_lines.end(),
                     [](const Line& a, const Line& b) { return a.time < b.time; });
    out = std::move(script);
    return true;
}

bool InputScript::Load(const std::string& file, InputScript& out, std::string& error) {
    const auto text = platform::Files::ReadAllText(file);
    if (!text) {
        error = file + ": the input script cannot be read";
        return false;
    }
    return Parse(*text, file, out, error);
}

// A target that cannot be resolved makes the result false but does not stop the other due lines;
// `error` keeps the first failure of the call.
bool InputScript::Apply(double now, std::string& error) {
    bool ok = true;
    // The second half of a tap from the previous call. It is queued before any due line, so a new
    // press of finger 0 comes after this release, and it reuses the stored point because the
    // object may have moved or gone since.
    if (m_tapRelease) {
        Input::Queue(InputEvent::Finger(InputEvent::Kind::FingerUp, 0, m_tapPoint));
        m_tapRelease = false;
    }
    while (m_next < m_lines.size() && m_lines[m_next].time <= now + kDueTolerance) {
        // The cursor moves on before the line is handled, so a line that fails is skipped and not
        // retried in the next call.
        const Line& line = m_lines[m_next++];
        if (line.kind == Kind::Key) {
            Input::Queue(InputEvent::Key(line.key, line.keyDown));
            continue;
        }
        Vector2 point = line.point;
        if (line.atPath) {
            std::string why;
            // Paths are resolved when the line plays, not in Parse, so the point reflects where
            // the target is at that moment.
            if (!ScriptTargets::Resolve(line.path, point, why)) {
                if (ok) error = m_file + ":" + std::to_string(line.number) + ": " + why;
                ok = false;
                continue;
            }
        }
        using K = InputEvent::Kind;
        switch (line.kind) {
        case Kind::Down: Input::Queue(InputEvent::Finger(K::FingerDown, line.finger, point)); break;
        case Kind::Move: Input::Queue(InputEvent::Finger(K::FingerMove, line.finger, point)); break;
        case Kind::Up: Input::Queue(InputEvent::Finger(K::FingerUp, line.finger, point)); break;
        case Kind::Tap:
            Input::Queue(InputEvent::Finger(K::FingerDown, 0, point));
            // Only the press is queued now; the release follows in the next Apply, even if no
            // further line is due then.
            m_tapRelease = true;
            m_tapPoint = point;
            break;
        case Kind::Key: break;
        }
    }
    return ok;
}

// Replaces and destroys any earlier script, so a pointer obtained from Active before this call
// must not be used afterwards.
void InputScript::Install(InputScript script) { Installed() = std::make_unique<InputScript>(std::move(script)); }
// Null when no script is installed; ownership stays here.
InputScript* InputScript::Active() { return Installed().get(); }
void InputScript::Uninstall() { Installed().reset(); }

} // namespace engine::input
