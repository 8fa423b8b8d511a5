#!/usr/bin/env bash
# Fuzz targets of tests/fuzz, built with clang into a build folder of their own.
#   fuzz.sh build  BUILD            configure and build every target
#   fuzz.sh regress BUILD           run every target once over its committed corpus (no fuzzing)
#   fuzz.sh run    BUILD SECONDS    fuzz every target for SECONDS in parallel; findings are kept
#                                   (FUZZ_JOBS=N: at most N targets at once, the others wait)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
mode=${1:?mode}
build=${2:?build folder}
corpus_root=tests/fuzz/corpus

targets() {
  for source in tests/fuzz/fuzz_*.cpp; do basename "$source" .cpp; done
}

case "$mode" in
build)
  # -O1 with line tables: fast enough to fuzz, quick to build, readable stack traces.
  CC=clang CXX=clang++ cmake -S . -B "$build" -DFUZZ=ON -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_C_FLAGS="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" >/dev/null || exit 1
  cmake --build "$build" -j "${JOBS:-$(nproc)}" --target fuzz_targets || exit 1
  ;;
regress)
  passed=0 failed=0
  for target in $(targets); do
    inputs=("$corpus_root/${target#fuzz_}"/*)
    if [ ! -e "${inputs[0]}" ]; then
      echo "fuzz regress: $target has no corpus"; failed=$((failed + 1)); continue
    fi
    if "$build/tests/fuzz/$target" -rss_limit_mb=2048 -timeout=20 "${inputs[@]}" >"$build/$target.regress.log" 2>&1; then
      passed=$((passed + 1))
    else
      echo "fuzz regress: $target FAILED (log: $build/$target.regress.log)"; tail -20 "$build/$target.regress.log"
      failed=$((failed + 1))
    fi
  done
  echo "fuzz-regress: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  ;;
run)
  seconds=${3:-60}
  findings=fuzz-findings
  mkdir -p "$findings"
  jobs_max=${FUZZ_JOBS:-0}
  pids=()
  for target in $(targets); do
    # A limit on the targets at once gives each its share of the machine's cores.
    while [ "$jobs_max" -gt 0 ] && [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n; done
    name=${target#fuzz_}
    work="$build/fuzz-corpus/$name"
    mkdir -p "$work"
    cp -n "$corpus_root/$name"/* "$work"/ 2>/dev/null || true
    "$build/tests/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -print_final_stats=1 \
      -artifact_prefix="$findings/$name-" "$work" >"$build/$target.fuzz.log" 2>&1 &
    pids+=($!)
  done
  # A target that ended with a code other than 0 found something or did not run at all (a missing
  # binary, a corpus folder it could not make): either way the run fails, with its log named.
  broken=()
  all=($(targets))
  for k in "${!pids[@]}"; do
    wait "${pids[$k]}" || broken+=("${all[$k]}")
  done
  for target in "${all[@]}"; do
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$target.fuzz.log" | grep -o '[0-9]*$')
    echo "$target: ${runs:-?} executions"
  done
  # A unit reported slow (over 10 s) while the machine was busy is run again alone: one that then
  # takes under a second is no finding but a stall of the machine, and is set aside with its time.
  for target in $(targets); do
    name=${target#fuzz_}
    for unit in "$findings/$name"-slow-unit-*; do
      [ -e "$unit" ] || continue
      alone=$("$build/tests/fuzz/$target" -rss_limit_mb=2048 -timeout=20 "$unit" 2>&1 | grep -o 'in [0-9]* ms' | grep -o '[0-9]*')
      if [ -n "$alone" ] && [ "$alone" -lt 1000 ]; then
        mkdir -p "$findings/slow-under-load"
        mv "$unit" "$findings/slow-under-load/"
        echo "slow only under load: $(basename "$unit") (alone: $alone ms)"
      fi
    done
  done
  found=$(find "$findings" -maxdepth 1 -type f -printf '%f\n' 2>/dev/null)
  if [ -n "$found" ]; then
    echo "findings (kept in $findings/):"; echo "$found" | sed 's/^/  /'; exit 1
  fi
  if [ ${#broken[@]} -gt 0 ]; then
    for target in "${broken[@]}"; do echo "$target ended with an error and left no finding (log: $build/$target.fuzz.log)"; done
    exit 1
  fi
  echo "no findings"
  ;;
*) echo "usage: fuzz.sh build|regress|run BUILD [SECONDS]" >&2; exit 2 ;;
esac
