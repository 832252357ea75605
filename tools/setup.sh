#!/usr/bin/env bash
# Installs every Debian package that building and testing the project needs. Safe to run
# again: when everything is there it installs nothing. Runs as root or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build ccache pkg-config g++
  libgtest-dev libgmock-dev libbenchmark-dev
  libsimdjson-dev libcpp-httplib-dev libboost1.81-dev libssl-dev libsqlite3-dev libhpdf-dev fonts-dejavu-core
  poppler-utils sqlite3 python3
  g++-mingw-w64-x86-64-posix wine64 openssl osslsigncode
  gcc-mingw-w64-x86-64-posix libz-mingw-w64-dev make perl nsis
  clang libclang-rt-14-dev
  qt6-base-dev libfreexl-dev fonts-liberation2
  qt6-webengine-dev qt6-translations-l10n xvfb xauth locales
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
# The demonstration runs with the Turkish locale, so it shows the separators a Turkish user sees.
has_turkish_locale() { locale -a 2>/dev/null | grep -qi '^tr_TR\.utf-\?8$'; }

if [ ${#missing[@]} -eq 0 ] && has_turkish_locale; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "setup: missing and there is neither root nor sudo: ${missing[*]:-} tr_TR.UTF-8" >&2
  exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
if ! has_turkish_locale; then
  echo "setup: generating the tr_TR.UTF-8 locale"
  "${as_root[@]}" localedef -i tr_TR -c -f UTF-8 tr_TR.UTF-8
fi
