#!/usr/bin/env bash
# Starts Tarnwick from a build folder. When no server address is configured
# (TARNWICK_SERVER_URL, or Server/baseURL in the "server" settings file), no
# hosted-services address (TARNWICK_HOSTED_SERVICES_URL, or
# HostedServices/baseURL in tarnwick.conf), or no realtime-database address
# (TARNWICK_REALTIME_DATABASE_URL, or HostedServices/realtimeDatabaseURL), the
# local stand-in processing server runs beside it and the program uses it for
# what is missing.
set -euo pipefail
build_dir=${1:-build}

config_dir="${XDG_CONFIG_HOME:-$HOME/.config}/Tarnwick"
# Whether an INI file sets the key (e.g. baseURL) in the given group.
has_setting() {
  [ -f "$3" ] && awk -v group="[$1]" -v key="$2=" '
    /^\[/ { inside = ($0 == group) }
    inside && index($0, key) == 1 && length($0) > length(key) { found = 1 }
    END { exit !found }' "$3"
}
need_server=""
need_hosted=""
need_database=""
if [ -z "${TARNWICK_SERVER_URL:-}" ] && ! grep -qs '^baseURL=' "$config_dir/server.ini"; then
  need_server=1
fi
if [ -z "${TARNWICK_HOSTED_SERVICES_URL:-}" ] &&
  ! has_setting HostedServices baseURL "$config_dir/tarnwick.conf"; then
  need_hosted=1
fi
if [ -z "${TARNWICK_REALTIME_DATABASE_URL:-}" ] &&
  ! has_setting HostedServices realtimeDatabaseURL "$config_dir/tarnwick.conf"; then
  need_database=1
fi
server_pid=""
if [ -n "$need_server$need_hosted$need_database" ]; then
  ports=$(mktemp)
  "$build_dir/tools/processing-server/tarnwick-processing-server" --port 0 >"$ports" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true; rm -f "$ports"' EXIT
  for _ in $(seq 50); do [ -s "$ports" ] && break; sleep 0.1; done
  stand_in="http://127.0.0.1:$(head -n 1 "$ports")"
  if [ -n "$need_server" ]; then export TARNWICK_SERVER_URL="$stand_in"; fi
  if [ -n "$need_hosted" ]; then export TARNWICK_HOSTED_SERVICES_URL="$stand_in"; fi
  if [ -n "$need_database" ]; then export TARNWICK_REALTIME_DATABASE_URL="$stand_in/rtdb"; fi
fi

"$build_dir/app/tarnwick"
