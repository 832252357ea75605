#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for the given seconds (60 by default), from its
# seed corpus in fuzz/corpus/<target>/; what a run finds new goes to build/fuzz/corpus/<target>/,
# a crash to build/fuzz/findings/. Exits 1 when a target found a fault.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds="${1:-60}"
targets=()
for source in fuzz/*.cpp; do targets+=("fuzz_$(basename "$source" .cpp)"); done
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 2 --target "${targets[@]}"

status=0
mkdir -p build/fuzz/findings
for seeds in fuzz/corpus/*/; do
  target="$(basename "$seeds")"
  corpus="build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  log="build/fuzz/$target.log"
  if "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="build/fuzz/findings/$target-" "$corpus" "$seeds" >"$log" 2>&1; then
    result="nothing found"
  else
    result="FAULT, see $log"
    status=1
  fi
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
  echo "fuzz: $target: $runs runs in $seconds s, $result"
done
exit "$status"
