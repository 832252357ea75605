#!/usr/bin/env bash
# Compiles and links the Windows-only code of platform/ (machine identity through WMI,
# NetBIOS and Windows Sockets; known folders; the ANSI settings file; the setup's start through
# the shell and its Authenticode check) with the MinGW-w64 cross
# compiler, together with a small probe program. Exits non-zero when anything fails.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
compiler="${MINGW_CXX:-x86_64-w64-mingw32-g++-posix}"
if ! command -v "$compiler" >/dev/null; then
  echo "check-windows-build: $compiler not found (package g++-mingw-w64-x86-64-posix)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The build constants with their default values, as CMake's configure_file would write them.
mkdir -p "$work/generated"
constants=$(sed -n 's/^set(\(ZORVAT_[A-Z0-9_]*\) "\([^"]*\)" CACHE.*/\1=\2/p' "$root/cmake/BuildConstants.cmake")
cp "$root/cmake/zorvat_config.h.in" "$work/generated/zorvat_config.h"
while IFS='=' read -r name value; do
  sed -i "s|@${name}@|${value}|g" "$work/generated/zorvat_config.h"
done <<< "$constants"
if grep -q '@[A-Z0-9_]*@' "$work/generated/zorvat_config.h"; then
  echo "check-windows-build: a build constant without a value:" >&2
  grep -o '@[A-Z0-9_]*@' "$work/generated/zorvat_config.h" >&2
  exit 1
fi

cat > "$work/probe.cpp" <<'CPP'
// Calls every function of the Windows build once, so that all of them must link.
#include <cstdio>

#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/machine_identity.h"
#include "platform/settings_file.h"
#include "platform/setup_launch.h"

int main() {
  std::printf("%s %s %s %s\n", zorvat::BilgisayarAdiAl().c_str(), zorvat::WindowsKullaniciAl().c_str(),
              zorvat::IcIpAl().c_str(), zorvat::BilgisayarIdAl().c_str());
  const auto ayar = zorvat::ReadSettingsFile();
  if (ayar) zorvat::WriteSettingsFile(*ayar);
  std::printf("%s %s %f\n", zorvat::BelgelerKlasoru().string().c_str(),
              zorvat::ChromeYoluBul().string().c_str(), zorvat::LocalNow());
  const auto signature = zorvat::ReadCodeSignature(zorvat::BelgelerKlasoru() / "yok.exe");
  std::printf("%d %s %s %d\n", signature.trusted, signature.signer.c_str(), signature.problem.c_str(),
              zorvat::ShellOpen(zorvat::BelgelerKlasoru() / "yok.exe", "/silent"));
}
CPP

sources=(
  "$root/platform/machine_identity.cpp"
  "$root/platform/machine_identity_windows.cpp"
  "$root/platform/settings_file.cpp"
  "$root/platform/folders.cpp"
  "$root/platform/clock.cpp"
  "$root/platform/setup_launch.cpp"
  "$root/platform/setup_launch_windows.cpp"
  "$work/probe.cpp"
)
"$compiler" -std=c++20 -Wall -Wextra -Wpedantic -Werror \
  -I"$root" -I"$work/generated" \
  "${sources[@]}" \
  -static -o "$work/probe.exe" \
  -lole32 -loleaut32 -lnetapi32 -lws2_32 -lshell32 -luuid -lwintrust -lcrypt32

echo "check-windows-build: the Windows build compiles and links"
