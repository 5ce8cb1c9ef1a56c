#pragma once
/// A desktop for the tests: a virtual X display of 1920 x 1080 (its own Xvfb, started once per test program, or
/// the DISPLAY given when no Xvfb can be started) with the openbox window manager on it, which minimising,
/// maximising and the close key need. Desktop actions go through xdotool, as a user's would reach the game.
///
/// Every wait is bounded: a helper that gets no answer in time gives up and reports it.

#include <string>
#include <sys/types.h>
#include <vector>

namespace desktoptest {

/// What a helper process did.
struct Finished {
    bool ended = false;  // false: killed after the time limit
    int exitCode = -1;
    std::string out;     // standard output
};

class VirtualDesktop {
public:
    /// The desktop, started at the first call; `Ready()` tells whether it could be.
    static VirtualDesktop& Get();
    bool Ready() const { return m_ready; }
    /// True when a display server runs (the window manager may still be missing).
    bool HasServer() const { return m_serverUp; }
    /// Why there is no desktop.
    const std::string& Why() const { return m_why; }
    /// ":N".
    const std::string& Display() const { return m_display; }

    /// Runs xdotool with `args` and waits for it (at most `seconds`).
    Finished Xdotool(const std::vector<std::string>& args, double seconds = 10) const;
    /// Starts xdotool with `args` and returns at once (reaped by `ReapHelpers`).
    void XdotoolLater(const std::vector<std::string>& args);
    /// Waits for the helpers started with `XdotoolLater`.
    void ReapHelpers();

private:
    VirtualDesktop();
    ~VirtualDesktop();
    bool StartServer();
    bool StartWindowManager();

    bool m_ready = false;
    bool m_serverUp = false;
    std::string m_why;
    std::string m_display;
    pid_t m_server = -1;
    pid_t m_windowManager = -1;
    int m_windowManagerOut = -1;
    std::vector<pid_t> m_helpers;
};

/// Starts `argv` (argv[0] searched in PATH) with `env` (nullptr: this process's) and stdout to `outFd` (-1: keep).
pid_t Spawn(const std::vector<std::string>& argv, char* const* env = nullptr, int outFd = -1, int errFd = -1);
/// Starts `argv` (searched in PATH) as a child that is killed when this process ends, however it ends (a display
/// server must not outlive a test that was killed). Before any thread of the engine runs only.
pid_t SpawnTied(const std::vector<std::string>& argv, int outFd = -1);
/// Waits at most `seconds` for `pid`; kills it after that. Returns whether it ended by itself, with its exit code.
bool WaitFor(pid_t pid, double seconds, int& exitCode);
/// Reads `fd` until a line equal to `line` (true) or the end or `seconds` (false); `got` receives what was read.
bool ReadUntilLine(int fd, const std::string& line, double seconds, std::string& got);

} // namespace desktoptest
