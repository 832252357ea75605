# Shell functions for running Windows programs under Debian's wine64, shared by
# tools/check-windows.sh and the Windows client's tests. Source it; it sets no options.

# Debian's wine64 package puts its loader and server under /usr/lib/wine; the "wine" package
# adds the commands to the PATH.
find_wine_program() {
  local name
  for name in "$@"; do
    if command -v "$name" >/dev/null; then command -v "$name"; return; fi
    if [ -x "/usr/lib/wine/$name" ]; then echo "/usr/lib/wine/$name"; return; fi
  done
  return 1
}

# wine_prefix_new FOLDER
# Sets WINE and WINESERVER and makes a fresh prefix in FOLDER (exported as WINEPREFIX), quiet
# and without Mono or Gecko, which no program here needs and which make a prefix slow.
wine_prefix_new() {
  if ! WINE=$(find_wine_program wine64) || ! WINESERVER=$(find_wine_program wineserver64 wineserver); then
    echo "Wine not found (package wine64)" >&2
    return 1
  fi
  export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=d;mshtml=d"
  "$WINE" wineboot --init >/dev/null 2>&1
  "$WINESERVER" -w
}

# Ends every process of the prefix, if one was made.
wine_prefix_stop() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] && [ -n "${WINESERVER:-}" ]; then
    "$WINESERVER" -k 2>/dev/null || true
  fi
}

# wine_file_version FILE
# The file version of a Windows program's version resource, "3.0.0.0".
wine_file_version() {
  python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
# VS_FIXEDFILEINFO: its signature, its structure version, then the file version's two halves.
at = data.find(struct.pack("<I", 0xFEEF04BD))
if at < 0:
    sys.exit("no version resource")
high, low = struct.unpack_from("<II", data, at + 8)
print(f"{high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}")
PY
}
