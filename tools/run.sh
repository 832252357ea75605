#!/usr/bin/env bash
# Runs the product on this machine with the reference server and its demonstration data:
# installs what is missing (tools/setup.sh), builds the release preset, creates the
# demonstration database, registers this computer for a demonstration user, starts the
# reference server in the background (stopped again when the client ends) and starts the
# client. Log in with the user's name and the password 1234.
#
#   tools/run.sh           this computer logs in as the customer AHMET
#   tools/run.sh MURAT     ... as the sales representative MURAT (OZAN: with price rights)
#   KEEP_LOCALE=1 tools/run.sh   with this machine's locale instead of the Turkish one
#
# On a machine without a display, start it under Xvfb: xvfb-run -a tools/run.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

user="${1:-AHMET}"
tools/setup.sh
cmake --preset release
cmake --build --preset release --target zorvatoto zorvatoto-server zorvat_computer_id

build=build/release
server="$build/server/zorvatoto-server"
database="$build/demo.db"
computer_id=$("$build/zorvat_computer_id")
# shellcheck source=tools/demo_server.sh
source tools/demo_server.sh
demo_database_create "$server" "$database" "$computer_id" "$user"
trap demo_server_stop EXIT
trap 'exit 130' INT TERM
if ! demo_server_start "$server" "$database" 9090 8080 "$build/demo-server.log"; then
  echo "run: the reference server did not start (are ports 9090 and 8080 free?):" >&2
  cat "$build/demo-server.log" >&2
  exit 1
fi
echo "run: this computer ($computer_id) logs in as $user, password 1234"
# A Turkish user's separators (1.751,19) unless KEEP_LOCALE=1 keeps the machine's own.
if [ "${KEEP_LOCALE:-0}" != 1 ] && locale -a 2>/dev/null | grep -qi '^tr_TR\.utf-\?8$'; then
  export LC_ALL=tr_TR.UTF-8
fi
"$build/app/zorvatoto"
