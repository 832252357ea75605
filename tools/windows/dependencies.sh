#!/usr/bin/env bash
# Builds what the Windows client links, for x86_64-w64-mingw32, from Debian's source packages:
# Qt's base (Core, Gui, Widgets, Network), OpenSSL (the TLS of the HTTP client), simdjson,
# freexl (the order pad's .xls files), and takes cpp-httplib's header. Each goes into a folder
# of its own in a cache outside the checkout, named after its source version, the compiler's
# version and a digest of the options it was built with, and is reused while that name
# matches. Prints the prefixes, separated by colons, on the last line of standard output.
#
#   tools/windows/dependencies.sh            build what is missing, then print the prefixes
#   tools/windows/dependencies.sh --check    print the prefixes if all are built, else fail
#
# The cache is $ZORVAT_WINDOWS_CACHE, by default ~/.cache/zorvat-windows. The sources come
# from the archive this machine's apt already uses, through a source list of its own, so the
# machine's apt configuration stays as it is. Qt's base takes about an hour on 2 cores.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cache="${ZORVAT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zorvat-windows}"
triplet=x86_64-w64-mingw32
cc="$triplet-gcc-posix"
cxx="$triplet-g++-posix"
jobs="${ZORVAT_WINDOWS_JOBS:-2}"
check_only=0
[ "${1:-}" = "--check" ] && check_only=1

compiler_version=$("$cxx" -dumpfullversion 2>/dev/null || "$cxx" -dumpversion)
digest() { printf '%s' "$*" | sha256sum | cut -c1-12; }

# The version Debian's archive has of a source package, e.g. "6.4.2+dfsg-10".
apt_source_options() {
  echo -o "Dir::Etc::SourceList=$cache/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null \
    -o "Dir::State::Lists=$cache/apt/lists" -o "Dir::Cache=$cache/apt/cache"
}
prepare_apt() {
  [ -f "$cache/apt/ready" ] && return
  mkdir -p "$cache/apt/lists/partial" "$cache/apt/cache"
  # deb-src lines for every archive and suite this machine installs from.
  {
    awk '/^URIs:/ {uri=$2} /^Suites:/ {for (i = 2; i <= NF; i++) suites[i] = $i; n = NF}
         /^Components:/ {for (i = 2; i <= n; i++) print "deb-src " uri " " suites[i] " " $2}' \
      /etc/apt/sources.list.d/*.sources 2>/dev/null || true
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true
  } | sort -u > "$cache/apt/sources.list"
  apt-get $(apt_source_options) update >/dev/null
  touch "$cache/apt/ready"
}
source_version() {
  apt-cache $(apt_source_options) showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1
}
# Unpacks the upstream source of a package into $2/src (Debian's own patches are for Linux
# and are not applied, so the upstream tarball alone is fetched).
unpack_source() {
  local package=$1 folder=$2
  rm -rf "$folder/download" "$folder/src"
  mkdir -p "$folder/download" "$folder/src"
  (cd "$folder/download" && apt-get $(apt_source_options) source --tar-only "$package" >/dev/null 2>&1)
  tar -xf "$folder"/download/*.orig.tar.* -C "$folder/src" --strip-components=1
}

# Each package: name, options, and a build function that installs into $prefix.
declare -A prefixes
stage() {
  local package=$1 options=$2 build=$3 version prefix
  prepare_apt
  version=$(source_version "$package")
  prefix="$cache/$package-$version-gcc$compiler_version-$(digest "$options $(declare -f "$build")")"
  prefixes[$package]=$prefix
  [ -f "$prefix/.complete" ] && return
  if [ "$check_only" -eq 1 ]; then
    echo "dependencies: $package for Windows is not built yet ($prefix)" >&2
    return 1
  fi
  echo "dependencies: building $package $version for Windows into $prefix" >&2
  # A build cut off (a machine shut down in Qt's hour) goes on where it stopped: the work
  # folder says for which prefix its sources were unpacked, and what was compiled stays.
  local work="$cache/work/$package"
  if [ "$(cat "$work/.prefix" 2>/dev/null)" != "$prefix" ]; then
    unpack_source "$package" "$work"
    echo "$prefix" > "$work/.prefix"
  fi
  rm -rf "$prefix"
  (cd "$work/src" && "$build" "$prefix" "$options")
  touch "$prefix/.complete"
  rm -rf "$work"
}

# cpp-httplib is one header; on Windows it is used as such, with OpenSSL and zlib.
build_httplib() {
  local prefix=$1
  mkdir -p "$prefix/include" "$prefix/lib/pkgconfig"
  cp httplib.h "$prefix/include/"
  cat > "$prefix/lib/pkgconfig/cpp-httplib.pc" <<PC
Name: cpp-httplib
Description: the HTTP client, header-only, with TLS and compression
Version: $(sed -n 's/^#define CPPHTTPLIB_VERSION "\(.*\)"/\1/p' httplib.h)
Cflags: -I$prefix/include -DCPPHTTPLIB_OPENSSL_SUPPORT -DCPPHTTPLIB_ZLIB_SUPPORT
Libs: -l:libz.a -lws2_32 -lcrypt32
PC
}

build_simdjson() {
  local prefix=$1
  cmake -S . -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DSIMDJSON_DEVELOPER_MODE=OFF >&2
  cmake --build build --parallel "$jobs" >&2
  cmake --install build >&2
}

# freexl is one C file; built here with the code page conversions of tools/windows/iconv
# instead of a Windows build of libiconv.
build_freexl() {
  local prefix=$1 version
  version=$(sed -n 's/^#define VERSION "\(.*\)"/\1/p' config-msvc.h)
  mkdir -p "$prefix/include" "$prefix/lib/pkgconfig"
  cp config-msvc.h config.h
  "$cc" -O2 -std=gnu11 -I"$here/iconv" -Iheaders -I. -c src/freexl.c -o freexl.o >&2
  "$cc" -O2 -std=c11 -I"$here/iconv" -c "$here/iconv/iconv.c" -o iconv.o >&2
  "$triplet-ar" rcs "$prefix/lib/libfreexl.a" freexl.o iconv.o
  cp headers/freexl.h "$prefix/include/"
  cat > "$prefix/lib/pkgconfig/freexl.pc" <<PC
Name: freexl
Description: reads .xls files; text conversions through the Windows code pages
Version: $version
Cflags: -I$prefix/include
Libs: -L$prefix/lib -lfreexl
PC
}

# OpenSSL's libraries alone, static, so the program carries its TLS inside.
build_openssl() {
  local prefix=$1 options=$2
  # shellcheck disable=SC2086  # the options are words
  CC="$cc" AR="$triplet-ar" RANLIB="$triplet-ranlib" RC="$triplet-windres" \
    ./Configure mingw64 --prefix="$prefix" --libdir=lib $options >&2
  make -j"$jobs" build_libs >&2
  make install_dev >&2
}

qt_options="-release -shared -nomake examples -nomake tests -no-dbus -no-feature-sql
  -no-feature-testlib -no-feature-printsupport -no-feature-tabletevent -no-feature-vulkan
  -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -schannel -no-openssl"
build_qt() {
  local prefix=$1 options=$2
  # shellcheck disable=SC2086  # the options are words
  ./configure -prefix "$prefix" -xplatform win32-g++ -qt-host-path /usr $options -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/toolchain.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
  cmake --build . --parallel "$jobs" >&2
  cmake --install . >&2
}

# One builder at a time: a second call waits for the first.
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
stage cpp-httplib "" build_httplib
stage simdjson "" build_simdjson
stage freexl "" build_freexl
stage openssl "no-shared no-tests no-legacy no-engine no-module" build_openssl
stage qt6-base "$qt_options" build_qt
# The toolkit's own texts (its dialogs' buttons, context menus) in Turkish, from this
# machine's Qt: a translation file is the same on every system.
install -D -m644 /usr/share/qt6/translations/qtbase_tr.qm "${prefixes[qt6-base]}/translations/qtbase_tr.qm"
(IFS=:; echo "${prefixes[*]}")
