#!/usr/bin/env bash
# StokAraGetir "ön fren balata" on the 100,000-item catalogue under load: the reference
# server (release build) driven by wrk with 1 and then N keep-alive clients, and in the same
# run nginx serving the same answer bytes from a file, so the two figures share a machine
# and a moment. Prints each one's calls per second, its median latency and the ratio.
#
#   tools/bench-search-load.sh [clients] [seconds]      (default 8 clients, 10 s each)
set -euo pipefail

CLIENTS="${1:-8}"
SECONDS_EACH="${2:-10}"
HERE="$(cd "$(dirname "$0")/.." && pwd)"
SERVER="$HERE/build/release/server/zorvatoto-server"
WORK="$(mktemp -d)"
PORT=19390
WEB_PORT=19391
NGINX_PORT=19392

# shellcheck source=tools/demo_server.sh
. "$HERE/tools/demo_server.sh"
cleanup() {
  demo_server_stop
  [ -f "$WORK/nginx.pid" ] && kill "$(cat "$WORK/nginx.pid")" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

for tool in wrk nginx curl; do
  if ! command -v "$tool" >/dev/null && [ ! -x "/usr/sbin/$tool" ]; then
    echo "bench-search-load: $tool is missing (apt-get install wrk nginx-light curl)" >&2
    exit 1
  fi
done

cmake --preset release >/dev/null
cmake --build --preset release --target zorvatoto-server >/dev/null

demo_database_create "$SERVER" "$WORK/arama.db" DEMO-AHMET AHMET 100000
demo_server_start "$SERVER" "$WORK/arama.db" "$PORT" "$WEB_PORT" "$WORK/server.log"

# AHMET's session (user 3, account 1) and the request body of the search.
COOKIE="$(curl -s -D - -o /dev/null -u AHMET:1234 -H 'Content-Type: application/json' \
  --data '{"_parameters":["DEMO-AHMET"]}' "http://127.0.0.1:$PORT/datasnap/rest/TServerMethods1/BuyukGetir" |
  tr -d '\r' | sed -n 's/^[Ss]et-[Cc]ookie: \([^;]*\).*/\1/p' | head -1)"
BODY='{"_parameters":["ön fren balata",{"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FSirano":3,"FCARINO":1,"FMusteriTipi":0,"FAKTIF":1}}]}'
URL="http://127.0.0.1:$PORT/datasnap/rest/TServerMethods1/StokAraGetir"
curl -s -H "Cookie: $COOKIE" -H 'Content-Type: application/json' --data "$BODY" "$URL" >"$WORK/answer.json"
if ! grep -q '"result"' "$WORK/answer.json"; then
  echo "bench-search-load: the search failed: $(head -c 300 "$WORK/answer.json")" >&2
  exit 1
fi

cat >"$WORK/post.lua" <<EOF
wrk.method = "POST"
wrk.body = [[$BODY]]
wrk.headers["Content-Type"] = "application/json"
wrk.headers["Cookie"] = "$COOKIE"
EOF

# nginx: one worker per core, the answer as a static file, keep-alive without a limit.
mkdir -p "$WORK/www"
cp "$WORK/answer.json" "$WORK/www/answer.json"
cat >"$WORK/nginx.conf" <<EOF
worker_processes auto;
pid $WORK/nginx.pid;
error_log $WORK/nginx-error.log;
events { worker_connections 1024; }
http {
  access_log off;
  keepalive_requests 1000000;
  client_body_temp_path $WORK/tmp;
  proxy_temp_path $WORK/tmp;
  fastcgi_temp_path $WORK/tmp;
  uwsgi_temp_path $WORK/tmp;
  scgi_temp_path $WORK/tmp;
  server {
    listen 127.0.0.1:$NGINX_PORT;
    root $WORK/www;
    default_type application/json;
  }
}
EOF
mkdir -p "$WORK/tmp"
/usr/sbin/nginx -c "$WORK/nginx.conf" -p "$WORK" 2>/dev/null

# wrk's "Requests/sec" and its median latency, one line.
measure() {
  local name="$1" connections="$2" url="$3"
  shift 3
  local out
  out="$(wrk -t "$(( connections < 2 ? 1 : 2 ))" -c "$connections" -d "${SECONDS_EACH}s" --latency "$@" "$url")"
  local rate p50
  rate="$(sed -n 's/^Requests\/sec: *\([0-9.]*\).*/\1/p' <<<"$out")"
  p50="$(sed -n 's/^ *50% *\([0-9.]*[a-z]*\).*/\1/p' <<<"$out")"
  printf '%-44s %10s/s   p50 %s\n' "$name ($connections clients)" "$rate" "$p50"
  echo "$rate" >"$WORK/rate-$name-$connections"
}

echo "answer: $(wc -c <"$WORK/answer.json") bytes"
measure server 1 "$URL" -s "$WORK/post.lua"
measure server "$CLIENTS" "$URL" -s "$WORK/post.lua"
measure nginx "$CLIENTS" "http://127.0.0.1:$NGINX_PORT/answer.json"
awk -v s="$(cat "$WORK/rate-server-$CLIENTS")" -v n="$(cat "$WORK/rate-nginx-$CLIENTS")" \
  'BEGIN { printf "server / nginx with the same clients: %.3f\n", s / n }'
