/*
 * Screens an address and then, depending on the run, logs it, records it or starts an opener
 * process for it. `OpenUrl` first collects finished children, then asks `Check` for a refusal
 * reason; an accepted address reaches `Spawn` only when the run is not headless and no recorder is
 * installed. The program name, the newest recorder and the list of running children are shared by
 * these functions without a lock, so calls must not overlap across threads.
 */
#include "engine/platform/UrlOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/RunMode.h"

extern char** environ;

namespace engine::platform {

namespace {

std::string g_program = "xdg-open";
UrlOpener::Recorder* g_recorder = nullptr;
std::vector<pid_t> g_children;

// RFC 3986: unreserved, reserved and '%'. Everything else must arrive percent-encoded.
bool IsUriCharacter(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // `strchr` also matches the terminating zero of the list, so a zero byte has to be ruled out
    // separately.
    return std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr && c != '\0';
}

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Lowercase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool Spawn(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // The opener must not read the game's input, and gets its own process group so a Ctrl-C in the game's terminal
    // does not take the browser down with it.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    sigset_t none;
    sigemptyset(&none);
    // A child inherits the caller's blocked signals unless told otherwise; the empty set lets the
    // opener start with none blocked.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

    // `argv` takes mutable char pointers, so both strings are copied into locals that last until
    // the spawn call returns.
    std::string program = g_program;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value itself, which is why `result` and not `errno` goes to
    // `strerror` below.
    const int result = posix_spawnp(&child, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        Log::Warning("cannot start " + program + ": " + std::strerror(result));
        return false;
    }
    // Kept until `ReapFinished` waits for it; an exited child that nobody waits for stays in the
    // process table.
    g_children.push_back(child);
    return true;
}

} // namespace

std::string UrlOpener::Check(std::string_view url) {
    if (url.empty()) return "empty";
    if (url.size() > kMaxLength) return "longer than " + std::to_string(kMaxLength) + " bytes";
    if (url.front() == '-') return "starts with '-'";
    // Runs before the URI character test so that a line break or DEL is reported with its own
    // reason.
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return "holds a control character";
    }
    for (const char c : url)
        if (!IsUriCharacter(static_cast<unsigned char>(c))) return "holds a character that must be percent-encoded";

    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return "has no scheme";
    const std::string scheme = Lowercase(url.substr(0, colon));
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        if (rest.substr(0, 2) != "//" || rest.size() == 2 || rest[2] == '/' || rest[2] == '?' || rest[2] == '#')
            return "has no host";
        return {};
    }
    if (scheme == "mailto") return rest.empty() ? "has no address" : "";
    return "scheme not allowed";
}

bool UrlOpener::OpenUrl(std::string_view url) {
    ReapFinished();
    const std::string refusal = Check(url);
    if (!refusal.empty()) {
        Log::Warning("url refused (" + refusal + "): " + Log::Printable(url, 200));
        return false;
    }
    if (RunMode::IsHeadless()) {
        Log::Info("open url " + std::string(url));
        return true;
    }
    if (g_recorder != nullptr) {
        g_recorder->m_calls.push_back({g_program, std::string(url)});
        return true;
    }
    return Spawn(std::string(url));
}

void UrlOpener::ReapFinished() {
    g_children.erase(std::remove_if(g_children.begin(), g_children.end(),
                                    [](pid_t child) {
                                        int status = 0;
                                        // Gives 0 while the opener still runs, which keeps its pid
                                        // for the next call. The exit status is collected but not
                                        // looked at.
                                        const pid_t done = waitpid(child, &status, WNOHANG);
                                        // ECHILD: someone else collected it (a SIGCHLD handler); it is gone either way.
                                        return done == child || (done < 0 && errno == ECHILD);
                                    }),
                     g_children.end());
}

std::size_t UrlOpener::PendingChildren() { return g_children.size(); }

void UrlOpener::SetProgram(std::string_view program) { g_program = program.empty() ? "xdg-open" : std::string(program); }

// Links to the recorder that was active before, so nested recorders must be destroyed newest first
// for the chain to unwind correctly.
UrlOpener::Recorder::Recorder() : m_previous(g_recorder) { g_recorder = this; }

UrlOpener::Recorder::~Recorder() { g_recorder = m_previous; }

} // namespace engine::platform
