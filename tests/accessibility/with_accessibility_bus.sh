#!/usr/bin/env bash
# with_accessibility_bus.sh PROGRAM [ARGS...]
#
# Runs a test program as on a desktop where a screen reader listens: on a virtual X server of its
# own, with a session bus and the accessibility bus, and Qt's accessibility switched on, so that the
# program's accessibility events are sent as a screen reader would receive them. Ends with 77
# (skipped) when the X server, the bus or the accessibility bus launcher is not installed.
set -euo pipefail

launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session "$launcher"; do
    if ! command -v "$tool" >/dev/null; then
        echo "not installed: $tool" >&2
        exit 77
    fi
done

work="$(mktemp -d)"
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd: the server picks a free display and names it once it listens, so tests run side by side.
# -noreset: the accessibility bus launcher connects, sets its property on the root window and leaves;
# as the last client it would make the server reset, and a program connecting meanwhile is refused.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work"
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The accessibility bus is started before the program, as the desktop's session does.
dbus-run-session -- bash -c '"$0" --launch-immediately & launcher=$!; trap "kill $launcher 2>/dev/null" EXIT; "$@"' \
    "$launcher" "$@"
