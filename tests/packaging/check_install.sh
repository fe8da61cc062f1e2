#!/usr/bin/env bash
# check_install.sh BUILD_DIR VERSION [PROGRAM...]
#
# Installs the build into a staging folder and checks what a desktop finds there: every menu entry and
# metadata file valid, every icon in place at its size, and, for each PROGRAM that is built (the two
# with a single-copy rule), that the installed binary starts on the offscreen platform and that a second
# start of either program hands over to it and ends; the installed summary answers its command line.
# Needs no display, no root and no network.
set -uo pipefail

build_dir="$1"
version="$2"
shift 2
built=("$@")
programs=(DarmikEPI Sorvel187 ResultsSummary)
id_prefix=local.personalitytests
icon_sizes=(16 32 48 64 128 256)
listen_limit=30   # seconds for a first copy to open its hand-over socket
handover_limit=15 # seconds for a second copy to hand over and end

work="$(mktemp -d)"
first_pid=
cleanup() {
    if [ -n "$first_pid" ]; then
        kill "$first_pid" 2>/dev/null
        wait "$first_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

stage="$work/stage"
if ! cmake --install "$build_dir" --prefix "$stage" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    echo "FAIL: cmake --install into the staging folder failed" >&2
    exit 1
fi

# Width and height of a PNG, read from its IHDR chunk.
png_size() {
    local bytes
    read -r -a bytes < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

# Whether a process still runs (a child that has ended but is not yet reaped does not count).
running() {
    local state
    state="$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" && [ "$state" != Z ]
}

# Runs a validator and shows what it says only when it fails; its hints on a valid file are noise here.
quietly() {
    local out
    out="$("$@" 2>&1)" && return 0
    echo "$out" >&2
    return 1
}

desktop_key() {
    sed -n "s/^$1=//p" "$2"
}

for program in "${programs[@]}"; do
    id="$id_prefix.$program"
    desktop="$stage/share/applications/$id.desktop"
    metainfo="$stage/share/metainfo/$id.metainfo.xml"

    if [ -f "$desktop" ]; then
        quietly desktop-file-validate "$desktop" || fail "$desktop does not validate"
        # The summary takes the files and folders of "Open with".
        exec_line="$program"
        [ "$program" = ResultsSummary ] && exec_line="$program %F"
        [ "$(desktop_key Exec "$desktop")" = "$exec_line" ] || fail "$desktop: Exec is not $exec_line"
        [ "$(desktop_key Icon "$desktop")" = "$id" ] || fail "$desktop: Icon is not $id"
    else
        fail "no menu entry $desktop"
    fi

    if [ -f "$metainfo" ]; then
        quietly appstreamcli validate --no-net "$metainfo" || fail "$metainfo does not validate"
        grep -q "<release version=\"$version\"" "$metainfo" ||
            fail "$metainfo has no release entry for version $version"
    else
        fail "no metadata $metainfo"
    fi

    hicolor="$stage/share/icons/hicolor"
    grep -q '<svg' "$hicolor/scalable/apps/$id.svg" 2>/dev/null || fail "no scalable icon for $program"
    for size in "${icon_sizes[@]}"; do
        png="$hicolor/${size}x${size}/apps/$id.png"
        if [ -f "$png" ]; then
            [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png"), not ${size}x${size}"
        else
            fail "no ${size} px icon for $program"
        fi
    done
done

# The metadata as a software centre reads it, with the menu entries each names as its launchable.
quietly appstreamcli validate-tree --no-net "$stage" || fail "the installed metadata and menu entries do not agree"

# A second start of $2 while an installed $1 runs must hand over and end with 0, leaving $1 running.
check_handover() {
    local first="$1" second="$2"
    local runtime
    runtime="$(mktemp -d "$work/runtime.XXXXXX")" # mktemp makes it 0700, as the runtime folder must be
    # No display: the channel is then the key alone, $runtime/TfrmFIO.
    local run=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" HOME="$work/home")

    "${run[@]}" "$stage/bin/$first" >"$runtime.first.log" 2>&1 &
    first_pid=$!
    local waited=0
    while [ ! -S "$runtime/TfrmFIO" ] && running "$first_pid" && [ $waited -lt $((listen_limit * 10)) ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    if [ ! -S "$runtime/TfrmFIO" ]; then
        fail "installed $first did not open its hand-over socket $runtime/TfrmFIO"
        cat "$runtime.first.log" >&2
    else
        local rc=0
        timeout "$handover_limit" "${run[@]}" "$stage/bin/$second" >"$runtime.second.log" 2>&1 || rc=$?
        if [ $rc -eq 124 ]; then
            fail "installed $second did not hand over to $first: still running after ${handover_limit} s"
        elif [ $rc -ne 0 ]; then
            fail "installed $second ended with $rc instead of handing over to $first"
        fi
        [ $rc -eq 0 ] || cat "$runtime.second.log" >&2
        if running "$first_pid"; then
            [ $rc -eq 0 ] && echo "installed $second handed over to installed $first"
        else
            fail "installed $first ended when $second handed over to it"
            cat "$runtime.first.log" >&2
        fi
    fi
    kill "$first_pid" 2>/dev/null
    wait "$first_pid" 2>/dev/null
    first_pid=
}

if [ ${#built[@]} -eq 0 ]; then
    echo "SKIP: neither program is in this build yet; only the installed data files were checked"
else
    mkdir -p "$work/home"
    for program in "${built[@]}"; do
        binary="$stage/bin/$program"
        if [ ! -x "$binary" ]; then
            fail "$program is built but not installed as $binary"
            continue
        fi
        # An installed binary must not lean on the build tree for its libraries.
        if readelf -d "$binary" | grep -E 'R(UN)?PATH' | grep -qF "$build_dir"; then
            fail "installed $program still has a library path into the build folder"
        fi
    done
    for first in "${built[@]}"; do
        for second in "${built[@]}"; do
            [ -x "$stage/bin/$first" ] && [ -x "$stage/bin/$second" ] && check_handover "$first" "$second"
        done
    done
    for program in "${programs[@]}"; do
        [[ " ${built[*]} " == *" $program "* ]] || echo "SKIP: $program is not in this build yet; its start-up was not checked"
    done
fi

# The installed summary runs without a display and answers a bad call with its usage and 2.
summary="$stage/bin/ResultsSummary"
mkdir -p "$work/home"
if [ -x "$summary" ]; then
    rc=0
    usage="$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" "$summary" --export 2>&1)" || rc=$?
    [ $rc -eq 2 ] || fail "installed ResultsSummary --export ended with $rc instead of 2"
    [[ "$usage" == "Использование: ResultsSummary --export "* ]] || fail "installed ResultsSummary gave no usage: $usage"
else
    echo "SKIP: ResultsSummary is not in this build yet; its command line was not checked"
fi

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "install layout OK"
