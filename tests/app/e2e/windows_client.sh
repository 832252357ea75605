# The end-to-end test's runner for the Windows client under Wine: ZorvatOtoSetup.exe installed
# with "/silent" into a fresh prefix in the test's folder ($work) with a Turkish locale (the
# ANSI code page 1254), the client's test build put beside the installed program, and run
# under Xvfb on a screen of 1366 × 768. Sourced by end_to_end.sh.
#
#   client_start_up SETUP HOOK ID_TOOL [PICTURES_FOLDER]
#
# The hook saves its pictures of the windows into PICTURES_FOLDER when one is given.

# shellcheck source=tools/windows/wine.sh
source "$root/tools/windows/wine.sh"

client_start_up() {
  local setup=$1
  hook=$2
  id_tool=$3
  pictures=${4:-}
  export LC_ALL=tr_TR.UTF-8
  unset DISPLAY WAYLAND_DISPLAY
  wine_prefix_new "$work/prefix"
  timeout 180 "$WINE" "$setup" /silent
  "$WINESERVER" -w
  installed=$(find "$WINEPREFIX/drive_c/users" -path "*/Programs/Zorvat Oto B2B/zorvatoto.exe" -printf "%h\n" | head -1)
  if [ -z "$installed" ]; then
    echo "the setup installed no program"
    exit 1
  fi
  for part in Qt6Core.dll Qt6Widgets.dll plugins/platforms/qwindows.dll translations/qtbase_tr.qm Kaldir.exe; do
    if [ ! -f "$installed/$part" ]; then
      echo "the setup did not install $part"
      exit 1
    fi
  done
  if ! find "$WINEPREFIX/drive_c/users" -path "*/Start Menu/Programs/Zorvat Oto B2B/Zorvat Oto B2B.lnk" | grep -q .; then
    echo "the setup made no Start-menu entry"
    exit 1
  fi
  cp "$hook" "$installed/"
}

client_computer_id() { "$WINE" "$id_tool" | tr -d '\r'; }

# client_run OUTPUT ERRORS: the hook plays the user; its exit code is the run's. The display
# stays until every process of the prefix has ended (a setup the program started, too). The
# program's lines end in CR LF on Windows.
client_run() {
  local status=0
  if [ -n "$pictures" ]; then mkdir -p "$pictures"; fi
  (cd "$installed" && ZORVAT_E2E_SHOTS="${pictures:+Z:$pictures}" timeout 300 \
    xvfb-run -a -s "-screen 0 1366x768x24" sh -c '"$1" "$2"; status=$?; "$3" -w; exit $status' run \
    "$WINE" "$installed/$(basename "$hook")" "$WINESERVER") >"$1.crlf" 2>"$2" || status=$?
  tr -d '\r' <"$1.crlf" >"$1"
  return "$status"
}

client_settings_file() { find "$WINEPREFIX/drive_c/users" -path "*/AppData/Roaming/zorvatoto/ayar.ini" | head -1; }

client_stop() { wine_prefix_stop; }
