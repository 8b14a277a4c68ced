#!/usr/bin/env bash
# Sets up and builds Talvex, then starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
exec build/app/talvex "$@"
