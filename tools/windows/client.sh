#!/usr/bin/env bash
# Builds the client for Windows and its setup, ZorvatOtoSetup.exe, with the libraries of
# tools/windows/dependencies.sh: the program, its test build with the end-to-end hook and the
# computer-ID tool, the program's folder staged by `cmake --install`, and the setup packed by
# NSIS from that folder.
#
#   tools/windows/client.sh [--version N] [BUILD_FOLDER]
#
# BUILD_FOLDER is build/windows by default; --version builds another version number than
# the program's own (the update test's older program), and without it the build is the
# program's own version again. When the libraries are not built yet,
# ZORVAT_WINDOWS_QT=build builds them first (about an hour); otherwise the script says how
# and ends with exit code 77.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
version_option=(-UZORVAT_PROGRAM_SURUMU)
if [ "${1:-}" = "--version" ]; then
  version_option=(-DZORVAT_PROGRAM_SURUMU="$2")
  shift 2
fi
build="${1:-$root/build/windows}"

if ! prefixes=$("$root/tools/windows/dependencies.sh" --check 2>/dev/null | tail -1); then
  if [ "${ZORVAT_WINDOWS_QT:-}" != "build" ]; then
    echo "windows: Qt for Windows is not built yet; ZORVAT_WINDOWS_QT=build tools/test.sh builds it (about an hour, once)"
    exit 77
  fi
  prefixes=$("$root/tools/windows/dependencies.sh" | tail -1)
fi
export ZORVAT_WINDOWS_PREFIXES="$prefixes"

cmake --preset windows -S "$root" -B "$build" "${version_option[@]}" >/dev/null
cmake --build "$build" --target zorvatoto zorvatoto_end_to_end zorvat_computer_id
rm -rf "$build/stage"
cmake --install "$build" --prefix "$build/stage" >/dev/null
version=$(sed -n 's/^ZORVAT_PROGRAM_SURUMU:STRING=//p' "$build/CMakeCache.txt")
makensis -V2 -DSTAGE="$build/stage" -DVERSION="$version" -DOUTPUT="$build/ZorvatOtoSetup.exe" \
  "$root/tools/windows/setup.nsi"
echo "windows: $build/ZorvatOtoSetup.exe (version $version)"
