/*
 * Builds one desktop per process on first use: a display server, then a window manager on it, then
 * short-lived xdotool runs against both. Child processes start through Spawn or SpawnTied and are
 * reaped through WaitFor, while pipes tell when a server or manager is ready. The constructor's
 * order matters, because the manager and xdotool find the display through the DISPLAY variable
 * that is set once the server answers. A pid of -1 stands for no process throughout, and teardown
 * runs in the reverse order of the start.
 */
#include "desktop/VirtualDesktop.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace desktoptest {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at zero because poll takes a negative timeout as no limit; a deadline 250 ms in the past
// gives 0, so poll checks once and returns.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

Clock::time_point After(double seconds) {
    return Clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

bool InPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // The <= lets a trailing colon produce one last empty entry, which is skipped like other empty
    // ones. With "/usr/bin:/bin" the first colon is at 8, so the second entry starts at 9 and its
    // missing colon ends the loop.
    while (start <= dirs.size()) {
        const std::size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

/// Reads what `fd` has until its end or the deadline.
void ReadAll(int fd, Clock::time_point deadline, std::string& out) {
    char buffer[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, MillisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR) continue;
        // On the deadline or a poll error, what was read so far stays in `out`.
        if (ready <= 0) return;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace

pid_t Spawn(const std::vector<std::string>& args, char* const* env, int outFd, int errFd) {
    // The exec interface wants writable char pointers, so argv points into this copy, which must
    // stay alive and unresized until the spawn.
    std::vector<std::string> store = args;
    std::vector<char*> argv;
    for (auto& a : store) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // dup2 gives the child a descriptor without close-on-exec, so a pipe end opened with O_CLOEXEC
    // still reaches it as its stdout.
    if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    if (errFd >= 0) posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    else posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env ? env : environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

pid_t SpawnTied(const std::vector<std::string>& args, int outFd) {
    // Everything that allocates happens before the fork; the child only uses the finished array.
    std::vector<std::string> store = args;
    std::vector<char*> argv;
    for (auto& a : store) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // The child: only calls that are safe between fork and exec.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no death signal would come; the changed parent
    // pid reveals that case.
    if (getppid() != parent) _exit(127);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(outFd >= 0 ? outFd : null, 1);
    dup2(null, 2);
    execvp(argv[0], argv.data());
    // Reached only when exec fails, so a missing program shows up as exit code 127, not as a pid
    // of -1.
    _exit(127);
}

bool WaitFor(pid_t pid, double seconds, int& exitCode) {
    exitCode = -1;
    if (pid <= 0) return false;
    // A pidfd becomes readable when the process ends, which gives poll a time limit that waitpid
    // lacks.
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    bool ended = true;
    if (pidfd >= 0) {
        pollfd p{pidfd, POLLIN, 0};
        const auto deadline = After(seconds);
        int ready = 0;
        do ready = poll(&p, 1, MillisecondsLeft(deadline));
        while (ready < 0 && errno == EINTR);
        close(pidfd);
        if (ready <= 0) {
            ended = false;
            // The kill makes the waitpid below return, so a process that overran is reaped too.
            kill(pid, SIGKILL);
        }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Death by a signal is reported the shell's way: SIGKILL, 9, becomes 137.
    if (WIFEXITED(status)) exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) exitCode = 128 + WTERMSIG(status);
    return ended;
}

bool ReadUntilLine(int fd, const std::string& line, double seconds, std::string& got) {
    const auto deadline = After(seconds);
    char buffer[512];
    for (;;) {
        // Rescans all of `got` each round, so a line split over two reads is still found. Only
        // text closed by a newline counts, and an empty `line` accepts the first complete line
        // whatever it says.
        for (std::size_t start = 0, end; (end = got.find('\n', start)) != std::string::npos; start = end + 1)
            if (line.empty() || got.compare(start, end - start, line) == 0) return true;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, MillisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got.append(buffer, static_cast<std::size_t>(n));
    }
}

VirtualDesktop& VirtualDesktop::Get() {
    static VirtualDesktop desktop;
    return desktop;
}

VirtualDesktop::VirtualDesktop() {
    if (!StartServer()) {
        const char* given = std::getenv("DISPLAY");
        if (!given || !given[0]) return;  // m_why says why the server did not start
        // Falls back to the caller's display; m_server stays -1, so the destructor leaves that
        // server running.
        m_display = given;
        m_why.clear();
    }
    m_serverUp = true;
    m_ready = StartWindowManager();
}

VirtualDesktop::~VirtualDesktop() {
    ReapHelpers();
    int code = 0;
    // The manager is a client of the server, so it goes first.
    for (pid_t pid : {m_windowManager, m_server}) {
        // Needed beyond tidiness: kill with -1 would signal every process this user may signal.
        if (pid <= 0) continue;
        kill(pid, SIGTERM);
        WaitFor(pid, 5, code);
    }
    if (m_windowManagerOut >= 0) close(m_windowManagerOut);
}

bool VirtualDesktop::StartServer() {
    if (!InPath("Xvfb")) {
        m_why = "no Xvfb to start a virtual display (tools/install-deps.sh installs it) and no DISPLAY given";
        return false;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_why = "no pipe for Xvfb";
        return false;
    }
    // The server writes its display number to the descriptor it is given once it accepts clients.
    const int inherited = fcntl(fds[1], F_DUPFD, 10);
    m_server = SpawnTied({"Xvfb", "-displayfd", std::to_string(inherited), "-screen", "0", "1920x1080x24",
                          "-nolisten", "tcp", "-noreset"});
    close(inherited);
    // With both write ends closed here, a server that dies early gives end of file at once instead
    // of a 20-second wait.
    close(fds[1]);
    std::string got;
    const bool started = m_server > 0 && ReadUntilLine(fds[0], "", 20, got);
    close(fds[0]);
    if (!started) {
        m_why = "Xvfb did not start a display";
        if (m_server > 0) {
            int code = 0;
            kill(m_server, SIGTERM);
            WaitFor(m_server, 5, code);
        }
        m_server = -1;
        return false;
    }
    // The server writes only the number: "5" and a newline become ":5".
    m_display = ":" + got.substr(0, got.find('\n'));
    setenv("DISPLAY", m_display.c_str(), 1);
    return true;
}

bool VirtualDesktop::StartWindowManager() {
    if (!InPath("openbox")) {
        m_why = "openbox is missing (tools/install-deps.sh installs it): minimising and the close key need it";
        return false;
    }
    if (!InPath("xdotool")) {
        m_why = "xdotool is missing (tools/install-deps.sh installs it)";
        return false;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    // The start-up command runs once the manager has taken the screen: its line on our pipe says it is ready.
    m_windowManager = SpawnTied({"openbox", "--startup", "echo openbox-ready"}, fds[1]);
    close(fds[1]);
    m_windowManagerOut = fds[0];  // kept open: the manager's output must not meet a closed pipe
    std::string got;
    if (m_windowManager > 0 && ReadUntilLine(m_windowManagerOut, "openbox-ready", 20, got)) return true;
    if (m_server < 0) {
        // A display we were given may run its own manager already, which openbox will not replace.
        int code = 0;
        if (m_windowManager > 0 && WaitFor(m_windowManager, 1, code)) {
            // Already reaped by WaitFor, so the destructor must not signal this pid.
            m_windowManager = -1;
            return true;
        }
    }
    m_why = "openbox did not start on " + m_display;
    return false;
}

Finished VirtualDesktop::Xdotool(const std::vector<std::string>& args, double seconds) const {
    Finished f;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return f;
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t pid = Spawn(argv, nullptr, fds[1]);
    // Otherwise our own copy would keep the pipe open and ReadAll would run to its deadline.
    close(fds[1]);
    // Drained before waiting, so that xdotool cannot block on a full pipe.
    ReadAll(fds[0], After(seconds), f.out);
    close(fds[0]);
    f.ended = WaitFor(pid, seconds, f.exitCode);
    return f;
}

void VirtualDesktop::XdotoolLater(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    if (const pid_t pid = Spawn(argv); pid > 0) m_helpers.push_back(pid);
}

void VirtualDesktop::ReapHelpers() {
    int code = 0;
    for (pid_t pid : m_helpers) WaitFor(pid, 10, code);
    m_helpers.clear();
}

} // namespace desktoptest
