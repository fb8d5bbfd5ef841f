#!/usr/bin/env bash
# Starts Tarnwick from a build folder.
set -euo pipefail
build_dir=${1:-build}
exec "$build_dir/app/tarnwick"
