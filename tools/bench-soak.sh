#!/usr/bin/env bash
# The server under a crowd: 10,000 idle and 256 trickling connections from many loopback
# addresses, held open while a fresh client searches and orders (release build, demonstration
# data). Prints the fresh client's p50 and p99 and the server's peak memory.
#
#   tools/bench-soak.sh [idle] [trickling] [rounds]      (default 10000 256 200)
set -euo pipefail

IDLE="${1:-10000}"
TRICKLING="${2:-256}"
ROUNDS="${3:-200}"
HERE="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$HERE/build/release"
WORK="$(mktemp -d)"
PORT=19395
WEB_PORT=19396

# shellcheck source=tools/demo_server.sh
. "$HERE/tools/demo_server.sh"
trap 'demo_server_stop; rm -rf "$WORK"' EXIT

cmake --preset release >/dev/null
cmake --build --preset release --target zorvatoto-server zorvat_soak_bench >/dev/null

# Both the server and the crowd need a descriptor per connection.
ulimit -n "$(ulimit -Hn)"
"$BUILD/server/zorvatoto-server" --database "$WORK/demo.db" --seed-demo 3000 >/dev/null
# The crowd is larger than the default cap of connections (10,000): the server is given room
# for it and the fresh client, as a dealer expecting that many would give it.
demo_server_start "$BUILD/server/zorvatoto-server" "$WORK/demo.db" "$PORT" "$WEB_PORT" "$WORK/server.log" \
  --connections "$((IDLE + TRICKLING + 64))"
"$BUILD/bench/zorvat_soak_bench" --port "$PORT" --server-pid "$SERVER_PID" --idle "$IDLE" --trickling "$TRICKLING" \
  --rounds "$ROUNDS"
