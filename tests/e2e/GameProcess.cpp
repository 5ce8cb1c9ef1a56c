/*
 * Starts the game as a child process, blocks until it ends and hands back its exit code and both
 * output streams. RunGame builds the environment and argument list first, sends the child's output
 * to files in a temporary folder, and reads them once the child is gone. The tests then search the
 * captured log through Count.
 */
#include "GameProcess.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "support/EngineTest.h"

extern char** environ;

namespace e2e {

int RunResult::Count(const std::string& fragment) const {
    // Counts lines, not occurrences: a line holding the fragment twice adds 1, and an empty log
    // gives 0.
    std::istringstream in(log);
    std::string line;
    int n = 0;
    while (std::getline(in, line))
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

std::string SourceRoot() { return SCOPESHOT_SOURCE_DIR; }

RunResult RunGame(const std::vector<std::string>& args, const std::vector<std::string>& unset,
                  const std::vector<std::string>& set) {
    RunResult result;
    std::vector<std::string> env;
    for (char** v = environ; *v; ++v) {
        const std::string entry = *v;
        const bool dropped = std::any_of(unset.begin(), unset.end(), [&](const std::string& name) {
            // The '=' must follow directly, so unsetting DISPLAY drops "DISPLAY=:0" but keeps
            // "DISPLAY_X=1".
            return entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 && entry[name.size()] == '=';
        });
        if (!dropped) env.push_back(entry);
    }
    // Appending replaces nothing: to override an inherited variable, name it in `unset` too.
    env.insert(env.end(), set.begin(), set.end());
    std::vector<char*> envp;
    // These pointers reach into env's strings, so env must stay unchanged until the spawn.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    const char* bin = SCOPESHOT_BIN;
    testsupport::TempDir capture;
    const std::string errPath = capture.Str() + "/stderr.txt";
    const std::string outPath = capture.Str() + "/stdout.txt";
    std::vector<std::string> argvStore{bin};
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argvStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Files rather than pipes: the child cannot stall on a full pipe while waitpid blocks.
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, bin, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        result.log = "could not start " + std::string(bin);
        return result;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by signal becomes 128 plus its number, as in shells: signal 11 gives 139, never 0.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.log = capture.Read("stderr.txt");
    result.out = capture.Read("stdout.txt");
    return result;
}

} // namespace e2e
