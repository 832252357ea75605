#!/usr/bin/env bash
# The Windows client's update through its own update window, under Wine: the setup of an
# older version installed silently; the reference server offers the newer version number and
# serves the newer setup at /exe/ZorvatOtoSetup.exe. The older program's login sees the newer
# number; its update window downloads the setup, starts it with "/silent" and closes the
# program. Once the setup has ended, the installed program is the newer version, as its
# version resource says.
#
#   windows_update.sh SERVER OLD_SETUP OLD_CLIENT ID_TOOL NEW_SETUP NEW_VERSION
#
# OLD_CLIENT is the older version's test build, whose hook logs in as AHMET.
set -euo pipefail
server=$1
old_setup=$2
old_client=$3
id_tool=$4
new_setup=$5
new_version=$6
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
# shellcheck source=tools/demo_server.sh
source "$root/tools/demo_server.sh"
# shellcheck source=tests/app/e2e/windows_client.sh
source "$root/tests/app/e2e/windows_client.sh"

work=$(mktemp -d)
trap 'demo_server_stop; client_stop; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM

client_start_up "$old_setup" "$old_client" "$id_tool"
old_version=$(wine_file_version "$installed/zorvatoto.exe")
if [ "$old_version" = "$new_version.0.0.0" ]; then
  echo "the older setup installs version $old_version, the version it should be updated to"
  exit 1
fi

demo_database_create "$server" "$work/demo.db" "$(client_computer_id)" AHMET 300
"$server" --database "$work/demo.db" --client-version "$new_version" >/dev/null
demo_server_start_on_free_ports "$server" "$work/demo.db" "$work/server.log" --setup-program "$new_setup"
export ZORVAT_E2E_SERVER_PORT="$SERVER_PORT" ZORVAT_E2E_WEB_PORT="$((SERVER_PORT + 1))" ZORVAT_E2E_USER=AHMET \
  ZORVAT_E2E_PASSWORD=1234

status=0
client_run "$work/output.txt" "$work/errors.txt" || status=$?
# The setup the program started outlives it; every process of the prefix ends first.
timeout 180 "$WINESERVER" -w
if [ "$status" -ne 0 ]; then
  echo "the older program ended with exit code $status:"
  cat "$work/output.txt" "$work/errors.txt"
  exit 1
fi
if ! grep -qxF "giriş penceresi: Giriş" "$work/output.txt"; then
  echo "the older program did not reach its login window:"
  cat "$work/output.txt" "$work/errors.txt"
  exit 1
fi
updated_version=$(wine_file_version "$installed/zorvatoto.exe")
if [ "$updated_version" != "$new_version.0.0.0" ]; then
  echo "after the update the installed program is version $updated_version, not $new_version; the older program:"
  cat "$work/output.txt" "$work/errors.txt"
  exit 1
fi
echo "windows update: passed ($old_version to $updated_version)"
