#!/usr/bin/env bash
# Checks that the translation sources hold every text of the code as it is:
# lupdate run on a copy must leave each .ts unchanged. A text added or changed
# in the code without its translation shows here, as does one left unfinished
# (tests/tst_translations checks what each .ts holds).
set -euo pipefail
cd "$(dirname "$0")/.."
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp translations/talvex_*.ts "$copy/"
/usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none \
    app grid model fileaccess meterfile satxml satxmlfetch listcompare listcheck listtext jobsite \
    jobsheet \
    -ts "$copy"/talvex_*.ts
status=0
for ts in translations/talvex_*.ts; do
    if ! diff -u "$ts" "$copy/$(basename "$ts")" >"$copy/diff"; then
        echo "$ts is not up to date with the code (cmake --build build --target update_translations):"
        grep '^[-+] *<source>' "$copy/diff" || head -20 "$copy/diff"
        status=1
    fi
done
[ "$status" = 0 ] && echo "translations up to date: $(ls translations/talvex_*.ts | wc -l) languages"
exit $status
