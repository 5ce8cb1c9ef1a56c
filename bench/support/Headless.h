#pragma once
/// What the benchmarks that run the real engine share: the headless configuration of a run and a main that needs no
/// display server.

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace bench {

/// A headless run of the shipped content from the source tree, repeatable (fixed seed and clock), with its
/// preferences in `dataDir`; `picture` asks for the GL backend on the offscreen context instead of the null one.
inline engine::EngineConfig HeadlessConfig(const std::string& dataDir, bool picture) {
    engine::EngineConfig config;
    config.root = SCOPESHOT_SOURCE_DIR;
    config.dataDir = dataDir;
    config.headless = true;
    config.wantPicture = picture;
    config.seed = 1;
    config.clock = "2027-01-01 12:00:00";
    config.checkContent = false;
    return config;
}

/// Runs the registered benchmarks on SDL's offscreen video driver (an EGL context on Mesa) and its dummy audio
/// driver, unless the environment chose others; `after` runs once they are done, before the library shuts down.
inline int RunOffscreen(int argc, char** argv, void (*after)() = nullptr) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (after) after();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
