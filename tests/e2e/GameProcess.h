#pragma once
/// Runs the real `scopeshot` executable (path from SCOPESHOT_BIN) and collects what a user could see: the exit code
/// and the log on standard error.

#include <string>
#include <vector>

namespace e2e {

struct RunResult {
    int exitCode = -1;
    std::string log;  // standard error
    std::string out;  // standard output
    /// Lines of the log that contain `fragment`.
    int Count(const std::string& fragment) const;
    bool Contains(const std::string& fragment) const { return Count(fragment) > 0; }
};

/// Runs the game with `args` (no shell), waiting for it to end. The game gets this process's environment without the
/// variables named in `unset`, plus the "NAME=value" entries of `set`.
RunResult RunGame(const std::vector<std::string>& args, const std::vector<std::string>& unset = {},
                  const std::vector<std::string>& set = {});

/// The source tree (content/ and data/ as shipped).
std::string SourceRoot();

} // namespace e2e
