#!/usr/bin/env bash
# Runs the benchmarks under bench/ (all, or the one named), each printing
# `name = value` lines. Same private session as the tests.
set -euo pipefail
build_dir=${1:-build}
only=${2:-}

export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d /tmp/tarnwick-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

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
