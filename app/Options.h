#pragma once
/// The executable's command line.

#include <string>

#include "engine/core/Engine.h"

namespace app {

/// Parses argv into `config`. Returns -1 to go on, else the exit code (0 after --help, 2 after a bad argument with
/// one line printed).
int ParseOptions(int argc, char** argv, engine::EngineConfig& config);

/// Where content/ and data/ are: --root, else beside the executable, else the source tree it was built from.
std::string FindRoot(const std::string& given, const char* argv0);

/// --data-dir, else $XDG_DATA_HOME/scopeshot (absolute only), else ~/.local/share/scopeshot.
std::string DefaultDataDir();

} // namespace app
