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

void Log::Write(LogLevel level, std::string_view text) {
    for (Capture* capture : Captures()) capture->m_lines.push_back({level, std::string(text)});
    if (g_quiet) return;
    const char* prefix = level == LogLevel::Info ? "info: " : level == LogLevel::Warning ? "warning: " : "error: ";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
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
