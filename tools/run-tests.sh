#!/usr/bin/env bash
# Sets up and builds Talvex, then runs the whole test suite without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --timeout 300
