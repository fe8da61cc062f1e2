#!/usr/bin/env bash
# with_window_manager.sh PROGRAM [ARGS...]
#
# Runs a test program on a virtual X server of its own with a window manager (openbox) that frames
# its windows, as on a desktop, and a session bus of its own that ends with the program. Ends with
# 77 (skipped) when the X server, the window manager or the bus is not installed.
set -euo pipefail

source "$(dirname "$0")/../support/private_x.sh"
require_tools Xvfb openbox xprop dbus-run-session
private_work
start_private_x

# The window manager keeps its log and settings in a home of its own.
mkdir -p "$work/wm-home"
HOME="$work/wm-home" XDG_CONFIG_HOME="$work/wm-home/.config" XDG_CACHE_HOME="$work/wm-home/.cache" \
    XDG_DATA_HOME="$work/wm-home/.local/share" openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
    || { cat "$work/openbox.log" >&2; echo "openbox did not take over the screen" >&2; exit 1; }

export XDG_RUNTIME_DIR="$work"
export QT_QPA_PLATFORM=xcb
# Not "exec": the clean-up must still end the server and the window manager.
dbus-run-session -- "$@"
