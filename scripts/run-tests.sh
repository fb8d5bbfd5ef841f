#!/usr/bin/env bash
# Runs every test under ctest in a private session: its own runtime folder,
# a PulseAudio server with a null sink, and a D-Bus session with an unlocked
# gnome-keyring for the Secret Service. Extra arguments go to ctest.
set -euo pipefail
build_dir=${1:-build}
shift || true

rm -f "$build_dir/test-sound-server.pid"
work=$(mktemp -d /tmp/tarnwick-ctest-XXXXXX)
chmod 700 "$work"
pulse_pid=""
cleanup() {
  if [ -n "$pulse_pid" ]; then kill "$pulse_pid" 2>/dev/null || true; wait "$pulse_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
export HOME="$work/home"
mkdir -p "$HOME"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$(pwd)/tests/support/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

if command -v pulseaudio >/dev/null 2>&1; then
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=true \
    -L "module-null-sink sink_name=test_null" -L module-native-protocol-unix \
    >"$work/pulse.log" 2>&1 &
  pulse_pid=$!
  # The CI checks that this daemon is gone once the tests have ended.
  echo "$pulse_pid" >"$build_dir/test-sound-server.pid"
  for _ in $(seq 50); do
    [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break
    sleep 0.1
  done
  if [ -S "$XDG_RUNTIME_DIR/pulse/native" ]; then
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
  fi
fi

jobs=$(nproc)
status=0
dbus-run-session -- bash -c '
  echo -n tarnwick-tests | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 || true
  # The keyring tests need the Secret Service on the bus before they start.
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
      grep -q "boolean true" && break
    sleep 0.1
  done
  ctest --test-dir "$0" --output-on-failure -j "$1" "${@:2}"
' "$build_dir" "$jobs" "$@" || status=$?
exit "$status"
