# Shell functions shared by tools/run.sh and the end-to-end test: the demonstration database
# and the reference server in the background. Source it; it sets no options of its own.

# demo_database_create SERVER DATABASE COMPUTER_ID USER [STOCK_COUNT]
# Fills the database with fresh demonstration data and registers the computer for the user.
demo_database_create() {
  "$1" --database "$2" --seed-demo "${5:-3000}" >/dev/null
  "$1" --database "$2" --register "$3" "$4" >/dev/null
}

# demo_server_start SERVER DATABASE PORT WEB_PORT LOG [SERVER OPTION...]
# Starts the server in the background (its process in SERVER_PID) and returns once it listens;
# 1 when it ended first (a port in use) or did not listen in time.
demo_server_start() {
  "$1" --database "$2" --port "$3" --web-port "$4" "${@:6}" >"$5" 2>&1 &
  SERVER_PID=$!
  local attempt
  for attempt in $(seq 1 200); do
    if grep -q "dinleniyor" "$5"; then
      return 0
    fi
    if ! kill -0 "$SERVER_PID" 2>/dev/null; then
      wait "$SERVER_PID" 2>/dev/null || true
      SERVER_PID=
      return 1
    fi
    sleep 0.05
  done
  demo_server_stop
  return 1
}

# demo_server_start_on_free_ports SERVER DATABASE LOG [SERVER OPTION...]
# Starts the server on two free neighbouring ports of its own (the application port in
# SERVER_PORT, the web port the next one), so that a demonstration on 9090 and 8080 stays
# undisturbed; 1 with the log printed when no attempt started.
demo_server_start_on_free_ports() {
  local attempt candidate
  for attempt in $(seq 1 20); do
    candidate=$((20000 + RANDOM % 20000))
    if demo_server_start "$1" "$2" "$candidate" "$((candidate + 1))" "$3" "${@:4}"; then
      SERVER_PORT=$candidate
      return 0
    fi
  done
  echo "the reference server did not start:"
  cat "$3"
  return 1
}

# Stops the server that demo_server_start started, if it still runs.
demo_server_stop() {
  if [ -n "${SERVER_PID:-}" ]; then
    kill "$SERVER_PID" 2>/dev/null || true
    wait "$SERVER_PID" 2>/dev/null || true
    SERVER_PID=
  fi
}
