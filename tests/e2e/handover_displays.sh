# handover_displays.sh: the hand-over stays on its display. One user, one runtime folder, two
# virtual X servers (as a second seat or a remote session would be), each with its window manager:
#   1. DarmikEPI runs on the first; a start on the second shows its own respondent window there;
#   2. a further start on each display hands over to the copy on that display, and only to it:
#      it ends with 0 without reaching either X server, its display's copy comes forward, and
#      the other display's active window stays as it was.
#   Every start has WAYLAND_DISPLAY set, as a desktop may leave it: Qt shows the windows on X all
#   the same (no Wayland compositor here, and no Wayland plugin on a plain Debian), so the X
#   display alone tells the copies apart.
source "$(dirname "$0")/lib.sh"
: "${DARMIK:?}"
export WAYLAND_DISPLAY=wayland-0

TITLE="методика Дармика-EPI"

# start_second_x: another virtual X server with openbox, for the same user and runtime folder;
# its display lands in DISPLAY_B, its log in xvfb-b.log.
start_second_x() {
    step "starting the second X server"
    start_xvfb -b 1024x768x24
    DISPLAY_B="$XVFB_DISPLAY"
    [ "$DISPLAY_B" != "$DISPLAY" ] || fail "both X servers on $DISPLAY"
    DISPLAY="$DISPLAY_B" xdpyinfo >/dev/null 2>&1 || fail "cannot reach the X server on $DISPLAY_B"
    DISPLAY="$DISPLAY_B" openbox --sm-disable >"$E2E_OUTPUT/openbox-b.log" 2>&1 &
    E2E_PIDS+=($!)
    for _ in $(seq $((E2E_WAIT * 10))); do
        DISPLAY="$DISPLAY_B" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not take over the second screen"
}

# on_b COMMAND...: the command on the second display.
on_b() { DISPLAY="$DISPLAY_B" "$@"; }

# other_in_front NAME: another program's window, active in front; its id lands in NAME.
other_in_front() {
    local id
    xmessage -geometry 400x150+0+0 "another program" >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    id="$(wait_window "xmessage")"
    xdotool windowactivate --sync "$id"
    wait_active "$id"
    printf -v "$1" '%s' "$id"
}

# start_that_hands_over: a start on the current display must end with 0 without reaching either
# X server.
start_that_hands_over() {
    start_program later "$DARMIK"
    wait_exit "$later_PID"
    [ "$EXIT_CODE" = 0 ] || fail "the start ended with $EXIT_CODE"
    ! connected_to_x "$later_PID" || fail "the start connected to the first X server"
    ! grep -q "pid=$later_PID )" "$E2E_OUTPUT/xvfb-b.log" || fail "the start connected to the second X server"
}

start_x
start_program a "$DARMIK"
fio_a="$(wait_window "$TITLE")"
wait_active "$fio_a"

start_second_x
step "a start on the second display"
on_b start_program b "$DARMIK"
fio_b="$(on_b wait_window "$TITLE")"
on_b wait_active "$fio_b"
grep -q "pid=$b_PID )" "$E2E_OUTPUT/xvfb-b.log" || fail "the copy on the second display did not connect to it"
kill -0 "$a_PID" && kill -0 "$b_PID" || fail "a copy ended"
"$SCREENSHOT" "$E2E_OUTPUT/1-first-display.png"
on_b "$SCREENSHOT" "$E2E_OUTPUT/2-second-display.png"

other_in_front other_a
on_b other_in_front other_b

step "a further start on the second display"
on_b start_that_hands_over
on_b wait_active "$fio_b"
[ "$(active_window)" = "$other_a" ] || fail "the start on the second display reached the first display's copy"

step "a further start on the first display"
on_b xdotool windowactivate --sync "$other_b"
on_b wait_active "$other_b"
start_that_hands_over
wait_active "$fio_a"
[ "$(on_b active_window)" = "$other_b" ] || fail "the start on the first display reached the second display's copy"
"$SCREENSHOT" "$E2E_OUTPUT/3-first-display-after.png"
kill -0 "$a_PID" && kill -0 "$b_PID" || fail "a copy ended"
log "PASS"
