#!/usr/bin/env bash
# Runs the benchmarks under bench/ (all, or the one named), each printing
# `name = value` lines. Same private session as the tests.
set -euo pipefail
build_dir=${1:-build}
only=${2:-}

work=$(mktemp -d /tmp/tarnwick-bench-XXXXXX)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# Windows are drawn as on a desktop: a private Xvfb display, where there is
# one; else offscreen (the view figures then say what drew them).
if command -v Xvfb >/dev/null; then
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  read -r -t 10 display <"$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM=offscreen
fi

status=0
for dir in bench/*/; do
  name=$(basename "$dir")
  [ -n "$only" ] && [ "$name" != "$only" ] && continue
  exe="$build_dir/bench/$name/bench_$name"
  if [ ! -x "$exe" ]; then
    echo "bench $name: $exe was not built" >&2
    status=1
    continue
  fi
  "$exe" || status=1
done
exit $status
