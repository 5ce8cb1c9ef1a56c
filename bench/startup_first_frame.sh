#!/usr/bin/env bash
# Process start to first rendered frame: the game, headless with a screenshot of its first frame, against a bare
# SDL + GL program that makes the same kind of context and draws one frame. Each runs N times as a whole process;
# the medians and their ratio are printed (goal: the game at most 1.5 times the bare program).
#
# Usage: bench/startup_first_frame.sh [path/to/scopeshot] [runs]
# Exits non-zero when either program fails or cannot be built, so a broken start shows as a failure, not a figure.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${1:-$repo/build/scopeshot}"
runs="${2:-7}"

if [[ ! -x "$game" ]]; then
    echo "startup_first_frame: no game executable at $game (build it first, or pass its path)" >&2
    exit 1
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# shellcheck disable=SC2046  # pkg-config's output is meant to split into flags
if ! g++ -std=c++20 -O2 "$repo/bench/tools/BareFirstFrame.cpp" $(pkg-config --cflags --libs sdl2 epoxy) \
        -o "$tmp/bare"; then
    echo "startup_first_frame: the bare program did not build" >&2
    exit 1
fi

now_ns() { date +%s%N; }

# Times one whole process in milliseconds (three decimals); its output goes to $tmp/last.log.
time_once() {
    local start end
    start=$(now_ns)
    if ! "$@" >"$tmp/last.log" 2>&1; then
        echo "startup_first_frame: failed: $*" >&2
        cat "$tmp/last.log" >&2
        return 1
    fi
    end=$(now_ns)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", (b - a) / 1e6 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

run_game() {
    rm -rf "$tmp/d" "$tmp/x.png"
    (cd "$repo" && time_once "$game" --headless --frames 1 --screenshot "$tmp/x.png" --data-dir "$tmp/d")
    if [[ ! -s "$tmp/x.png" ]]; then
        echo "startup_first_frame: the game wrote no screenshot" >&2
        return 1
    fi
}

run_bare() { time_once "$tmp/bare"; }

# One untimed run of each warms the file cache and the shader caches alike (and the game's content-check cache),
# so neither pays a first-ever cost.
run_game >/dev/null
run_bare >/dev/null

: >"$tmp/game.ms"
: >"$tmp/bare.ms"
for ((i = 0; i < runs; ++i)); do
    # Interleaved, so a change in machine load falls on both.
    run_game >>"$tmp/game.ms"
    run_bare >>"$tmp/bare.ms"
done

game_ms=$(median <"$tmp/game.ms")
bare_ms=$(median <"$tmp/bare.ms")
ratio=$(awk -v g="$game_ms" -v b="$bare_ms" 'BEGIN { printf "%.2f", g / b }')

echo "runs: $runs each"
echo "game (headless, 1 frame, screenshot): median ${game_ms} ms   [$(sort -g "$tmp/game.ms" | tr '\n' ' ')]"
echo "bare SDL + GL, one frame:             median ${bare_ms} ms   [$(sort -g "$tmp/bare.ms" | tr '\n' ' ')]"
echo "ratio game / bare: ${ratio} (goal at most 1.50)"
