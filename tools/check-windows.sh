#!/usr/bin/env bash
# Cross-compiles the Windows-only code of platform/ (machine identity through WMI, NetBIOS and
# Windows Sockets; known folders; the ANSI settings file; the setup's start through the shell
# and its Authenticode check) with MinGW-w64 into the Windows test program
# (tests/windows/), and runs it under Wine in a fresh prefix of its own with a Turkish locale,
# so that the ANSI code page is Windows-1254. Exits non-zero when anything fails to build or
# any check fails.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
compiler="${MINGW_CXX:-x86_64-w64-mingw32-g++-posix}"
if ! command -v "$compiler" >/dev/null; then
  echo "check-windows: $compiler not found (package g++-mingw-w64-x86-64-posix)" >&2
  exit 1
fi

# shellcheck source=tools/windows/wine.sh
source "$root/tools/windows/wine.sh"
if ! find_wine_program wine64 >/dev/null; then
  echo "check-windows: Wine not found (package wine64)" >&2
  exit 1
fi

work=$(mktemp -d)
export LC_ALL=tr_TR.UTF-8
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
  wine_prefix_stop
  rm -rf "$work"
}
trap cleanup EXIT

# The build constants with their default values, as CMake's configure_file would write them.
mkdir -p "$work/generated"
constants=$(sed -n 's/^set(\(ZORVAT_[A-Z0-9_]*\) "\([^"]*\)" CACHE.*/\1=\2/p' "$root/cmake/BuildConstants.cmake")
cp "$root/cmake/zorvat_config.h.in" "$work/generated/zorvat_config.h"
while IFS='=' read -r name value; do
  sed -i "s|@${name}@|${value}|g" "$work/generated/zorvat_config.h"
done <<< "$constants"
if grep -q '@[A-Z0-9_]*@' "$work/generated/zorvat_config.h"; then
  echo "check-windows: a build constant without a value:" >&2
  grep -o '@[A-Z0-9_]*@' "$work/generated/zorvat_config.h" >&2
  exit 1
fi

compile=("$compiler" -std=c++20 -Wall -Wextra -Wpedantic -Werror -I"$root" -I"$work/generated")
if command -v ccache >/dev/null; then compile=(ccache "${compile[@]}"); fi

# Compiles one source into $work/objects, named after its folder and file.
compile_object() {
  local relative=${1#"$root"/}
  "${compile[@]}" -c "$1" -o "$work/objects/${relative//\//_}.o"
}

# Two compilers at a time at most: the machine may be building something else.
mkdir -p "$work/objects"
running=0
for source in "$root"/platform/{machine_identity,machine_identity_windows,settings_file,folders}.cpp \
  "$root"/platform/{setup_launch,setup_launch_windows}.cpp "$root"/base/clock.cpp "$root"/tests/windows/*.cpp; do
  if [ "$running" -eq 2 ]; then wait -n; running=1; fi
  compile_object "$source" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do wait -n; running=$((running - 1)); done

link=("$compiler" -static)
"${link[@]}" $(ls "$work"/objects/*.o | grep -v argument_recorder) -o "$work/windows_checks.exe" \
  -lole32 -loleaut32 -lnetapi32 -lws2_32 -liphlpapi -lshell32 -luuid -lwintrust -lcrypt32
# A stand-in for the downloaded setup, without a console window of its own.
"${link[@]}" -mwindows "$work/objects/tests_windows_argument_recorder.cpp.o" -o "$work/argument_recorder.exe"
echo "check-windows: the Windows build compiles and links"

# The stand-in signed with a test certificate that bears the signer's name the checks require.
for tool in openssl osslsigncode; do
  if ! command -v "$tool" >/dev/null; then echo "check-windows: $tool not found (package $tool)" >&2; exit 1; fi
done
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -utf8 -subj "/CN=Zorvat Oto Yedek Parça" \
  -addext "extendedKeyUsage=codeSigning" -keyout "$work/signer.key" -out "$work/signer.pem" 2>/dev/null
osslsigncode sign -certs "$work/signer.pem" -key "$work/signer.key" -h sha256 \
  -in "$work/argument_recorder.exe" -out "$work/signed_setup.exe" >/dev/null

started=$SECONDS
wine_prefix_new "$work/prefix"
status=0
timeout 300 "$WINE" "$work/windows_checks.exe" || status=1
# A second machine: the disk question's WMI provider switched off, so that the computer ID
# falls back to the adapter address, and an English locale, whose code page 1252 lacks the
# Turkish letters.
LC_ALL=C.UTF-8 WINEDLLOVERRIDES="$WINEDLLOVERRIDES;wbemprox=d" \
  timeout 120 "$WINE" "$work/windows_checks.exe" --western-without-wmi || status=1
"$WINESERVER" -w
if [ "$status" -ne 0 ]; then
  echo "check-windows: a check failed under Wine" >&2
  exit 1
fi
echo "check-windows: the Windows checks pass under Wine ($((SECONDS - started)) s)"
