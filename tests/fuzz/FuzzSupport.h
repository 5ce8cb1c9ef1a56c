#pragma once
/// Shared pieces of the fuzz targets. Each target defines `LLVMFuzzerTestOneInput` (and may define
/// `LLVMFuzzerInitialize`); the same source links with libFuzzer (the fuzz build) or with `ReplayMain.cpp` (every
/// build: replays the regression corpus as a test). A broken promise of a loader stops the run through `FUZZ_CHECK`,
/// which the fuzzer reports like a crash and the replay like a failed test.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzzsupport {

/// Once a process: a quiet log, the shipped content and data as the resource root.
void Init();

/// A folder of its own for this process, made on first use (on /dev/shm when there, so synced writes stay cheap).
const std::string& ScratchFolder();

/// Removes every entry of `folder` (not the folder).
void EmptyFolder(const std::string& folder);

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, what);
    std::abort();
}

} // namespace fuzzsupport

#define FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : ::fuzzsupport::Fail(#condition, __FILE__, __LINE__))
