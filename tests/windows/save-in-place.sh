#!/usr/bin/env bash
# save-in-place.sh PROGRAM.exe: runs TestSaveInPlaceWin32 against a folder that takes no new file
# (mode 0555) holding a writable and a read-only file. The tests run as root, for whom Linux
# permissions do not bind, and Wine makes files in its server process: so the test gets a Wine
# prefix and server of its own, started without the capability to override permissions.
set -euo pipefail
: "${WINE:?run through scripts/windows}" "${WINESERVER:?}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/save-in-place.XXXXXX")"
end() {
    WINEPREFIX="$work/prefix" "$WINESERVER" -k 2>/dev/null || true
    chmod -R u+w "$work"
    rm -rf "$work"
}
trap end EXIT
folder="$work/locked"
mkdir "$folder"
printf old >"$folder/writable.txt"
printf old >"$folder/readonly.txt"
chmod 0666 "$folder/writable.txt"
chmod 0444 "$folder/readonly.txt"
chmod 0555 "$folder"
export WINEPREFIX="$work/prefix"
drop=(setpriv --bounding-set -dac_override,-dac_read_search,-fowner)
"${drop[@]}" "$WINE" wineboot -i >/dev/null 2>&1
SAVE_IN_PLACE_FOLDER="$("${drop[@]}" "$WINE" winepath -w "$folder" 2>/dev/null)" \
    "${drop[@]}" "$here/wine-run.sh" "$@"
