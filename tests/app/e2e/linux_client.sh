# The end-to-end test's runner for the client's test build on this machine: under Xvfb, with a
# home folder of its own in the test's folder ($work). Sourced by end_to_end.sh.
#
#   client_start_up ID_TOOL CLIENT

client_start_up() {
  id_tool=$1
  client=$2
  mkdir -p "$work/home"
}

client_computer_id() { "$id_tool"; }

# client_run OUTPUT ERRORS: the hook plays the user; its exit code is the run's.
client_run() {
  env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    timeout 150 xvfb-run -a -s "-screen 0 1600x900x24" "$client" >"$1" 2>"$2"
}

client_settings_file() { echo "$work/home/.config/zorvatoto/ayar.ini"; }

client_stop() { :; }
