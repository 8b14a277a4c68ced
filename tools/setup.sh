#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and
# configures and builds Talvex into build/. Safe to run again: it only does
# what is not done yet.
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=tools/packages.sh
source tools/packages.sh
install_missing cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev
# Downloading satellites.xml: the system's trusted CAs; the tests make a CA of
# their own with openssl and give it to the program in a mount namespace
# (unshare, from util-linux).
install_missing ca-certificates openssl util-linux
# The translations: lupdate and lrelease, and Qt's own catalogues.
install_missing qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
# The real-input tests: an X server, a window manager, X input and screenshots,
# and another program's text on the clipboard (xclip).
install_missing xvfb openbox xdotool x11-utils imagemagick python3 xclip
# Reading the window's texts back from screenshots, in German and Russian too,
# and keys for letters outside the US layout (xmodmap).
install_missing tesseract-ocr tesseract-ocr-deu tesseract-ocr-rus x11-xserver-utils
# Reading the job sheet's PDF back (pdftotext, pdfinfo).
install_missing poppler-utils

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"
