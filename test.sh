#!/bin/sh
# Builds and runs every test, once normally and once under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -e
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"

echo "== build and test"
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLIPRIDE_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

echo "== build and test with sanitizers"
"$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug \
  -DFLIPRIDE_SANITIZE=ON -DFLIPRIDE_BENCH=OFF -DFLIPRIDE_WERROR=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"

echo "== fuzz every parser for a bounded time"
"$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-30}"
