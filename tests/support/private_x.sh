# Sourced by the test scripts that run a program on a virtual X server of their own: the tools
# check, a private work folder whose processes end with the script, and the X server.
#
#   require_tools TOOL...   ends the script with 77 (skipped) when one of them is not installed
#   private_work            $work, a new folder, and $pids, ended and removed on the way out
#   start_private_x         Xvfb on a display it picks itself; exports DISPLAY

require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "not installed: $tool" >&2
            exit 77
        fi
    done
}

private_work() {
    work="$(mktemp -d)"
    pids=()
    trap 'private_cleanup' EXIT
}

private_cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}

# -displayfd: the server picks a free display and names it once it listens, so tests run side by
# side. -noreset: a client such as the accessibility bus launcher connects, sets its property on
# the root window and leaves; as the last client it would make the server reset, and a program
# connecting meanwhile would be refused.
start_private_x() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    local xvfb=$!
    pids+=("$xvfb")
    for _ in $(seq 200); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
        sleep 0.05
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$work/display")"
}
