#!/usr/bin/env bash
# wine-run.sh PROGRAM.exe [ARGUMENTS...]: runs a Windows test under Wine in the world that
# scripts/windows-lib/tests.sh prepared (WINEPREFIX, DISPLAY, WINEPATH), and passes its exit code
# through. Without a console Qt Test writes to the debugger channel, so its report goes to a file
# (-o FILE,txt) and is printed from there.
set -uo pipefail
: "${WINEPREFIX:?run through scripts/windows}" "${WINE:?}"
program="$1"
shift
report="$(mktemp "${TMPDIR:-/tmp}/wine-test.XXXXXX")"
"$WINE" "$program" -o "$report,txt" "$@" >/dev/null 2>&1
code=$?
cat "$report" 2>/dev/null || echo "no test report from $(basename "$program")"
rm -f "$report"
exit "$code"
