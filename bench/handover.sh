#!/usr/bin/env bash
# bench/handover.sh [BUILD_DIR] — the single-instance hand-over and the start-up, timed with real
# processes (a benchmark, not a test; needs hyperfine and python3).
#
#  1. hand-over: a second start of DarmikEPI / Sorvel187 while a copy of either runs, from exec
#     to exit (the second copy must end in milliseconds: no QApplication, no translations);
#  2. start to shown: from exec of a first copy until it answers, on its own hand-over socket,
#     that its respondent window is visible (the event loop runs and the window is shown).
#
# Runs on Qt's offscreen platform unless QT_QPA_PLATFORM is set (e.g. xcb under xvfb-run).
# Every copy gets a private runtime folder, so a real running program is never touched.
set -euo pipefail

build="${1:-$(cd "$(dirname "$0")/.." && pwd)/build/default}"
bin="$build/bin"
for program in DarmikEPI Sorvel187; do
    [ -x "$bin/$program" ] || { echo "no $bin/$program: build first" >&2; exit 1; }
done
command -v hyperfine >/dev/null || { echo "hyperfine is not installed (apt-get install hyperfine)" >&2; exit 1; }

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
runtime="$(mktemp -d)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
first=""
cleanup() {
    [ -n "$first" ] && kill "$first" 2>/dev/null && wait "$first" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

wait_for_socket() {
    for _ in $(seq 200); do
        [ -S "$runtime/TfrmFIO" ] && return 0
        sleep 0.05
    done
    echo "the first copy did not start" >&2
    exit 1
}

echo "== hand-over: second copy while a first one runs ($QT_QPA_PLATFORM)"
for running in DarmikEPI Sorvel187; do
    "$bin/$running" >/dev/null 2>&1 &
    first=$!
    wait_for_socket
    hyperfine --shell=none --warmup 5 --runs 100 --style basic \
        --command-name "DarmikEPI -> running $running" "$bin/DarmikEPI" \
        --command-name "Sorvel187 -> running $running" "$bin/Sorvel187"
    kill "$first"
    wait "$first" 2>/dev/null || true
    first=""
    rm -f "$runtime/TfrmFIO"
done

echo
echo "== start to shown: exec until the respondent window is reported visible ($QT_QPA_PLATFORM)"
python3 - "$bin" "$runtime" <<'PY'
import os, signal, socket, statistics, struct, subprocess, sys, time

bin_dir, runtime = sys.argv[1], sys.argv[2]
path = os.path.join(runtime, "TfrmFIO")
# The IsVisible frame of the channel: key, request 1, zero padding, message and parameters 0.
is_visible = b"TfrmFIO\0" + bytes([1, 0, 0, 0]) + struct.pack("<III", 0, 0, 0)

def shown_after(program):
    if os.path.exists(path):
        os.unlink(path)
    start = time.perf_counter()
    child = subprocess.Popen([os.path.join(bin_dir, program)],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            if child.poll() is not None:
                raise SystemExit(f"{program} ended before it was shown")
            try:
                with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
                    s.settimeout(2)
                    s.connect(path)
                    s.sendall(is_visible)
                    if s.recv(1) == b"\x01":
                        return (time.perf_counter() - start) * 1000
            except OSError:
                pass
            time.sleep(0.0005)
    finally:
        child.send_signal(signal.SIGTERM)
        child.wait()

for program in ("DarmikEPI", "Sorvel187"):
    shown_after(program)  # warm the file cache
    times = sorted(shown_after(program) for _ in range(30))
    print(f"{program:10s} start to shown: median {statistics.median(times):6.1f} ms, "
          f"min {times[0]:6.1f} ms, max {times[-1]:6.1f} ms (30 runs)")
PY
