#!/usr/bin/env bash
# Runs the editor on a real X server (Xvfb, with the openbox window manager)
# and drives it with real X key and mouse events (xdotool), judging the bytes
# it saves and what it draws. Needs the build from tools/setup.sh.
# Screenshots of failed tests go to build/realinput-screens/, with those the
# language tests read their texts from.
set -euo pipefail
cd "$(dirname "$0")/.."
screens=build/realinput-screens
rm -rf "$screens"
mkdir -p "$screens"
export TALVEX_BIN="$PWD/build/app/talvex" REALINPUT_ARTIFACTS="$PWD/$screens"
status=0
python3 tests/realinput/test_realinput.py || status=1
# The job site: its dialog across a restart, Look Angles, Sort by Arc.
python3 tests/realinput/test_jobsite.py || status=1
# Download Current Transponder Data, from a server of the test's own on 127.0.0.1.
python3 tests/realinput/test_download.py || status=1
# The window in German and Russian, read back with OCR.
python3 tests/realinput/test_languages.py || status=1
exit $status
