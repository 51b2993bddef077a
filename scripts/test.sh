#!/usr/bin/env bash
# Set-up, build and run the whole test suite: once as a normal build, then
# again built with AddressSanitizer and UndefinedBehaviorSanitizer (any
# sanitizer report fails the run, a leak included). Both builds treat
# compiler warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVAN_BUILD_TESTS=ON -DTOVAN_WERROR=ON >/dev/null
cmake --build build -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTOVAN_SANITIZE=ON -DTOVAN_BUILD_TESTS=ON -DTOVAN_BUILD_BENCH=OFF -DTOVAN_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
echo "== tests with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== tests =="
ctest --test-dir build --output-on-failure -j"$jobs"
