/*
 * Turns each message into one printable line, records it in every live Capture and, unless quiet,
 * prints it to standard error. Captures enter their own address in a shared list when constructed
 * and take it out when destroyed.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
bool g_quiet = false;
std::vector<Log::Capture*>& Captures() {
    static std::vector<Log::Capture*> captures;
    return captures;
}
} // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

std::string Log::Printable(std::string_view text, std::size_t maxBytes) {
    const bool cut = text.size() > maxBytes;
    if (cut) {
        // Cut before a character rather than inside one: a Korean name cut short still shows as text.
        std::size_t end = maxBytes;
        // UTF-8 continuation bytes have the form 10xxxxxx, and at most three follow a lead byte.
        // With a limit of 200 and a three-byte character at bytes 199 to 201, the end moves back
        // to 199 and the character is dropped whole.
        for (int back = 0; back < 3 && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++back) --end;
        text = text.substr(0, end);
    }
    std::string shown;
    shown.reserve(text.size() + (cut ? 3 : 0));
    for (const char c : text) {
        // Where char is signed, the bytes of non-ASCII characters are negative and would pass the
        // control-byte test below without this conversion.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        } else {
            shown += c;
        }
    }
    if (cut) shown += "...";
    return shown;
}

void Log::Write(LogLevel level, std::string_view text) {
    const std::string shown = Printable(text);
    // Recorded before the quiet test, so captures fill even when nothing is printed.
    for (Capture* capture : Captures()) capture->m_lines.push_back({level, shown});
    if (g_quiet) return;
    const char* prefix = level == LogLevel::Info ? "info: " : level == LogLevel::Warning ? "warning: " : "error: ";
    // The text is passed as an argument, not as the format, so a percent sign in it prints as it
    // stands.
    std::fprintf(stderr, "%s%s\n", prefix, shown.c_str());
}

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

Log::Capture::Capture() { Captures().push_back(this); }
Log::Capture::~Capture() {
    auto& captures = Captures();
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool Log::Capture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

std::size_t Log::Capture::Count(std::string_view fragment) const {
    return static_cast<std::size_t>(std::count_if(m_lines.begin(), m_lines.end(), [&](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

} // namespace engine
