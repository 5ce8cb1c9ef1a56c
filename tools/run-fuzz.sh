#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz": clang, AddressSanitizer and UndefinedBehaviorSanitizer, in
# build-fuzz/) and runs each for a bounded time, seeded from the shipped files. Fails on any crash, hang, leak or
# sanitizer report, naming the input saved under build-fuzz/artifacts/<target>/.
#   tools/run-fuzz.sh                      every target, 20 s each, one after another
#   tools/run-fuzz.sh -t 300 -j 6          300 s each, six targets at a time
#   tools/run-fuzz.sh content prefs        only those targets
#   tools/run-fuzz.sh --no-build ...       the targets as last built (another run may be building or running)
# Environment: FUZZ_SECONDS (default 20), FUZZ_TIMEOUT (seconds one input may take, default 10), FUZZ_PARALLEL
# (targets at once, default 1), FUZZ_BUILD_JOBS (default nproc). A mended crash's input belongs in
# tests/fuzz/regressions/<target>/, which the normal test run replays.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds="${FUZZ_SECONDS:-20}"
timeout="${FUZZ_TIMEOUT:-10}"
parallel="${FUZZ_PARALLEL:-1}"
nobuild=0
all=(content prefs xml data input image paths)
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    -t) seconds="$2"; shift 2 ;;
    -j) parallel="$2"; shift 2 ;;
    --no-build) nobuild=1; shift ;;
    -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")
for t in "${targets[@]}"; do
  case " ${all[*]} " in *" $t "*) ;; *) echo "run-fuzz: unknown target $t (known: ${all[*]})" >&2; exit 2 ;; esac
done

build=build-fuzz
if [ "$nobuild" -eq 0 ]; then
  cmake --preset fuzz >/dev/null
  cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-$(nproc)}" --target $(printf 'fuzz_%s ' "${targets[@]}")
fi

# The seed corpus of a target: the shipped files it reads, gathered afresh (read-only to the fuzzer), plus the
# small hand-made seeds and the regressions checked in.
gather_seeds() {
  local t="$1" dir="$build/seeds/$1"
  rm -rf "$dir"
  mkdir -p "$dir"
  case "$t" in
    content) find content/scenes content/templates -name '*.json' -size -128k -exec cp -t "$dir" --backup=numbered {} + ;;
    prefs) ;;
    xml) cp data/Assets.xml "$dir/" ;;
    data) cp data/Data/*.txt "$dir/" ;;
    input) ;;
    image) find content -name '*.png' -size -64k -exec cp -t "$dir" --backup=numbered {} + ;;
    paths) find content -name '*.json' | head -n 200 | while read -r f; do printf '%s' "${f#content/}" >"$dir/$(echo "$f" | md5sum | cut -c1-12)"; done ;;
  esac
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"

run_one() {
  local t="$1"
  local corpus="$build/corpus/$t" artifacts="$build/artifacts/$t/" log="$build/logs/$t.log"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  local dict=()
  [ -f "tests/fuzz/dicts/$t.dict" ] && dict=(-dict="tests/fuzz/dicts/$t.dict")
  # New inputs go to the first folder only; the others are read.
  local dirs=("$corpus" "$build/seeds/$t")
  for d in "tests/fuzz/seeds/$t" "tests/fuzz/regressions/$t"; do [ -d "$d" ] && dirs+=("$d"); done
  local rc=0
  "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$artifacts" "${dict[@]}" "${dirs[@]}" >"$log" 2>&1 || rc=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ "$rc" -ne 0 ]; then
    echo "fuzz $t: FAILED (exit $rc) after ${runs:-?} executions; log $log, input in $artifacts"
    grep -E "ERROR: |runtime error|broken promise|SUMMARY|Test unit written" "$log" | head -n 8 | sed 's/^/  /'
    echo failed >"$build/logs/$t.result"
    return 1
  fi
  echo "fuzz $t: ok, ${runs:-?} executions in ${seconds} s"
  echo ok >"$build/logs/$t.result"
}

mkdir -p "$build/logs"
for t in "${targets[@]}"; do
  gather_seeds "$t"
  rm -f "$build/logs/$t.result"
done

for t in "${targets[@]}"; do
  run_one "$t" &
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
done
wait || true
failed=0
for t in "${targets[@]}"; do
  [ "$(cat "$build/logs/$t.result" 2>/dev/null)" = ok ] || failed=$((failed + 1))
done
if [ "$failed" -ne 0 ]; then
  echo "run-fuzz: $failed of ${#targets[@]} targets failed"
  exit 1
fi
echo "run-fuzz: ${#targets[@]} target(s) ran ${seconds} s each without a finding"
