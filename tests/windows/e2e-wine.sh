# Read by tests/e2e/lib.sh (E2E_PLATFORM) when the end-to-end tests drive the Windows programs
# under Wine: DARMIK and SORVEL name the installed programs as Wine sees them, and the programs
# run in the Wine prefix that scripts/windows-lib/tests.sh prepared (WINE, WINEPREFIX), whose
# regional settings write the short date as dd.MM.yyyy.
: "${WINE:?}" "${WINEPREFIX:?}"

# start_program NAME PROGRAM: as on Linux, through Wine. The process id is the program's own:
# wine64 becomes the Windows process.
start_program() {
    local name="$1" program="$2"
    log "starting $program under Wine"
    (cd "$E2E_FILES" && exec "$WINE" "$program") >>"$E2E_OUTPUT/$name.log" 2>&1 &
    E2E_PIDS+=($!)
    printf -v "${name}_PID" '%s' "$!"
}

today() { date '+%d.%m.%Y'; }

# Under Wine every process connects to the X server as it starts, before its program runs, so the
# server's log proves nothing. What counts is whether the process showed a window: a watcher
# notes every window that carries the process's id (_NET_WM_PID) for as long as it runs.
start_program_without_watch="$(declare -f start_program)"
start_program() {
    local name="$1"
    eval "${start_program_without_watch/start_program/start_program_unwatched}"
    start_program_unwatched "$@"
    local pid
    pid="${name}_PID"
    pid="${!pid}"
    (
        while kill -0 "$pid" 2>/dev/null; do
            xdotool search --onlyvisible --pid "$pid" >>"$E2E_TMP/windows-of-$pid" 2>/dev/null || true
            sleep 0.02
        done
    ) &
    E2E_PIDS+=($!)
}

connected_to_x() {
    for _ in $(seq 10); do
        [ -s "$E2E_TMP/windows-of-$1" ] && return 0
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$E2E_TMP/windows-of-$1" ]
}

# Qt knows the frame that Wine asks openbox for, not quite the one openbox draws: a window
# centred by its frame is off by a few pixels in height here (not on Windows, whose frame is the
# system's own). passes.sh reads the slack.
E2E_CENTRE_SLACK_Y=6

# wait_active_titled TITLE: waits until the active window has that title. Wine names more than
# one X window after the system's save dialog while it opens (the dialog, a small window of its
# own, for a moment even the window it belongs to), so the dialog is the one that gets the focus.
# Prints the window's id.
wait_active_titled() {
    local active
    for _ in $(seq $((E2E_WAIT * 20))); do
        active="$(active_window)"
        if [ -n "$active" ] && [ "$(xdotool getwindowname "$active" 2>/dev/null)" = "$1" ]; then
            echo "$active"
            return 0
        fi
        sleep 0.05
    done
    fail "no active window \"$1\" (active: $(active_window))"
}

# focus_back_to OWNER: when the system's save dialog closes, Windows makes the window it belongs
# to active again. Under Wine with openbox no window gets the focus then (openbox keeps it on a
# window of its own), so the test activates that window as the user would with a click. That the
# focus comes back by itself is for a real Windows to show.
focus_back_to() {
    for _ in $(seq 10); do
        [ "$(active_window)" = "$1" ] && return 0
        sleep 0.05
    done
    log "under Wine the focus after the save dialog is not checked (window $1); activated by the test"
    timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
}

# save_through_dialog PATH: as on Linux, in the system's own save dialog: the path in Windows'
# form (Z:\...), which the dialog takes, typed over the proposed name (selected by End and
# Shift+Home: the dialog's name field is a plain edit control, where Ctrl+A selects nothing).
# Wine's keyboard loses "ё" typed on the test keyboard map, so the name is typed with "е" and the
# saved file then given its real name.
save_through_dialog() {
    local path typed dialog owner
    path="$("$WINE" winepath -w "$1" 2>/dev/null)"
    typed="${path//ё/е}"
    typed="${typed//Ё/Е}"
    dialog="$(wait_active_titled "Сохранить как")"
    owner="$(xprop -id "$dialog" WM_TRANSIENT_FOR 2>/dev/null | grep -o '0x[0-9a-f]*' || true)"
    shot "${PASS:-.}/dialog-$(basename "$1")" "$dialog" # the system's dialog, for a look
    xdotool key End shift+Home
    type_text "$typed"
    xdotool key Return
    wait_no_window "Сохранить как"
    if [ "$typed" != "$path" ]; then
        local saved="${1//ё/е}" file
        saved="${saved//Ё/Е}"
        # The program writes the file after the dialog has gone.
        for _ in $(seq $((E2E_WAIT * 20))); do
            compgen -G "$saved*" >/dev/null && break
            sleep 0.05
        done
        sleep 0.2
        for file in "$saved" "$saved".*; do
            [ -e "$file" ] && mv "$file" "${1}${file#"$saved"}"
        done
    fi
    [ -z "$owner" ] || focus_back_to "$((owner))"
    return 0
}

# A window that a Windows program brings forward itself (SetForegroundWindow, which the copy the
# user just started allows it) is neither activated nor raised by Wine under openbox, which keeps
# the focus from windows that ask for it. What can be seen here is that the window is shown: it
# must be (after a hand-over to a minimised copy it is shown again by message 0x8000). That it
# comes to the front is for a real Windows to show; the test then activates it as the user would
# with a click, and goes on.
wait_brought_forward() {
    wait_map_state "$1" IsViewable
    log "under Wine the foreground is not checked (window $1); activated by the test"
    timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    wait_active "$1"
}

# On Windows a window without a minimise button cannot be minimised by the user (Sorvel187's flow
# windows have none). Wine says so in the window's Motif hints, which openbox does not heed for
# minimising: their functions (flag 0x1) lack "minimise" (0x8), or list what "all" (0x1) leaves out.
can_be_minimised() {
    local hints flags functions
    hints="$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null)"
    [[ "$hints" =~ =\ *(0x[0-9a-f]+),\ *(0x[0-9a-f]+) ]] || return 0
    flags=$((BASH_REMATCH[1])) functions=$((BASH_REMATCH[2]))
    ((flags & 1)) || return 0
    if ((functions & 1)); then ((!(functions & 8))); else ((functions & 8)); fi
}
