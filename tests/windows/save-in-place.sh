#!/usr/bin/env bash
# save-in-place.sh PROGRAM.exe: runs TestSaveInPlaceWin32 against a folder that takes no new file
# (mode 0555) holding a writable, a longer writable and a read-only file, and against such a folder
# on a full disk: a small tmpfs, filled up, in a mount namespace of the test's own. The tests run
# as root, for whom Linux permissions do not bind, and Wine makes files in its server process: so
# the test gets a Wine prefix and server of its own, started without the capability to override
# permissions.
set -euo pipefail
# Mounts made below stay within this run and go with it. Where the run can have no mount namespace
# of its own (in a chroot whose root is no mount point, the mounts cannot be made private), the
# full disk is left out and the test says so.
if [ -z "${SAVE_IN_PLACE_UNSHARED:-}" ]; then
    if unshare --mount --propagation private true 2>/dev/null; then
        SAVE_IN_PLACE_UNSHARED=1 exec unshare --mount --propagation private "$0" "$@"
    fi
    echo "no mount namespace of its own here: the full disk is left out" >&2
    SAVE_IN_PLACE_UNSHARED=none
fi
: "${WINE:?run through scripts/windows}" "${WINESERVER:?}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/save-in-place.XXXXXX")"
end() {
    WINEPREFIX="$work/prefix" "$WINESERVER" -k 2>/dev/null || true
    umount "$work/full" 2>/dev/null || true
    chmod -R u+w "$work"
    rm -rf "$work"
}
trap end EXIT
folder="$work/locked"
mkdir "$folder"
printf old >"$folder/writable.txt"
printf old >"$folder/readonly.txt"
head -c 100000 /dev/zero | tr '\0' x >"$folder/longer.txt"
chmod 0666 "$folder/writable.txt" "$folder/longer.txt"
chmod 0444 "$folder/readonly.txt"
chmod 0555 "$folder"
full="$work/full"
if [ "$SAVE_IN_PLACE_UNSHARED" = 1 ]; then
    mkdir "$full"
    mount -t tmpfs -o size=256k tmpfs "$full"
    mkdir "$full/locked"
    head -c 4096 /dev/zero | tr '\0' o >"$full/locked/old.txt"
    chmod 0666 "$full/locked/old.txt"
    cat /dev/zero >"$full/filler" 2>/dev/null || true
    chmod 0555 "$full/locked"
fi
export WINEPREFIX="$work/prefix"
drop=(setpriv --bounding-set -dac_override,-dac_read_search,-fowner)
"${drop[@]}" "$WINE" wineboot -i >/dev/null 2>&1
full_folder=""
if [ "$SAVE_IN_PLACE_UNSHARED" = 1 ]; then
    full_folder="$("${drop[@]}" "$WINE" winepath -w "$full/locked" 2>/dev/null)"
fi
SAVE_IN_PLACE_FOLDER="$("${drop[@]}" "$WINE" winepath -w "$folder" 2>/dev/null)" \
SAVE_IN_PLACE_FULL_FOLDER="$full_folder" \
    "${drop[@]}" "$here/wine-run.sh" "$@"
