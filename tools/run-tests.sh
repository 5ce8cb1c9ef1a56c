#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs the whole test suite.
#   tools/run-tests.sh            the normal build (build/)
#   tools/run-tests.sh asan       the same suite under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)
#   tools/run-tests.sh clang      the same suite built with clang (build-clang/)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
./tools/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
