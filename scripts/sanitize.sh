#!/usr/bin/env bash
# Builds the whole suite a second time, under AddressSanitizer and
# UndefinedBehaviorSanitizer, into build-sanitize/, and runs it. Any report
# fails the run, except those the suppression files in scripts/sanitizers/
# name: they cover only the browser engine's own teardown, which is not ours.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREWRIX_SANITIZE=ON
cmake --build build-sanitize -j"$(nproc)"
here="$(pwd)/scripts/sanitizers"
asan="detect_leaks=1:abort_on_error=0:halt_on_error=1:exitcode=23:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=23"
leaks="suppressions=$here/lsan.supp:print_suppressions=0:exitcode=23"
status=0
# Tests that never start the browser engine: every check, and leak reports
# walk the stack the fast way.
ASAN_OPTIONS="$asan" LSAN_OPTIONS="$leaks" \
  ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" --timeout 900 -LE browser ||
  status=1
# Tests that may start it. The engine frees some of its objects through a
# base class of another size, and AddressSanitizer cannot be told to ignore
# one library's reports of that kind: that one check is off here. The
# engine's leaks are found through libraries built without frame pointers
# (fontconfig), which only the slow walk gets through to the engine's frames
# that the suppression names.
ASAN_OPTIONS="$asan:new_delete_type_mismatch=0" LSAN_OPTIONS="$leaks:fast_unwind_on_malloc=0" \
  ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" --timeout 900 -L browser ||
  status=1
exit "$status"
