#!/usr/bin/env bash
# Takes a picture of the main window as it starts, under Xvfb, with every
# network address pointed at a closed port on 127.0.0.1 (through bench/shell's
# start-up harness, which runs the program's own main path).
#
#   scripts/screenshot.sh [BUILD_DIR] [OUTPUT]   (defaults: build, docs/screenshot.png)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/screenshot.png}
cmake --build "$build" --target rewrix_startup_harness >/dev/null
mkdir -p "$(dirname "$out")"
out=$(cd "$(dirname "$out")" && pwd)/$(basename "$out")
xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build/bench/shell/rewrix_startup_harness" --screenshot "$out" --window --settle-ms 3000 |
  grep '^screenshot '
