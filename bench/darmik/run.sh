#!/usr/bin/env bash
# bench/darmik/run.sh [BUILD_DIR] — DarmikEPI beside a plain Qt Widgets window, on one Xvfb display:
#   start-up: process start to the respondent window painted (hyperfine);
#   memory:   peak resident set of a whole run (/usr/bin/time).
# The floor is an empty window; "floor+text" is the same window with one line of Arial text, so the
# font database, which every window with text loads, shows separately. Goal: within 1.3 × the floor.
# The three programs are measured in alternating rounds, so a change in the machine's load falls on
# all of them alike. Build dir default: build/default (configured, any build type).
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$repo/build/default}"
cmake --build "$build" --target BenchDarmikStartup BenchDarmikRun BenchWidgetsFloor >/dev/null
bin="$build/bin"

if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

# A private runtime folder: no running copy is found, and none of the user's is disturbed.
work="$(mktemp -d)"
chmod 700 "$work"
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb

rounds=6
for round in $(seq "$rounds"); do
    hyperfine -N --style none --warmup 2 --runs 10 --export-json "$work/startup-$round.json" \
        -n floor "$bin/BenchWidgetsFloor" -n floor+text "$bin/BenchWidgetsFloor text" \
        -n DarmikEPI "$bin/BenchDarmikStartup" >/dev/null
    for _ in 1 2 3; do
        /usr/bin/time -f "floor %M" "$bin/BenchWidgetsFloor" 2>>"$work/peak.txt" >/dev/null
        /usr/bin/time -f "floor+text %M" "$bin/BenchWidgetsFloor" text 2>>"$work/peak.txt" >/dev/null
        /usr/bin/time -f "DarmikEPI %M" "$bin/BenchDarmikRun" 2>>"$work/peak.txt" >/dev/null
    done
done

python3 - "$work" "$rounds" <<'PY'
import json, statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])
times = {}
for r in range(1, rounds + 1):
    for result in json.load(open(f"{work}/startup-{r}.json"))["results"]:
        times.setdefault(result["command"], []).extend(result["times"])
peaks = {}
for line in open(f"{work}/peak.txt"):
    name, _, kb = line.strip().rpartition(" ")
    if kb.isdigit():
        peaks.setdefault(name, []).append(int(kb))
ms = {k: statistics.median(v) * 1000 for k, v in times.items()}
mib = {k: statistics.median(v) / 1024 for k, v in peaks.items()}
n = len(times["floor"])
print(f"start-up to the window painted, median of {n} runs each:")
for k in ("floor", "floor+text", "DarmikEPI"):
    print(f"  {k:11} {ms[k]:6.1f} ms   {ms[k] / ms['floor']:.2f} × floor")
print(f"peak memory of a whole run, median of {len(peaks['floor'])} runs each:")
for k in ("floor", "floor+text", "DarmikEPI"):
    print(f"  {k:11} {mib[k]:6.1f} MiB  {mib[k] / mib['floor']:.2f} × floor")
print("goal: DarmikEPI within 1.30 × floor on both")
PY
