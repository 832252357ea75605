#!/usr/bin/env bash
# The Windows client end to end under Wine, with the reference server of this machine's build:
# builds the program and its setup (tools/windows/client.sh) and an older version of both; the
# setup installed silently into a fresh Wine prefix, the end-to-end test's hook logs in as
# AHMET, searches, adds parts and sends the order, which the server's database then holds
# (tests/app/e2e/end_to_end.sh with the Windows runner; pictures of four windows go to
# build/windows/pictures); then the older version, installed the same way, is updated through
# its own update window (tests/app/e2e/windows_update.sh).
#
#   tools/windows/check-client.sh SERVER
#
# Without the Windows libraries built (tools/windows/dependencies.sh) it says how to build them
# and succeeds: ZORVAT_WINDOWS_QT=build builds them first.
set -euo pipefail
server=$(realpath "$1")
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build/windows"
older="$build/older"

# The older version is built first in the same folder and its two files put aside: only the
# files that read the version number are compiled again for the current one.
version=$(sed -n 's/^set(ZORVAT_PROGRAM_SURUMU "\([0-9]*\)".*/\1/p' "$root/cmake/BuildConstants.cmake")
if [ -z "$version" ]; then
  echo "check-client: the program's version number is not found in cmake/BuildConstants.cmake" >&2
  exit 1
fi
started=$SECONDS
status=0
"$root/tools/windows/client.sh" --version "$((version - 1))" "$build" || status=$?
if [ "$status" -eq 77 ]; then exit 0; fi
if [ "$status" -ne 0 ]; then exit "$status"; fi
rm -rf "$older" && mkdir -p "$older"
cp "$build/ZorvatOtoSetup.exe" "$build/app/zorvatoto_end_to_end.exe" "$older/"
"$root/tools/windows/client.sh" "$build"
echo "check-client: the Windows client and its setups are built ($((SECONDS - started)) s)"

started=$SECONDS
rm -rf "$build/pictures"
"$root/tests/app/e2e/end_to_end.sh" "$server" "$root/tests/app/e2e/windows_client.sh" "$build/ZorvatOtoSetup.exe" \
  "$build/app/zorvatoto_end_to_end.exe" "$build/zorvat_computer_id.exe" "$build/pictures"
"$root/tests/app/e2e/windows_update.sh" "$server" "$older/ZorvatOtoSetup.exe" "$older/zorvatoto_end_to_end.exe" \
  "$build/zorvat_computer_id.exe" "$build/ZorvatOtoSetup.exe" "$version"
echo "check-client: the Windows client passes under Wine ($((SECONDS - started)) s)"
