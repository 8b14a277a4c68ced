#!/usr/bin/env bash
# Sets up and builds Talvex, then runs the whole test suite: the tests
# offscreen (among them every language laid out and measured), a check that
# the translations hold every text of the code, the window on a real X server
# driven by real X input (in German and Russian too), the
# offscreen tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer, a short run of each fuzz target, and the
# checks of the Debian package.
# FUZZ_SECONDS sets how long each fuzz target runs (default 15).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== tests"
ctest --test-dir build --output-on-failure --timeout 600 --parallel "$jobs"

echo "== translations"
tools/check-translations.sh

echo "== tests with real X input"
tools/run-realinput.sh

echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTALVEX_SANITIZE=ON -DTALVEX_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions="$PWD/tools/lsan.supp" ctest --test-dir build-asan --output-on-failure --timeout 900 --parallel "$jobs"

echo "== fuzz targets"
tools/run-fuzz.sh "${FUZZ_SECONDS:-15}"

echo "== Debian package"
tools/check-package.sh
