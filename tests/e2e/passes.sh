# Sourced after lib.sh by the keyboard runs. A run of a program is one pass at one display scale;
# each window state the pass reaches leaves a screenshot and the window's client size in the
# pass's folder (scale1, scale2 in the output folder; the saved files in the same names under
# files). A run at a scale factor makes an unscaled pass first, and each of its windows must then
# be the scale's multiple of the same window unscaled.

# Milliseconds between the keys of one xdotool call: a quick typist. Qt reads the keys in order,
# however close, as long as they go to one window; where a key opens or closes a window the run
# waits for the window manager to activate the next one before it sends more.
E2E_KEY_GAP=5

# keys KEY...: the keys one after the other, each pressed and released.
keys() { xdotool key --delay "$E2E_KEY_GAP" "$@"; }

# begin_pass SCALE: the folders of a pass at that display scale (1, 2, 1.5).
begin_pass() {
    PASS_SCALE="$1"
    PASS="scale$1"
    PASS_FILES="$E2E_FILES/$PASS"
    PASS_STATES=0
    mkdir -p "$E2E_OUTPUT/$PASS" "$PASS_FILES"
    : >"$E2E_OUTPUT/$PASS/sizes.txt"
    step "pass at display scale $1"
}

# start_in_pass NAME BINARY: start_program at the pass's scale. Only the program is scaled, not
# the helpers that look at its windows.
start_in_pass() {
    if [ "$PASS_SCALE" = 1 ]; then
        start_program "$@"
    else
        QT_SCALE_FACTOR="$PASS_SCALE" start_program "$@"
    fi
}

# scaled N: N logical pixels in the pass's device pixels, for a click at a control's place.
scaled() { awk -v n="$1" -v s="$PASS_SCALE" 'BEGIN { printf "%d", n * s + 0.5 }'; }

client_size() { xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'; }

# frame_height ID: the height the window manager's frame adds above and below the window.
frame_height() {
    local extents
    extents="$(xprop -id "$1" _NET_FRAME_EXTENTS)"
    [[ "$extents" =~ =\ *([0-9]+),\ *([0-9]+),\ *([0-9]+),\ *([0-9]+) ]] || fail "no frame extents for $1: $extents"
    echo $((BASH_REMATCH[3] + BASH_REMATCH[4]))
}

# outer_offset ID: how far the window with its frame lies from the middle of the screen, as
# "DX DY" in device pixels: 0 0 where its left is half the screen width minus half its width, and
# its top likewise.
outer_offset() {
    local info extents
    info="$(xwininfo -id "$1")"
    extents="$(xprop -id "$1" _NET_FRAME_EXTENTS)"
    [[ "$extents" =~ =\ *([0-9]+),\ *([0-9]+),\ *([0-9]+),\ *([0-9]+) ]] || { echo "no frame"; return; }
    awk -v l="${BASH_REMATCH[1]}" -v r="${BASH_REMATCH[2]}" -v t="${BASH_REMATCH[3]}" -v b="${BASH_REMATCH[4]}" \
        -v sw="$(xwininfo -root | sed -n 's/^ *Width: *//p')" -v sh="$(xwininfo -root | sed -n 's/^ *Height: *//p')" '
        /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 }
        END {
            ow = w + l + r; oh = h + t + b
            print (x - l) - (int(sw / 2) - int(ow / 2)), (y - t) - (int(sh / 2) - int(oh / 2))
        }' <<<"$info"
}

# wait_centred ID NAME: waits until the window with its frame stands in the middle of the screen,
# within 2 device pixels for the rounding of a scaled pass (in height E2E_CENTRE_SLACK_Y, which a
# platform may set wider, from 0 to 9).
wait_centred() {
    local offset
    for _ in $(seq $((E2E_WAIT * 20))); do
        offset="$(outer_offset "$1")"
        [[ "$offset" =~ ^-?[0-2]\ -?[0-${E2E_CENTRE_SLACK_Y:-2}]$ ]] && return 0
        sleep 0.05
    done
    fail "the $2 window is not centred with its frame: off by $offset"
}

# state NAME ID [outer]: the window centred with its frame, and its picture and size in the
# state the pass has reached: its client area, or with "outer" its client width and its height
# with the window manager's frame, for a window whose program sets the height it takes on the
# screen, frame included.
state() {
    local size frame
    PASS_STATES=$((PASS_STATES + 1))
    wait_centred "$2" "$1"
    shot "$PASS/$(printf '%02d' "$PASS_STATES")-$1" "$2"
    size="$(client_size "$2")"
    if [ "${3:-}" = outer ]; then
        frame="$(frame_height "$2")"
        size="${size%x*}x$((${size#*x} + frame))"
    fi
    printf '%s %s %s\n' "$1" "$size" "${3:-client}" >>"$E2E_OUTPUT/$PASS/sizes.txt"
}

# check_scaled_sizes SCALE: the pass at SCALE went through the same window states as the unscaled
# one, and each window is SCALE times as wide and as high, give or take 2 device pixels for
# rounding.
check_scaled_sizes() {
    step "comparing the windows at scale $1 with the unscaled ones"
    local scale="$1" base="$E2E_OUTPUT/scale1/sizes.txt" scaled_sizes="$E2E_OUTPUT/scale$1/sizes.txt"
    local report="$E2E_OUTPUT/scale$1/size-check.txt"
    [ "$(cut -d' ' -f1 "$base")" = "$(cut -d' ' -f1 "$scaled_sizes")" ] ||
        fail "the window states differ: $(cut -d' ' -f1 "$base" | tr '\n' ' ') against $(cut -d' ' -f1 "$scaled_sizes" | tr '\n' ' ')"
    paste -d' ' "$base" "$scaled_sizes" | awk -v s="$scale" '
        {
            split($2, a, "x"); split($5, b, "x")
            ok = (b[1] - a[1] * s <= 2 && a[1] * s - b[1] <= 2 && b[2] - a[2] * s <= 2 && a[2] * s - b[2] <= 2)
            printf "%-18s %-6s %9s  %9s  %s\n", $1, $3, $2, $5, ok ? "ok" : "NOT " s " TIMES"
            if (!ok) bad = 1
        }
        END { exit bad }' >"$report" || fail "windows not $scale times their unscaled size: $(grep NOT "$report" | tr -s ' ' | tr '\n' ';')"
    log "window sizes at scale 1 and $scale:"
    cat "$report"
}
