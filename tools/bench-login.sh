#!/usr/bin/env bash
# The login click to a usable main window, against the reference server on this machine
# (release build, demonstration data, this computer registered for AHMET), under Xvfb at
# 1366 × 768. Each run is a new client process; prints every run and the median.
#
#   tools/bench-login.sh [runs]      (default 7)
set -euo pipefail

RUNS="${1:-7}"
HERE="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$HERE/build/release"
WORK="$(mktemp -d)"
PORT=19393
WEB_PORT=19394

# shellcheck source=tools/demo_server.sh
. "$HERE/tools/demo_server.sh"
trap 'demo_server_stop; rm -rf "$WORK"' EXIT

cmake --preset release >/dev/null
cmake --build --preset release --target zorvatoto-server zorvat_computer_id zorvat_login_bench >/dev/null

demo_database_create "$BUILD/server/zorvatoto-server" "$WORK/demo.db" "$("$BUILD/zorvat_computer_id")" AHMET
demo_server_start "$BUILD/server/zorvatoto-server" "$WORK/demo.db" "$PORT" "$WEB_PORT" "$WORK/server.log"

mkdir -p "$WORK/home"
for run in $(seq 1 "$RUNS"); do
  env HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share" \
    ZORVAT_BENCH_SERVER_PORT="$PORT" ZORVAT_BENCH_WEB_PORT="$WEB_PORT" \
    ZORVAT_BENCH_USER=AHMET ZORVAT_BENCH_PASSWORD=1234 \
    xvfb-run -a -s "-screen 0 1366x768x24" "$BUILD/bench/zorvat_login_bench" 2>/dev/null | tee -a "$WORK/times.txt"
done
for what in "its header filled" "the end of the start-up batch"; do
  grep "$what" "$WORK/times.txt" | sed 's/.*: \([0-9.]*\) ms/\1/' | sort -n |
    awk -v what="$what" '{ v[NR] = $1 } END { printf "median of %d runs, login click to %s: %.1f ms\n", NR, what, v[int((NR + 1) / 2)] }'
done
