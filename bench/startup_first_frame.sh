#!/usr/bin/env bash
# Process start to a rendered frame: the game, headless with a screenshot, against a bare SDL + GL program that makes
# the same kind of context and draws one frame (bench/tools/BareFirstFrame.cpp). Four cases: to the first frame
# (--frames 1) and to the first frame of the first stage (--frames 4), each with a fresh data folder and with a
# returning player's one (a copy of the folder an earlier run left).
#
# The machine may be shared and its load changes from second to second, so runs go in pairs: one game run and one
# bare run back to back (which goes first alternates), and each pair gives its own ratio. The minimum and the median
# of those ratios are printed per case (goals: first frame at most 1.3, first stage frame at most 1.5).
#
# Usage: bench/startup_first_frame.sh [path/to/scopeshot] [pairs]
# Exits non-zero when either program fails or cannot be built, so a broken start shows as a failure, not a figure.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${1:-$repo/build/scopeshot}"
pairs="${2:-9}"

if [[ ! -x "$game" ]]; then
    echo "startup_first_frame: no game executable at $game (build it first, or pass its path)" >&2
    exit 1
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# The game's content-check cache and Mesa's shader cache live here: warmed by the untimed runs below, the same for
# both programs, and nothing of the user's own caches is touched.
export XDG_CACHE_HOME="$tmp/cache"

# shellcheck disable=SC2046  # pkg-config's output is meant to split into flags
if ! g++ -std=c++20 -O2 "$repo/bench/tools/BareFirstFrame.cpp" $(pkg-config --cflags --libs sdl2 epoxy) \
        -o "$tmp/bare"; then
    echo "startup_first_frame: the bare program did not build" >&2
    exit 1
fi

# Microseconds from bash's own clock: no process is started to read it, so neither side pays for the timing.
now_us() { local t=${EPOCHREALTIME/./}; echo $((10#$t)); }

# Runs one whole process; prints its time in milliseconds (three decimals); its output goes to $tmp/last.log.
time_once() {
    local start end
    start=$(now_us)
    if ! "$@" >"$tmp/last.log" 2>&1; then
        echo "startup_first_frame: failed: $*" >&2
        cat "$tmp/last.log" >&2
        return 1
    fi
    end=$(now_us)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", (b - a) / 1e3 }'
}

# A returning player's folder: what a run that played into the first stage left behind.
(cd "$repo" && "$game" --headless --frames 240 --screenshot "$tmp/seed.png" --data-dir "$tmp/returning" \
    >"$tmp/last.log" 2>&1) || { echo "startup_first_frame: the seeding run failed" >&2; cat "$tmp/last.log" >&2; exit 1; }

# run_game FRAMES fresh|returning
run_game() {
    rm -rf "$tmp/d" "$tmp/x.png"
    if [[ $2 == returning ]]; then cp -a "$tmp/returning" "$tmp/d"; fi
    (cd "$repo" && time_once "$game" --headless --frames "$1" --screenshot "$tmp/x.png" --data-dir "$tmp/d")
    if [[ ! -s "$tmp/x.png" ]]; then
        echo "startup_first_frame: the game wrote no screenshot" >&2
        return 1
    fi
}

run_bare() { time_once "$tmp/bare"; }

# Untimed runs warm the file cache and the shader caches alike (and the game's content-check cache), so neither
# side pays a first-ever cost. The driver stores newly compiled shaders from a queue of its own, which a short run
# can end before it has written them all: each case runs a few times, until every shader it needs is on disk.
for ((i = 0; i < 3; ++i)); do
    for frames in 1 4; do
        run_game "$frames" fresh >/dev/null
        run_game "$frames" returning >/dev/null
    done
    run_bare >/dev/null
done

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "pairs per case: $pairs (one game run and one bare run each, back to back; ratio = game / bare)"
for frames in 1 4; do
    for folder in fresh returning; do
        : >"$tmp/ratios"
        : >"$tmp/game.ms"
        : >"$tmp/bare.ms"
        for ((i = 0; i < pairs; ++i)); do
            if ((i % 2 == 0)); then
                g=$(run_game "$frames" "$folder")
                b=$(run_bare)
            else
                b=$(run_bare)
                g=$(run_game "$frames" "$folder")
            fi
            echo "$g" >>"$tmp/game.ms"
            echo "$b" >>"$tmp/bare.ms"
            awk -v g="$g" -v b="$b" 'BEGIN { printf "%.3f\n", g / b }' >>"$tmp/ratios"
        done
        if ((frames == 1)); then what="first frame"; goal="1.30"; else what="first stage frame (frame 4)"; goal="1.50"; fi
        min=$(sort -g "$tmp/ratios" | head -1)
        med=$(median <"$tmp/ratios")
        printf '%-28s %-9s ratio min %s median %s (goal at most %s)   game median %s ms, bare median %s ms\n' \
            "$what" "$folder" "$min" "$med" "$goal" "$(median <"$tmp/game.ms")" "$(median <"$tmp/bare.ms")"
        echo "    per pair: $(tr '\n' ' ' <"$tmp/ratios")"
    done
done
