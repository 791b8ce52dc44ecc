#!/usr/bin/env bash
# Checks the house style (CONTRIBUTING.md) on every C++ file of the tree:
# clang-format for the layout, clang-tidy (.clang-tidy) for names, braces and
# a few bug-prone patterns. Needs a configured build/ for clang-tidy's
# compile commands (scripts/test.sh makes one). With --fix, reformats in place.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files -- '*.cpp' '*.h' | grep -v '^tools/node_modules/')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi

echo "lint: clang-format on ${#files[@]} files"
clang-format --dry-run --Werror "${files[@]}"

if [ ! -f build/compile_commands.json ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Qt's generated sources (moc, rcc) are not ours; every translation unit of
# ours is checked, and with it the headers it includes.
mapfile -t units < <(git ls-files -- '*.cpp' | grep -v '^tools/')
echo "lint: clang-tidy on ${#units[@]} translation units"
run-clang-tidy -quiet -p build -j "$(nproc)" "${units[@]/#/$(pwd)/}" >build/clang-tidy.log 2>&1 || {
  grep -E 'warning:|error:' build/clang-tidy.log | sort -u | head -200
  echo "lint: clang-tidy found the problems above (whole log: build/clang-tidy.log)"
  exit 1
}
echo "lint: clean"
