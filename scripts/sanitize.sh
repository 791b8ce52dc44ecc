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
# The browser engine frees some of its objects through a base class of another
# size; AddressSanitizer cannot be told to ignore one library's reports of
# that kind, so that one check is off for the whole run. Leak reports walk the
# whole stack (slower, but it reaches the engine's frames that the suppression
# names, through libraries built without frame pointers such as fontconfig).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:exitcode=23:detect_stack_use_after_return=0:new_delete_type_mismatch=0"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0:exitcode=23:fast_unwind_on_malloc=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=23"
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" --timeout 900
