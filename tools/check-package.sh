#!/usr/bin/env bash
# Builds the Debian package from build/, checks it with lintian, the desktop
# entry and AppStream metadata with their validators, and starts both
# programs from the package unpacked into a scratch folder.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/packages.sh
source tools/packages.sh
install_missing dpkg-dev file lintian appstream desktop-file-utils shared-mime-info

(cd build && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
package=build/talvex_${version}_amd64.deb
echo "package: $package"
dpkg-deb --field "$package" Depends

lintian --fail-on error,warning "$package"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$package" "$root"
desktop-file-validate "$root/usr/share/applications/com.example.Talvex.desktop"
# The MIME type: the database builds from the package's file alone, gives
# *.SAT and *.sat to the type, and the desktop entry opens that type.
mime_type=application/x-satellite-meter-data
mime="$root/mime-check"
mkdir -p "$mime/packages"
cp "$root/usr/share/mime/packages/com.example.Talvex.xml" "$mime/packages/"
update-mime-database -V "$mime" 2>&1 | tee "$root/mime.log"
if grep -qi -e error -e warning "$root/mime.log"; then
    echo "the MIME type file has faults"
    exit 1
fi
grep -q -F ":$mime_type:*.sat" "$mime/globs2"
grep -q -F "MimeType=$mime_type;" "$root/usr/share/applications/com.example.Talvex.desktop"
grep -q -F "Exec=talvex %F" "$root/usr/share/applications/com.example.Talvex.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.example.Talvex.metainfo.xml"
for size in 16x16 32x32 48x48 256x256 scalable; do
    ls "$root/usr/share/icons/hicolor/$size/apps/"com.example.Talvex.* >/dev/null
done

# Every translation the build made is in the package, where the program looks.
for qm in build/app/translations/talvex_*.qm; do
    cmp "$qm" "$root/usr/share/talvex/translations/$(basename "$qm")"
done
dpkg-deb --field "$package" Recommends | grep -q -F qt6-translations-l10n

"$root/usr/bin/talvex-sat" --version | grep -q -F "talvex-sat $version"
# The editor runs until its window is closed: it must come up and stay up.
QT_QPA_PLATFORM=offscreen "$root/usr/bin/talvex" &
editor=$!
sleep 3
if ! kill -0 "$editor" 2>/dev/null; then
    echo "talvex from the package did not stay up"
    exit 1
fi
kill "$editor"
wait "$editor" 2>/dev/null || true
echo "package checks passed"
