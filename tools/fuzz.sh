#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each from its seed corpus in fuzz/corpus/<target>/,
# for the given seconds (60 by default) or, with --runs, for that many executions. Naming
# targets runs only those; the server's targets (server_*) use the words of fuzz/server.dict.
# What a run finds new goes to build/fuzz/corpus/<target>/, a crash to build/fuzz/findings/.
# Prints each target's executions, time and result; exits 1 when a target found a fault.
#
#   tools/fuzz.sh                 every target for 60 s
#   tools/fuzz.sh 600             every target for 600 s
#   tools/fuzz.sh --runs 20000    every target for 20000 executions
#   tools/fuzz.sh --runs 10000000 server_handler
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bound="-max_total_time=60"
if [[ "${1:-}" == "--runs" ]]; then
  [[ "${2:-}" =~ ^[0-9]+$ ]] || { echo "usage: tools/fuzz.sh [seconds | --runs N] [target...]" >&2; exit 2; }
  bound="-runs=$2"
  shift 2
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  bound="-max_total_time=$1"
  shift
fi
names=("$@")
if [[ ${#names[@]} -eq 0 ]]; then
  for seeds in fuzz/corpus/*/; do names+=("$(basename "$seeds")"); done
fi
targets=()
for target in "${names[@]}"; do targets+=("fuzz_$target"); done
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 2 --target "${targets[@]}"

status=0
mkdir -p build/fuzz/findings
for target in "${names[@]}"; do
  corpus="build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  log="build/fuzz/$target.log"
  options=("$bound" -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$target-")
  # The server's targets start from the words of its calls.
  [[ "$target" == server_* ]] && options+=(-dict=fuzz/server.dict)
  started=$(date +%s)
  if "build/fuzz/fuzz/fuzz_$target" "${options[@]}" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
    result="nothing found"
  else
    result="FAULT, see $log"
    status=1
  fi
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
  echo "fuzz: $target: $runs executions in $(($(date +%s) - started)) s, $result"
done
exit "$status"
