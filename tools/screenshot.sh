#!/usr/bin/env bash
# Takes the README's screenshot from a real window under Xvfb: starts the
# editor, opens FILE through the Open dialog, clicks a satellite and saves a
# picture of the window. Needs xvfb, xdotool and imagemagick.
# Usage: tools/screenshot.sh FILE OUTPUT.png
set -euo pipefail
file=$(realpath "$1")
output=$2
cd "$(dirname "$0")/.."

Xvfb :97 -screen 0 1400x900x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $editor $xvfb 2>/dev/null || true' EXIT
export DISPLAY=:97 QT_QPA_PLATFORM=xcb
sleep 1
build/app/talvex &
editor=$!
window=$(xdotool search --sync --name '^Talvex$' | head -n 1)
sleep 1
xdotool mousemove --window "$window" 960 644 click 1   # Open
sleep 2
xdotool type --delay 20 "$file"
xdotool key Return
sleep 2
xdotool mousemove --window "$window" 100 105 click 1   # the fourth satellite
sleep 1
import -window "$window" "$output"
