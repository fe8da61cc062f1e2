# Sourced by every end-to-end test: a private world for the programs (X server, window manager,
# home and runtime folders of its own), helpers to drive them as a person would, the checks of
# what they save, and the clean-up that ends every process the test started, by its id.
#
# The test's environment names the programs and helpers (DARMIK, SORVEL, SCREENSHOT, JPEG_INFO,
# SORVEL_EXPECTED) and its output folder (E2E_OUTPUT), where screenshots, saved files and the
# programs' logs stay after the run.

set -euo pipefail

: "${E2E_OUTPUT:?}" "${SCREENSHOT:?}"

E2E_WAIT=20          # seconds to wait for any one window, file or exit
E2E_PIDS=()          # everything started here, ended in reverse order on the way out
E2E_STEP="setting up"

rm -rf "$E2E_OUTPUT"
mkdir -p "$E2E_OUTPUT"
# Short and private (mktemp makes it 0700): the single-instance socket lives in it, and a socket
# path must stay under about a hundred bytes.
E2E_TMP="$(mktemp -d /tmp/e2e.XXXXXX)"

log() { printf '[%s] %s\n' "$(date +%T.%N | cut -c1-12)" "$*"; }

step() {
    E2E_STEP="$*"
    log "$*"
}

fail() {
    printf 'FAIL while %s: %s\n' "$E2E_STEP" "$*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        "$SCREENSHOT" "$E2E_OUTPUT/failure.png" 2>/dev/null && printf 'screen at the failure: %s\n' "$E2E_OUTPUT/failure.png" >&2
    fi
    exit 1
}

e2e_cleanup() {
    local i pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid="${E2E_PIDS[i]}"
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${E2E_PIDS[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# --- the private world -----------------------------------------------------------------------

export HOME="$E2E_TMP/home"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# The folder the programs run in: their save dialogs open here.
E2E_FILES="$E2E_OUTPUT/files"
mkdir -p "$E2E_FILES"

# The session bus: a desktop gives one, and most runs have one of their own (E2E_SESSION_BUS=own:
# the test runs inside dbus-run-session). The runs of E2E_SESSION_BUS=none have none at all, as
# under a bare window manager: there the programs must start no bus of their own
# (check_no_bus_started).
case "${E2E_SESSION_BUS:-none}" in
own) [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "E2E_SESSION_BUS=own, but the test runs outside a session bus" ;;
none) unset DBUS_SESSION_BUS_ADDRESS ;;
*) fail "E2E_SESSION_BUS is own or none, not $E2E_SESSION_BUS" ;;
esac
# Everything the run starts inherits this mark, and so does whatever the programs start.
export E2E_RUN_MARK="${E2E_TMP##*/}"

# Nothing else of a desktop session the tests may have been started from reaches the programs.
unset SESSION_MANAGER XDG_CURRENT_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION \
      WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
      QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI GTK_MODULES QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export QT_QPA_PLATFORM=xcb
# A locale that every system has. It must be one the C library can set: when setting it fails,
# the X tools cannot read the windows' UTF-8 titles, and Qt writes the titles' legacy form as
# raw UTF-8. Its short date is Qt's "d MMM yyyy" (5 Mar 2024), which date(1) writes the same way.
export LANG=C.UTF-8
unset LC_ALL LC_TIME LC_CTYPE LC_MESSAGES LANGUAGE
today() { LC_ALL=C date '+%-d %b %Y'; }

# start_xvfb SUFFIX SIZE: a virtual X server of SIZE with a cookie of its own, kept in
# Xauthority<SUFFIX> for the server and added to $XAUTHORITY for its clients; its log is
# xvfb<SUFFIX>.log and its display lands in XVFB_DISPLAY. -noreset keeps the keyboard map when the
# last client leaves. -audit 2 logs every client that connects, with its process id: the proof
# that a second start never opened a window.
start_xvfb() {
    local suffix="$1" size="$2" cookie ready="$E2E_TMP/display$1" auth="$E2E_TMP/Xauthority$1"
    cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
    : >"$auth"
    xauth -q -f "$auth" add :0 . "$cookie"
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset -auth "$auth" -audit 2 \
        3>"$ready" >"$E2E_OUTPUT/xvfb$suffix.log" 2>&1 &
    E2E_PIDS+=($!)
    for _ in $(seq $((E2E_WAIT * 10))); do
        [ -s "$ready" ] && break
        kill -0 "${E2E_PIDS[-1]}" 2>/dev/null || fail "Xvfb$suffix ended: $(cat "$E2E_OUTPUT/xvfb$suffix.log")"
        sleep 0.1
    done
    [ -s "$ready" ] || fail "Xvfb$suffix did not start"
    XVFB_DISPLAY=":$(tr -d '\n' <"$ready")"
    xauth -q -f "$XAUTHORITY" add "$XVFB_DISPLAY" . "$cookie"
}

# start_x [--no-wm]: a virtual X server on a display number it chooses itself (so tests run side
# by side), with a cookie of its own, the keyboard map below and openbox as the window manager
# (left out with --no-wm, where a program's own map request should map its window at once).
start_x() {
    step "starting the X server"
    export XAUTHORITY="$E2E_TMP/Xauthority"
    start_xvfb "" 1280x1024x24
    export DISPLAY="$XVFB_DISPLAY"
    xdpyinfo >/dev/null 2>&1 || fail "cannot reach the X server on $DISPLAY"

    load_keyboard_map
    [ "${1:-}" = --no-wm ] && return 0

    step "starting openbox"
    # With a home of its own: it keeps a log in its cache folder, and the programs' home must
    # hold only what they write themselves (check_nothing_written).
    mkdir -p "$E2E_TMP/wm-home"
    HOME="$E2E_TMP/wm-home" XDG_CONFIG_HOME="$E2E_TMP/wm-home/.config" XDG_CACHE_HOME="$E2E_TMP/wm-home/.cache" \
        XDG_DATA_HOME="$E2E_TMP/wm-home/.local/share" openbox --sm-disable >"$E2E_OUTPUT/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    for _ in $(seq $((E2E_WAIT * 10))); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not take over the screen"
}

# The US keyboard plus the Cyrillic letters on keys no US layout uses (lower case, Shift for
# capitals), as the Unicode keysyms by which xdotool looks letters up. xdotool then types Cyrillic
# with keys that exist from the start: when it has to map a missing letter onto a spare key while
# it types, the program may read the key under the old map and lose the letter. Latin letters stay
# on their usual keys, so typing "ghbdtn" sends what a Russian typist on a Latin layout sends.
load_keyboard_map() {
    local map="$E2E_TMP/keymap.xkb" code=147 lower
    {
        echo 'xkb_keymap {'
        echo '  xkb_keycodes { include "evdev+aliases(qwerty)" };'
        echo '  xkb_types { include "complete" };'
        echo '  xkb_compat { include "complete" };'
        echo '  xkb_symbols { include "pc+us"'
        # а..я (U+0430..U+044F) over А..Я, and ё over Ё.
        for lower in $(seq $((0x430)) $((0x44F))) $((0x451)); do
            if ((lower == 0x451)); then upper=$((0x401)); else upper=$((lower - 0x20)); fi
            printf '    override key <I%d> { [ U%04X, U%04X ] };\n' "$code" "$lower" "$upper"
            code=$((code + 1))
        done
        echo '  };'
        echo '  xkb_geometry { include "pc(pc105)" };'
        echo '};'
    } >"$map"
    xkbcomp -w 0 "$map" "$DISPLAY" >/dev/null 2>&1 || fail "could not load the keyboard map"
}

# --- programs ---------------------------------------------------------------------------------

# start_program NAME BINARY: starts a program in the files folder; its id lands in NAME_PID.
start_program() {
    local name="$1" binary="$2"
    log "starting $(basename "$binary")"
    (cd "$E2E_FILES" && exec "$binary") >>"$E2E_OUTPUT/$name.log" 2>&1 &
    E2E_PIDS+=($!)
    printf -v "${name}_PID" '%s' "$!"
}

# wait_exit PID: waits for a started program to end; its exit code lands in EXIT_CODE. (Not to
# be run in $(...): only this shell can collect the code of its own child.)
wait_exit() {
    local pid="$1"
    EXIT_CODE=
    for _ in $(seq $((E2E_WAIT * 20))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            EXIT_CODE=0
            wait "$pid" || EXIT_CODE=$?
            return 0
        fi
        sleep 0.05
    done
    fail "process $pid did not end"
}

# --- windows ----------------------------------------------------------------------------------

# Titles are matched whole: a caption is one of the programs' fixed texts.
title_regex() { printf '^%s$' "$1"; }

# find_window TITLE: the ids of the viewable windows of that title, one a line.
find_window() {
    xdotool search --onlyvisible --name "$(title_regex "$1")" 2>/dev/null || true
}

# wait_window TITLE [EXCEPT_ID]: waits until a window of that title is viewable and prints its id.
wait_window() {
    local title="$1" except="${2:-}" id
    for _ in $(seq $((E2E_WAIT * 20))); do
        for id in $(find_window "$title"); do
            [ "$id" != "$except" ] && [ "$(map_state "$id")" = IsViewable ] && { echo "$id"; return 0; }
        done
        sleep 0.05
    done
    fail "no window \"$title\" appeared"
}

# wait_no_window TITLE: waits until no window of that title is viewable.
wait_no_window() {
    for _ in $(seq $((E2E_WAIT * 20))); do
        [ -z "$(find_window "$1")" ] && return 0
        sleep 0.05
    done
    fail "the window \"$1\" stayed"
}

# map_state ID: IsViewable, IsUnMapped, or nothing for a window that no longer exists.
map_state() {
    local info
    info="$(xwininfo -id "$1" 2>/dev/null)" || return 0
    sed -n 's/^ *Map State: *//p' <<<"$info"
}

# wait_map_state ID STATE: IsViewable, or IsUnMapped (a window that no longer exists counts).
wait_map_state() {
    local state
    for _ in $(seq $((E2E_WAIT * 20))); do
        state="$(map_state "$1")"
        [ "$state" = "$2" ] && return 0
        [ "$2" = IsUnMapped ] && [ -z "$state" ] && return 0
        sleep 0.05
    done
    fail "window $1 is ${state:-gone}, not $2"
}

client_height() { xwininfo -id "$1" | sed -n 's/^ *Height: *//p'; }
active_window() { xdotool getactivewindow 2>/dev/null || true; }

# wait_active ID: waits until the window manager names that window the active one.
wait_active() {
    for _ in $(seq $((E2E_WAIT * 20))); do
        [ "$(active_window)" = "$1" ] && return 0
        sleep 0.05
    done
    fail "window $1 is not the active window (active: $(active_window))"
}

# wait_brought_forward ID: waits until a program has brought that window forward by itself: here
# the window manager names it the active window.
wait_brought_forward() { wait_active "$1"; }

# can_be_minimised ID: whether the user can minimise that window; on X11 every window can be.
can_be_minimised() { return 0; }

# shot NAME ID: a picture of the window's client area into the output folder.
shot() {
    "$SCREENSHOT" "$E2E_OUTPUT/$1.png" "$2" 2>>"$E2E_OUTPUT/screenshot.log" || fail "no screenshot $1"
}

# --- input ------------------------------------------------------------------------------------

# connected_to_x PID: whether that process ever opened a connection to the X server.
connected_to_x() { grep -q "connected from local host ( uid=[0-9]* gid=[0-9]* pid=$1 )" "$E2E_OUTPUT/xvfb.log"; }

# Clicks are spaced as a quick hand spaces them. With none between them, Qt takes only some of
# a burst of clicks that arrive in the same millisecond.
E2E_CLICK_GAP=0.025

# click ID X Y: a left click at a point of the window's client area.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# clicks ID X1 Y1 X2 Y2 ...: the clicks one after the other, in one xdotool call.
clicks() {
    local id="$1" args=()
    shift
    while [ $# -ge 2 ]; do
        args+=(mousemove --window "$id" "$1" "$2" click --delay 1 1 sleep "$E2E_CLICK_GAP")
        shift 2
    done
    xdotool "${args[@]}"
}

type_text() { xdotool type --delay 15 "$1"; }
key() { xdotool key "$@"; }

# close_window ID: the window manager's close (Alt+F4), as the title-bar close box.
close_window() {
    timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null || true
    xdotool key alt+F4
}

# answer_question CAPTION yes|no: waits for the program's question box, whose title starts with
# CAPTION, and answers it from the keyboard: Enter takes the default button "Да", Escape is "Нет".
E2E_QUESTIONS=0
answer_question() {
    local caption="$1" answer="$2" box
    box="$(wait_window "$caption")"
    E2E_QUESTIONS=$((E2E_QUESTIONS + 1))
    shot "question-$E2E_QUESTIONS" "$box"
    wait_active "$box"
    case "$answer" in
    yes) xdotool key Return ;;
    no) xdotool key Escape ;;
    esac
    for _ in $(seq $((E2E_WAIT * 20))); do
        [ "$(map_state "$box")" = IsViewable ] || return 0
        sleep 0.05
    done
    fail "the question \"$caption\" stayed after \"$answer\""
}

# save_through_dialog PATH: types a full path into the open save dialog and accepts it.
save_through_dialog() {
    local dialog
    dialog="$(wait_window "Сохранить как")"
    wait_active "$dialog"
    xdotool key ctrl+a
    type_text "$1"
    xdotool key Return
    wait_no_window "Сохранить как"
}

wait_file() {
    for _ in $(seq $((E2E_WAIT * 20))); do
        [ -s "$1" ] && return 0
        sleep 0.05
    done
    fail "no file $1"
}

# --- checks -----------------------------------------------------------------------------------

# same_bytes ACTUAL EXPECTED: byte for byte, with both shown as text on a difference.
same_bytes() {
    cmp -s "$1" "$2" && return 0
    printf -- '--- expected %s\n' "$2" >&2
    iconv -f CP1251 -t UTF-8 "$2" | od -c | head -40 >&2 || true
    printf -- '--- saved %s\n' "$1" >&2
    iconv -f CP1251 -t UTF-8 "$1" | od -c | head -40 >&2 || true
    fail "$1 differs from $2"
}

# windows1251 TEXT_FILE OUT: the UTF-8 lines in Windows-1251, CR LF after every line.
windows1251() {
    sed 's/$/\r/' "$1" | iconv -f UTF-8 -t CP1251 >"$2"
}

# check_nothing_written: the programs write nothing but the files the user saved. The home and
# XDG folders were empty when the run began (as mkdir above left them) and must be so at its end:
# a file there would outlive the run, with the respondents' names in it (a save dialog's history).
check_nothing_written() {
    local left
    left="$(find "$HOME" "$XDG_RUNTIME_DIR" -mindepth 1 \
        ! -path "$XDG_CONFIG_HOME" ! -path "$XDG_CACHE_HOME" ! -path "$HOME/.local" ! -path "$XDG_DATA_HOME" \
        -printf '%P\n' 2>&1)"
    [ "${E2E_SESSION_BUS:-none}" = none ] && [ -z "${E2E_PLATFORM:-}" ] && check_no_bus_started
    [ -z "$left" ] || fail "the run left behind in the home and runtime folders: $(tr '\n' ' ' <<<"$left")"
}

# check_no_bus_started: a run without a session bus leaves no bus behind. A bus that libdbus
# starts for a program that finds none (dbus-launch and its dbus-daemon) outlives the program,
# with the program's environment and so with this run's mark.
check_no_bus_started() {
    local proc comm started=()
    for proc in /proc/[0-9]*; do
        comm="$(cat "$proc/comm" 2>/dev/null)" || continue
        case "$comm" in dbus-daemon | dbus-launch) ;; *) continue ;; esac
        { tr '\0' '\n' <"$proc/environ"; } 2>/dev/null | grep -qx "E2E_RUN_MARK=$E2E_RUN_MARK" &&
            started+=("$comm (process ${proc#/proc/})")
    done
    [ ${#started[@]} -eq 0 ] || fail "the run started a session bus that outlives it: ${started[*]}"
}

# --- what the programs must save ---------------------------------------------------------------

# DarmikEPI's key, written out from the inventory's table: for item k, character k of
# DARMIK_SCALES names its scale (Extraversion, Neuroticism, Sincerity) and character k of
# DARMIK_KEYED the answer that earns its point (Y = "Да", N = "Нет").
DARMIK_SCALES=ENENESNENENSENENESNENENSENENESNENENSENENESNENENSENENESNEN
DARMIK_KEYED=YYYYNYYYYYYNYYNYYNYNYYYYYYYYNNYNYNYYNYYYNNYYYYYNYYNYYNYYY

# The bands of DarmikEPI's two 0..24 scales share their bounds; sincerity has three.
darmik_band24() {
    local v="$1"
    shift
    local labels=("$@")
    if ((v <= 2)); then echo "${labels[0]}"; elif ((v <= 6)); then echo "${labels[1]}"
    elif ((v <= 10)); then echo "${labels[2]}"; elif ((v <= 14)); then echo "${labels[3]}"
    elif ((v <= 18)); then echo "${labels[4]}"; elif ((v <= 22)); then echo "${labels[5]}"
    else echo "${labels[6]}"; fi
}

# darmik_check_report REPORT ANSWERS NAME DAY_BEFORE DAY_AFTER [EXPECTED]: REPORT must be byte for
# byte the five lines DarmikEPI saves for the answers (57 letters, Y = "Да", N = "Нет") and the
# name, dated the day the run started or, when the run crossed midnight, the day it ended. The
# expected file stays in EXPECTED (by default expected.txt in the output folder); the scores land
# in E, N and S.
darmik_check_report() {
    local report="$1" answers="$2" name="$3" day_before="$4" day_after="$5" i
    local expected="${6:-$E2E_OUTPUT/expected.txt}" extraversion neuroticism sincerity
    E=0 N=0 S=0
    for ((i = 0; i < 57; i++)); do
        [ "${answers:i:1}" = "${DARMIK_KEYED:i:1}" ] || continue
        case "${DARMIK_SCALES:i:1}" in E) E=$((E + 1)) ;; N) N=$((N + 1)) ;; S) S=$((S + 1)) ;; esac
    done
    extraversion="$(darmik_band24 "$E" "Сверх интроверт" "Интроверт" "Потенциальный интроверт" "Амбиверт" \
        "Потенциальный экстраверт" "Экстраверт" "Сверх экстраверт")"
    neuroticism="$(darmik_band24 "$N" "Сверх конкордант" "Конкордант" "Потенциальный конкордант" "Нормостеник" \
        "Потенциальный дискордант" "Дискордант" "Сверх дискордант")"
    if ((S <= 3)); then sincerity="Откровенный"; elif ((S <= 6)); then sincerity="Ситуативный"; else sincerity="Лживый"; fi
    darmik_expected_lines() { # DATE
        printf '%s\n' "$name" "$1" "Экстраверсия: $E ($extraversion)" "Нейротизм: $N ($neuroticism)" \
            "Искренность: $S ($sincerity)" >"$expected.utf8"
        windows1251 "$expected.utf8" "$expected"
    }
    darmik_expected_lines "$day_before"
    if [ "$day_after" != "$day_before" ] && ! cmp -s "$report" "$expected"; then
        darmik_expected_lines "$day_after" # the run crossed midnight
    fi
    same_bytes "$report" "$expected"
}

# check_profile_picture PICTURE STENS [INFO]: the saved profile must decode as the 514 x 463
# baseline JFIF colour JPEG on white paper, with the black vertical axis, and its red profile line
# must pass through the sten of each of the sixteen factors (STENS: sixteen numbers in factor
# order). What the picture holds at the points looked at stays in INFO (by default
# profile-info.txt in the output folder).
check_profile_picture() {
    local picture="$1" info="${3:-$E2E_OUTPUT/profile-info.txt}" sten points=() k s x y dx dy red header r g b
    read -r -a sten <<<"$2"
    [ "${#sten[@]}" = 16 ] || fail "expected 16 stens, got: $2"
    for k in $(seq 0 15); do
        s="${sten[k]}"
        x=$((60 + 28 * k))
        if ((s <= 5)); then y=$((406 - 34 * s)); else y=$((372 - 34 * s)); fi
        for dx in -1 0 1; do for dy in -1 0 1; do points+=("$((x + dx)),$((y + dy))"); done; done
    done
    points+=(500,450 40,300) # white paper; the black vertical axis
    "$JPEG_INFO" "$picture" "${points[@]}" >"$info" || fail "cannot read $picture"
    read -r header <"$info"
    [ "$header" = "jfif=yes sof=c0 width=514 height=463 components=3" ] ||
        fail "not a 514 x 463 baseline JFIF colour JPEG: $header"
    sed -n 2p "$info" | grep -qx 'decoded=514x463' || fail "the picture does not decode"
    # Around every vertex some pixel is clearly red (JPEG blurs a 2-pixel line's colour).
    for k in $(seq 0 15); do
        red="$(tail -n +3 "$info" | sed -n "$((k * 9 + 1)),$((k * 9 + 9))p" |
            awk '{ if ($2 - ($3 > $4 ? $3 : $4) >= 80) n++ } END { print n + 0 }')"
        [ "$red" -gt 0 ] || fail "no red line at factor $k, sten ${sten[k]}"
    done
    read -r _ r g b < <(tail -n 2 "$info" | head -1)
    ((r > 240 && g > 240 && b > 240)) || fail "the paper is not white: $r $g $b"
    read -r _ r g b < <(tail -n 1 "$info")
    ((r < 80 && g < 80 && b < 80)) || fail "the vertical axis is not black: $r $g $b"
}

# --- another platform ---------------------------------------------------------------------------

# The Windows programs under Wine (scripts/windows) bring their own ways to start a program and
# the date the system writes: a file named by E2E_PLATFORM, read last, redefines those helpers.
if [ -n "${E2E_PLATFORM:-}" ]; then
    source "$E2E_PLATFORM"
fi
