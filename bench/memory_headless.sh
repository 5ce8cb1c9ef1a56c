#!/usr/bin/env bash
# Peak memory of long headless runs, with each backend: the game runs 200 and 2,000 frames headless, with a picture
# (--screenshot: the GL backend on the offscreen context) and without (the null backend), and the peak resident size
# that /usr/bin/time -v reports is compared (goal: the 2,000-frame run at most 1.1 times the 200-frame run). Then
# bench_StageLoads gives the same comparison over twenty stage loads in one run.
#
# Usage: bench/memory_headless.sh [path/to/scopeshot] [path/to/bench_StageLoads]
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${1:-$repo/build/scopeshot}"
loads="${2:-$(dirname "$game")/bench/bench_StageLoads}"
if [[ ! -x "$game" ]]; then
    echo "memory_headless: no game executable at $game (build it first, or pass its path)" >&2
    exit 1
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# peak_mb FRAMES [extra arguments]: the run's peak resident size in MB.
peak_mb() {
    local frames=$1
    shift
    rm -rf "$tmp/d"
    if ! (cd "$repo" && /usr/bin/time -v -o "$tmp/time.txt" "$game" --headless --frames "$frames" --seed 1 \
            --clock "2027-01-01 12:00:00" --data-dir "$tmp/d" "$@" >"$tmp/last.log" 2>&1); then
        echo "memory_headless: failed: $game --frames $frames $*" >&2
        cat "$tmp/last.log" >&2
        return 1
    fi
    awk -F': ' '/Maximum resident set size/ { printf "%.1f\n", $2 / 1024 }' "$tmp/time.txt"
}

for backend in null gl; do
    extra=()
    if [[ $backend == gl ]]; then extra=(--screenshot "$tmp/x.png"); fi
    short=$(peak_mb 200 "${extra[@]}")
    long=$(peak_mb 2000 "${extra[@]}")
    printf '%-4s backend: 200 frames %s MB, 2000 frames %s MB, ratio %s (goal at most 1.10)\n' "$backend" "$short" \
        "$long" "$(awk -v a="$short" -v b="$long" 'BEGIN { printf "%.3f", b / a }')"
done

if [[ -x "$loads" ]]; then
    # One process per case: a process keeps what its GL context and its heap once held, so cases run together would
    # start from each other's peaks.
    for case in picture:0/sameStage:1 picture:0/sameStage:0 picture:1/sameStage:1 picture:1/sameStage:0; do
        "$loads" --benchmark_filter="TwentyStageLoads/$case" 2>&1 | grep -E "TwentyStageLoads|rror" || true
    done
else
    echo "memory_headless: no $loads (build the benchmarks) for the stage-load figure" >&2
fi
