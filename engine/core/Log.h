#pragma once
/// The engine's log: one line per call on standard error, prefixed "info: ", "warning: " or "error: ".
/// Text is written as given (UTF-8, Korean lines included), except that control bytes are shown as "\xHH": a line
/// that quotes a file or a name can neither break into several lines nor send terminal commands. Tests read what
/// was written through `Log::Capture`.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// `text` with each control byte (below 0x20, and 0x7F) written as "\xHH", cut to at most `maxBytes` bytes
    /// (never inside a UTF-8 character) with "..." added. Every line is written through it; callers use it for
    /// texts they show elsewhere.
    static std::string Printable(std::string_view text, std::size_t maxBytes = std::string_view::npos);

    /// Suppresses the standard-error copy (captures still see every line). Used by tests.
    static void SetQuiet(bool quiet);

    /// While alive, every line written is also recorded here. Captures nest; each sees all lines.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::vector<LogLine>& Lines() const { return m_lines; }
        /// True when some line contains `fragment`.
        bool Contains(std::string_view fragment) const;
        /// Number of lines that contain `fragment`.
        std::size_t Count(std::string_view fragment) const;
        void Clear() { m_lines.clear(); }

    private:
        friend class Log;
        std::vector<LogLine> m_lines;
    };
};

} // namespace engine
