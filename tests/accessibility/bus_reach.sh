#!/usr/bin/env bash
# bus_reach.sh PROGRAM WINDOW_TITLE
#
# Whether a screen reader reaches the program's windows through the accessibility bus of the
# desktop's session bus, and whether the program, started without a session bus, starts none. The
# program runs on a virtual X server of its own, beside a session bus and the desktop's
# accessibility bus launcher. With the session bus in its environment, the registry of the
# accessibility bus must list the program with its window of WINDOW_TITLE, as a screen reader walks
# the tree. Without one (as under a bare window manager), the program must start no bus, which
# would outlive it, and leave nothing in the home or runtime folder. Ends with 77 (skipped) when a
# tool is not installed.
set -euo pipefail

program="$1" title="$2"
launcher=/usr/libexec/at-spi-bus-launcher
source "$(dirname "$0")/../support/private_x.sh"
require_tools Xvfb xprop xdotool dbus-run-session dbus-send "$launcher"
private_work
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
start_private_x
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
# A screen reader would switch the programs' accessibility on; here it is on from the start.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY

# The desktop's session bus, with the accessibility bus launched from it as a session launches it.
dbus-daemon --session --nofork --print-address=3 3>"$work/session-bus" >"$work/dbus.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    [ -s "$work/session-bus" ] && break
    sleep 0.05
done
[ -s "$work/session-bus" ] || fail "the session bus did not start: $(cat "$work/dbus.log")"
session_bus="$(head -n1 "$work/session-bus")"
# With home and runtime folders of its own: it puts the accessibility bus's socket and its settings
# there, and the program's must hold only what the program writes.
mkdir -p "$work/desktop-home"
mkdir -m 0700 "$work/desktop-runtime"
HOME="$work/desktop-home" XDG_RUNTIME_DIR="$work/desktop-runtime" DBUS_SESSION_BUS_ADDRESS="$session_bus" \
    "$launcher" --launch-immediately \
    >"$work/launcher.log" 2>&1 &
pids+=($!)
a11y_bus=""
for _ in $(seq 200); do
    a11y_bus="$(xprop -root AT_SPI_BUS 2>/dev/null | sed -n 's/^AT_SPI_BUS(STRING) = "\(.*\)"$/\1/p')"
    [ -n "$a11y_bus" ] && break
    sleep 0.05
done
[ -n "$a11y_bus" ] || fail "the accessibility bus launcher published no bus: $(cat "$work/launcher.log")"

# ask DEST PATH METHOD [ARGS...]: a call on the accessibility bus, its reply as dbus-send prints it.
ask() {
    local dest="$1" path="$2" method="$3"
    shift 3
    dbus-send --bus="$a11y_bus" --print-reply --reply-timeout=5000 --dest="$dest" "$path" "$method" "$@" 2>/dev/null
}
name_of() {
    ask "$1" "$2" org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible string:Name |
        sed -n 's/^ *variant *string "\(.*\)"$/\1/p'
}
# children_of DEST PATH: the children's bus names and paths, "NAME PATH" a line.
children_of() { ask "$1" "$2" org.a11y.atspi.Accessible.GetChildren | awk -F'"' '/string "/ { n = $2 } /object path "/ { print n, $2 }'; }

# reached: whether the registry lists an application with a window of the title, as a screen
# reader finds it; what it found is in $work/tree.
reached() {
    local app app_path window window_path name
    : >"$work/tree"
    while read -r app app_path; do
        echo "application $(name_of "$app" "$app_path")" >>"$work/tree"
        while read -r window window_path; do
            name="$(name_of "$window" "$window_path")"
            echo "  window $name" >>"$work/tree"
            [ "$name" = "$title" ] && return 0
        done < <(children_of "$app" "$app_path")
    done < <(children_of org.a11y.atspi.Registry /org/a11y/atspi/accessible/root)
    return 1
}

# run_program CASE: the program, until the registry has its window or the time is up.
run_program() {
    local case="$1" pid found=""
    "$program" >"$work/$case.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    for _ in $(seq 100); do
        if reached; then found=yes; break; fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -n "$found" ] || fail "$case: the registry does not list the window \"$title\"; it lists: $(cat "$work/tree"); the program said: $(cat "$work/$case.log")"
    echo "$case: reached the window \"$title\""
}

# With the session bus in the environment, as on a desktop.
DBUS_SESSION_BUS_ADDRESS="$session_bus" run_program "with the session bus"

# Without it: the program must start no bus of its own, which would outlive it. What the program
# starts carries the mark in its environment.
BUS_REACH_MARK="${work##*/}" "$program" >"$work/without.log" 2>&1 &
pid=$!
pids+=("$pid")
xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null 2>&1 || true
[ -n "$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null)" ] ||
    fail "without a session bus: no window \"$title\"; the program said: $(cat "$work/without.log")"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
for proc in /proc/[0-9]*; do
    comm="$(cat "$proc/comm" 2>/dev/null)" || continue
    case "$comm" in dbus-daemon | dbus-launch) ;; *) continue ;; esac
    if { tr '\0' '\n' <"$proc/environ"; } 2>/dev/null | grep -qx "BUS_REACH_MARK=${work##*/}"; then
        kill "${proc#/proc/}" 2>/dev/null || true
        fail "without a session bus: the program started $comm (process ${proc#/proc/})"
    fi
done
# The program ends by a signal here, which leaves its single-instance socket as a crashed copy
# would (the next start removes it); anything else is left by a bus.
left="$(find "$HOME" "$XDG_RUNTIME_DIR" -mindepth 1 ! -type d ! -name 'TfrmFIO-*' -printf '%P\n')"
[ -z "$left" ] || fail "without a session bus: the program left $(tr '\n' ' ' <<<"$left")"
echo "without a session bus: the window \"$title\" showed, and no bus was started"
