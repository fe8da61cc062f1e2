#!/usr/bin/env bash
# with_accessibility_bus.sh PROGRAM [ARGS...]
#
# Runs a test program as on a desktop where a screen reader listens: on a virtual X server of its
# own, with a session bus and the accessibility bus, and Qt's accessibility switched on, so that the
# program's accessibility events are sent as a screen reader would receive them. Ends with 77
# (skipped) when the X server, the bus or the accessibility bus launcher is not installed.
set -euo pipefail

source "$(dirname "$0")/../support/private_x.sh"
launcher=/usr/libexec/at-spi-bus-launcher
require_tools Xvfb dbus-run-session "$launcher"
private_work
start_private_x

export XDG_RUNTIME_DIR="$work"
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The accessibility bus is started before the program, as the desktop's session does.
dbus-run-session -- bash -c '"$0" --launch-immediately & launcher=$!; trap "kill $launcher 2>/dev/null" EXIT; "$@"' \
    "$launcher" "$@"
