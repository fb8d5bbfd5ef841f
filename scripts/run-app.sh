#!/usr/bin/env bash
# Starts Tarnwick from a build folder. When no server address is configured
# (TARNWICK_SERVER_URL, or Server/baseURL in the "server" settings file), the
# local stand-in processing server runs beside it and the program uses that.
set -euo pipefail
build_dir=${1:-build}

config="${XDG_CONFIG_HOME:-$HOME/.config}/Tarnwick/server.conf"
server_pid=""
if [ -z "${TARNWICK_SERVER_URL:-}" ] && ! grep -qs '^baseURL=' "$config"; then
  ports=$(mktemp)
  "$build_dir/tools/processing-server/tarnwick-processing-server" --port 0 >"$ports" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true; rm -f "$ports"' EXIT
  for _ in $(seq 50); do [ -s "$ports" ] && break; sleep 0.1; done
  export TARNWICK_SERVER_URL="http://127.0.0.1:$(head -n 1 "$ports")"
fi

"$build_dir/app/tarnwick"
