#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the game and starts it. Extra arguments go to scopeshot.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target scopeshot
exec ./build/scopeshot "$@"
