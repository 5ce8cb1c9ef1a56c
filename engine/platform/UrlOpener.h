#pragma once
/// Hands web and mail addresses to the desktop's opener. Only `http`, `https` and `mailto` addresses are opened, and
/// only ones that are plain URI text, because they may come from downloaded data: the address goes to `xdg-open`
/// as its one argument through `posix_spawnp` (no shell), and headless runs open nothing.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

class UrlOpener {
public:
    static constexpr std::size_t kMaxLength = 2048;

    /// Opens `url` when acceptable; true when it was handed on (or, headless, logged as "open url <url>").
    /// Refused with a log line, returning false: empty, over `kMaxLength` bytes, starting with '-', holding a
    /// control character or any byte outside the URI character set (blanks, quotes, '<', '>', '\', '^', '`', '{',
    /// '|', '}', non-ASCII: percent-encode them), a scheme other than http, https or mailto (any case), an http(s)
    /// address without "//" and a host, or a mailto with nothing after the colon.
    static bool OpenUrl(std::string_view url);
    /// The refusal reason for `url`, or "" when `OpenUrl` would accept it.
    static std::string Check(std::string_view url);

    /// Collects openers that have exited, without waiting. `OpenUrl` calls it too; the frame loop may call it once
    /// per frame so that no finished opener lingers.
    static void ReapFinished();
    /// Openers started and not yet collected.
    static std::size_t PendingChildren();

    /// The program started (default "xdg-open", found on PATH). Engine and test use only.
    static void SetProgram(std::string_view program);

    /// While alive, accepted addresses are recorded as the argument vector that would have been spawned, and
    /// nothing is started. Recorders nest; the newest records.
    class Recorder {
    public:
        /// Starts recording in place of spawning.
        Recorder();
        /// Gives recording back to the previous recorder, or to real spawning.
        ~Recorder();
        Recorder(const Recorder&) = delete;
        Recorder& operator=(const Recorder&) = delete;

        /// One argument vector per accepted address, program name first.
        const std::vector<std::vector<std::string>>& Calls() const { return m_calls; }

    private:
        friend class UrlOpener;
        Recorder* m_previous = nullptr;
        std::vector<std::vector<std::string>> m_calls;
    };
};

} // namespace engine::platform
