# The Windows tests under Wine, sourced by scripts/windows after build.sh: run_windows_tests.
#   1. the core and window tests built for Windows (ctest in build/windows/programs), on a
#      virtual X server with openbox, the window tests one at a time;
#   2. each way of shipping, in a Wine prefix of its own made for it (installer-tests.sh,
#      portable-tests.sh, msi-tests.sh): installed or unpacked and checked; DarmikEPI end to end
#      by the Linux end-to-end scripts (tests/e2e), every key through xdotool to the saved file,
#      which must be the bytes the Linux program saves for the same answers; the hand-over of a
#      second start to Sorvel187; then uninstalled or deleted, leaving nothing of ours. The
#      installer for all users also runs Sorvel187 end to end and the other hand-over, and gives
#      the programs' start-up times and the installed ResultsSummary's command-line export, its
#      workbook read back;
#   3. an older Windows, where the installer and the MSI refuse to install.
# Everything runs in a private world (HOME, Wine prefixes, X server) under a temporary folder that
# goes at the end; what the tests saved and saw stays in build/windows/test-output.
source "$REPO_ROOT/scripts/windows-lib/installer-tests.sh"
source "$REPO_ROOT/scripts/windows-lib/portable-tests.sh"
source "$REPO_ROOT/scripts/windows-lib/msi-tests.sh"

WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
# What the tests look for of ours, in file names and in the registry's files.
OUR_NAMES='personality-tests|DarmikEPI|Sorvel187|Darmik101'

wine_world() {
    WINE_TMP="$(mktemp -d /tmp/windows-tests.XXXXXX)"
    WINE_PIDS=()
    TEST_OUTPUT="$WINDOWS_BUILD/test-output"
    rm -rf "$TEST_OUTPUT"
    mkdir -p "$TEST_OUTPUT" "$WINE_TMP/home"
    export HOME="$WINE_TMP/home" WINEARCH=win64 WINEDEBUG=-all
    # No .NET, no browser engine offered, and no menu entries or file types written into HOME.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # A UTF-8 locale every system has: Wine turns the Windows file names into UTF-8 ones by it.
    export LANG=C.UTF-8
    unset LC_ALL LC_CTYPE LC_TIME LC_MESSAGES LANGUAGE DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
    export WINE WINESERVER
    unset WINEPREFIX
    trap wine_world_end EXIT

    local start=$SECONDS ready="$WINE_TMP/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$ready" >"$TEST_OUTPUT/xvfb.log" 2>&1 &
    WINE_PIDS+=($!)
    for _ in $(seq 200); do [ -s "$ready" ] && break; sleep 0.1; done
    [ -s "$ready" ] || { log "Xvfb did not start"; return 1; }
    export DISPLAY=":$(tr -d '\n' <"$ready")"
    openbox --sm-disable >"$TEST_OUTPUT/openbox.log" 2>&1 &
    WINE_PIDS+=($!)

    log "X server ready in $((SECONDS - start)) s"
}

# fresh_prefix NAME [WINDOWS]: a new Wine prefix for one test, as a new computer has it: Windows 10
# (or the version named, such as win7), Arial answered by Liberation Sans, and the short date of
# Russian regional settings, which the saved files carry. The previous prefix's processes end.
fresh_prefix() {
    local name="$1" version="${2:-win10}" start=$SECONDS
    [ -z "${WINEPREFIX:-}" ] || wine_settle
    export WINEPREFIX="$WINE_TMP/prefix-$name"
    "$WINE" wineboot -i >"$TEST_OUTPUT/wineboot-$name.log" 2>&1
    # Real Windows has Arial; here Liberation Sans, with Arial's metrics, answers to its name.
    "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d "Liberation Sans" /f >/dev/null 2>&1
    "$WINE" reg add 'HKCU\Control Panel\International' /v sShortDate /d dd.MM.yyyy /f >/dev/null 2>&1
    "$WINE" winecfg -v "$version" >/dev/null 2>&1
    "$WINESERVER" -w
    log "Wine prefix for $name ($version) ready in $((SECONDS - start)) s"
}

wine_world_end() {
    "$WINESERVER" -k 2>/dev/null || true
    local i
    for ((i = ${#WINE_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${WINE_PIDS[i]}" 2>/dev/null || true
        wait "${WINE_PIDS[i]}" 2>/dev/null || true
    done
    rm -rf "$WINE_TMP"
}

# Ends every Windows process of the prefix (the programs, Wine's own desktop process) so that the
# next test starts from nothing.
wine_settle() {
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w 2>/dev/null || true
}

# The executables of the build folder find Qt and the MinGW runtime where they were built.
build_tree_path() {
    printf '%s;%s;%s' "$QT_PREFIX/bin" "$(dirname "$("$MINGW-g++-posix" -print-file-name=libstdc++-6.dll)")" \
        "$(dirname "$("$MINGW-g++-posix" -print-file-name=libwinpthread-1.dll)")"
}

unit_tests() {
    local start=$SECONDS code=0
    WINEPATH="$(build_tree_path)" ctest --test-dir "$PROGRAMS_BUILD" -j6 --output-on-failure \
        >"$TEST_OUTPUT/unit-tests.log" 2>&1 || code=$?
    grep -E '^[0-9]+% tests passed|FAIL' "$TEST_OUTPUT/unit-tests.log" >&2 || true
    log "unit and window tests under Wine in $((SECONDS - start)) s"
    wine_settle
    return "$code"
}

# A Windows path with the prefix's environment variables (%LOCALAPPDATA%, ...) filled in.
# (Wine quotes an argument with spaces on cmd's command line, and echo repeats the quotes.)
wine_expand() { "$WINE" cmd /c echo "$1" 2>/dev/null | tr -d '\r"'; }

# The Unix path of a Windows one in the prefix, and the other way round.
unix_path() { "$WINE" winepath -u "$1" 2>/dev/null; }
winepath_w() { "$WINE" winepath -w "$1" 2>/dev/null; }

# wine_wait PROGRAM ARGUMENTS...: a Windows program, then every process it started; its exit code.
wine_wait() {
    local code=0
    "$WINE" "$@" || code=$?
    "$WINESERVER" -w
    return "$code"
}

fail_windows() {
    log "FAIL: $*"
    return 1
}

# startup_time TITLE PROGRAM: seconds from the start to the window of that title being shown.
startup_time() {
    local title="$1" program="$2" begin pid
    begin=$(date +%s.%N)
    "$WINE" "$program" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 400); do
        xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 && break
        sleep 0.025
    done
    awk -v a="$begin" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }'
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    wine_settle
}

# startup_times FOLDER: the start-up of a bare Qt window and of the programs installed in FOLDER.
startup_times() {
    local folder="$1" bare darmik sorvel
    # Once first, so that what Wine does at its first start in a prefix is not counted.
    WINEPATH="$(build_tree_path)" startup_time "Bare Qt window" "$PROGRAMS_BUILD/bin/BareWindow.exe" >/dev/null
    bare="$(WINEPATH="$(build_tree_path)" startup_time "Bare Qt window" "$PROGRAMS_BUILD/bin/BareWindow.exe")"
    darmik="$(startup_time "методика Дармика-EPI" "$folder\\DarmikEPI.exe")"
    sorvel="$(startup_time "Сорвел 187" "$folder\\Sorvel187.exe")"
    log "start-up under Wine to the window shown: bare Qt window $bare s, DarmikEPI $darmik s, Sorvel187 $sorvel s"
}

# end_to_end LABEL FOLDER TEST...: the end-to-end tests named (darmik_keyboard.sh, "handover.sh
# sorvel", ...) on the programs in the Windows folder FOLDER, each in its own output folder.
end_to_end() {
    local label="$1" folder="$2" start=$SECONDS test code=0 e2e="$REPO_ROOT/tests/e2e" linux="$REPO_ROOT/build/default/bin"
    shift 2
    for test in "$@"; do
        local name="${test// /-}"
        name="$label-${name%.sh}"
        if E2E_OUTPUT="$TEST_OUTPUT/e2e/$name" E2E_PLATFORM="$REPO_ROOT/tests/windows/e2e-wine.sh" \
            DARMIK="$folder\\DarmikEPI.exe" SORVEL="$folder\\Sorvel187.exe" \
            SCREENSHOT="$linux/ScreenShot" JPEG_INFO="$linux/JpegInfo" SORVEL_EXPECTED="$linux/SorvelExpected" \
            bash $e2e/$test >"$TEST_OUTPUT/e2e-$name.log" 2>&1; then
            log "end to end under Wine: $name passed"
        else
            log "end to end under Wine: $name FAILED (build/windows/test-output/e2e-$name.log)"
            tail -n 5 "$TEST_OUTPUT/e2e-$name.log" >&2
            code=1
        fi
        wine_settle
    done
    # Nothing of the runs stays in the user's registry: Qt's file dialog would keep its history
    # (the saved files' names, the respondents') under HKCU\Software\QtProject.
    if "$WINE" reg query 'HKCU\Software\QtProject' >"$TEST_OUTPUT/qtproject-key-$label.txt" 2>&1; then
        log "FAIL: the programs left HKCU\Software\QtProject in the registry"
        code=1
    fi
    log "end-to-end tests under Wine ($label) in $((SECONDS - start)) s"
    return "$code"
}

# --- what the tests compare ---------------------------------------------------------------------

# The staged folder, which every way of shipping must install as it is.
stage_folder() { printf '%s/packaging/windows/stage' "$PROGRAMS_BUILD"; }

# The programs' titles, one a line (programs.txt: "<program>.exe<TAB><title>").
program_titles() { cut -f2 "$PROGRAMS_BUILD/packaging/windows/programs.txt"; }

# check_folder UNIX_FOLDER EXTRA...: the folder holds exactly the staged files, byte for byte, and
# the extra files named (relative paths), nothing else.
check_folder() {
    local folder="$1" stage file
    shift
    stage="$(stage_folder)"
    [ -d "$folder" ] || fail_windows "no folder $folder" || return 1
    diff <( (cd "$stage" && find . -type f; for file in "$@"; do echo "./$file"; done) | sort) \
         <(cd "$folder" && find . -type f | sort) >"$WINE_TMP/folder.diff" \
        || fail_windows "$folder is not the staged folder: $(tr '\n' ' ' <"$WINE_TMP/folder.diff")" || return 1
    (cd "$stage" && find . -type f) | while read -r file; do
        cmp -s "$stage/$file" "$folder/$file" || { fail_windows "$file differs from the staged one"; return 1; }
    done || return 1
    # The licence and the four notices, each with its own terms.
    grep -q 'MIT License' "$folder/LICENSE.txt" && grep -q 'the personality-tests authors' "$folder/LICENSE.txt" \
        || fail_windows "LICENSE.txt is not the MIT licence of the project" || return 1
    grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$folder/notices/Qt.txt" && grep -q "apt-get source qt6-base=$QT_SOURCE_VERSION" "$folder/notices/Qt.txt" \
        || fail_windows "notices/Qt.txt lacks the LGPL or where the source comes from" || return 1
    grep -q 'Independent JPEG Group' "$folder/notices/libjpeg-turbo.txt" && grep -qi 'BSD' "$folder/notices/libjpeg-turbo.txt" \
        || fail_windows "notices/libjpeg-turbo.txt lacks the IJG or BSD notice" || return 1
    grep -q 'FreeBSD license' "$folder/notices/libxlsxwriter.txt" && grep -q 'zlib' "$folder/notices/libxlsxwriter.txt" \
        || fail_windows "notices/libxlsxwriter.txt lacks libxlsxwriter's or zlib's licence" || return 1
    grep -q 'GCC RUNTIME LIBRARY EXCEPTION' "$folder/notices/MinGW-runtime.txt" && grep -q 'winpthreads' "$folder/notices/MinGW-runtime.txt" \
        || fail_windows "notices/MinGW-runtime.txt lacks the runtime exception or winpthreads" || return 1
}

# check_menu UNIX_FOLDER present|absent: every program's Start-menu entry is, or is not, there.
check_menu() {
    local menu="$1" want="$2" title
    while read -r title; do
        if [ "$want" = present ]; then
            [ -s "$menu/$title.lnk" ] || fail_windows "no Start-menu entry $title in $menu" || return 1
        else
            [ ! -e "$menu/$title.lnk" ] || fail_windows "Start-menu entry $title left in $menu" || return 1
        fi
    done < <(program_titles)
}

# export_key KEY FILE: the key as UTF-8 text (reg query writes in a code page without Cyrillic,
# reg export in UTF-16).
export_key() {
    "$WINE" reg export "$1" "$(winepath_w "$WINE_TMP/key.reg")" /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$WINE_TMP/key.reg" | tr -d '\r' >"$2"
}

# check_registration KEY_FILE VERSION: the values «Программы и компоненты» shows.
check_registration() {
    local file="$1" version="$2" value
    for value in '"DisplayName"="Darmik101 и Сорвел 187"' "\"DisplayVersion\"=\"${version//./\\.}\"" \
                 '"Publisher"="the personality-tests authors"'; do
        grep -qE "^$value" "$file" || fail_windows "the registration lacks $value ($file)" || return 1
    done
}

# The registry as Wine keeps it on disk, written out once every process of the prefix has ended.
registry_files() {
    wine_settle
    printf '%s\n' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg"
}

# check_nothing_left: no file of the prefix's C: drive and no registry key or value names one of
# our programs or the product any more.
check_nothing_left() {
    local found
    found="$(find "$WINEPREFIX/drive_c" -regextype posix-extended -iregex ".*($OUR_NAMES|Сорвел).*" | head -n 5)"
    [ -z "$found" ] || fail_windows "files of ours left: $(tr '\n' ' ' <<<"$found")" || return 1
    found="$(grep -hE "$OUR_NAMES|${MSI_UPGRADE_KEY:-no upgrade code}" $(registry_files) | head -n 5)"
    [ -z "$found" ] || fail_windows "registry entries of ours left: $found" || return 1
}

# registry_text FILE...: the registry's files without what changes by itself: Wine stamps every key
# with the time it was written, and its display driver writes the display adapters' and monitors'
# keys anew whenever a program opens its first window.
registry_text() {
    awk '/^\[/ { skip = ($0 ~ /^\[(System\\\\CurrentControlSet\\\\(Control\\\\(Class|Video|DeviceClasses)|Enum)|Hardware|HARDWARE)\\\\/) }
         /^#time=/ { next }
         !skip { sub(/^\[.*\] [0-9]+$/, substr($0, 1, index($0, "] "))); print }' "$@"
}

# The state of the places a per-user installation and the programs must not touch: Program Files,
# ProgramData, the other users' profiles and the machine's registry (HKLM, its keys and values).
machine_state() {
    local drive="$WINEPREFIX/drive_c"
    registry_files >/dev/null
    (cd "$drive" && find "Program Files" "Program Files (x86)" ProgramData users/Public | sort)
    registry_text "$WINEPREFIX/system.reg"
}

# summary_export_test FOLDER: the command line of the ResultsSummary installed in that Windows
# folder: a small group (the Linux helper ResultFiles writes it through the programs' own writers)
# exported to a workbook, a CSV file and the group report under Cyrillic names, the workbook read
# back with openpyxl and the report with pdftotext; a bad call and a folder with nothing to read.
summary_export_test() {
    local start=$SECONDS dir="$WINE_TMP/summary" program="$1\\ResultsSummary.exe" rc
    mkdir -p "$dir"
    "$REPO_ROOT/build/default/bin/ResultFiles" "$dir/группа" || fail_windows "ResultFiles could not write the group" || return 1
    local group target
    group="$(winepath_w "$dir/группа")"
    target="$(winepath_w "$dir")\\сводка.xlsx"
    rc=0
    "$WINE" "$program" --export "$target" "$group" >/dev/null 2>"$TEST_OUTPUT/summary-export.txt" || rc=$?
    [ $rc -eq 0 ] || fail_windows "ResultsSummary --export FILE.xlsx ended with $rc" || return 1
    # The C runtime ends each line written to stderr with CR LF.
    local counts
    counts="$(tail -n 1 "$TEST_OUTPUT/summary-export.txt" | tr -d '\r')"
    [ "$counts" = "DarmikEPI: 2, Sorvel187: 1, пропущено: 2" ] \
        || fail_windows "ResultsSummary counted otherwise: $counts" || return 1
    grep -q 'копия.txt: точная копия файла' "$TEST_OUTPUT/summary-export.txt" &&
        grep -q 'заметки.txt: не результат DarmikEPI и не отчёт Sorvel187' "$TEST_OUTPUT/summary-export.txt" \
        || fail_windows "ResultsSummary did not list the skipped files with their reasons" || return 1
    /usr/bin/python3 - "$dir/сводка.xlsx" >"$TEST_OUTPUT/summary-workbook.txt" 2>&1 <<'EOF' ||
import sys
import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
assert book.sheetnames == ["DarmikEPI", "Sorvel187", "Группа"], book.sheetnames
epi = {row[0].value: row for row in book["DarmikEPI"].iter_rows(min_row=2)}
assert set(epi) == {"Иванова Анна", "Ян"}, set(epi)
anna = epi["Иванова Анна"]
assert [c.value for c in anna] == ["Иванова Анна", "05.03.2024", 12, "Амбиверт", 3, "Конкордант", 8, "Лживый"], anna
assert anna[2].data_type == "n" and book["DarmikEPI"]["A1"].font.b and book["DarmikEPI"].freeze_panes == "A2"
factor = list(book["Sorvel187"].iter_rows(min_row=2, values_only=True))
assert len(factor) == 1 and factor[0][:4] == ("Орлов Петр", "07.03.2024", 21, 5), factor
assert factor[0][-4:] == (-6, 9, 4, 11), factor[0][-4:]
print("workbook as expected")
EOF
        fail_windows "the workbook ResultsSummary wrote under Wine is not as expected ($(tail -n 1 "$TEST_OUTPUT/summary-workbook.txt"))" \
        || return 1

    rc=0
    "$WINE" "$program" --export "$(winepath_w "$dir")\\сводка.csv" "$group" >/dev/null 2>&1 || rc=$?
    [ $rc -eq 0 ] && head -c 40 "$dir/сводка.csv" | grep -q $'^\xef\xbb\xbfПрограмма,ФИО,Дата' \
        || fail_windows "ResultsSummary --export FILE.csv ended with $rc or wrote no UTF-8 table" || return 1

    # The group report: drawn without a window, with the fonts Windows has; read back with
    # pdftotext, every heading and name in its text (spaces and hyphens left out, where the
    # layout may break a line).
    rc=0
    "$WINE" "$program" --export "$(winepath_w "$dir")\\отчёт.pdf" "$group" >/dev/null 2>"$TEST_OUTPUT/summary-pdf.txt" || rc=$?
    [ $rc -eq 0 ] && pdfinfo "$dir/отчёт.pdf" >"$TEST_OUTPUT/summary-pdfinfo.txt" 2>&1 &&
        grep -q '(A4)' "$TEST_OUTPUT/summary-pdfinfo.txt" \
        || fail_windows "ResultsSummary --export FILE.pdf ended with $rc or wrote no A4 PDF ($(tail -n 1 "$TEST_OUTPUT/summary-pdf.txt"))" \
        || return 1
    local text expected
    text="$(pdftotext "$dir/отчёт.pdf" - | tr -d ' \n\f-')"
    for expected in "Сводка результатов" "Показатели группы" "Иванова Анна" "Ян" "Орлов Петр" \
        "Респондентов: 3 (DarmikEPI: 2, Sorvel187: 1)"; do
        [[ "$text" == *"$(tr -d ' -' <<<"$expected")"* ]] \
            || fail_windows "the group report ResultsSummary wrote under Wine lacks \"$expected\"" || return 1
    done

    # Started with no standard error at all, as from Explorer, it looks for a console to write to,
    # finds none and exports all the same.
    rc=0
    "$WINE" "$program" --export "$(winepath_w "$dir")\\без-вывода.xlsx" "$group" >/dev/null 2>&- || rc=$?
    [ $rc -eq 0 ] && [ -s "$dir/без-вывода.xlsx" ] \
        || fail_windows "ResultsSummary without a standard error ended with $rc or wrote no workbook" || return 1

    rc=0
    "$WINE" "$program" --export >/dev/null 2>"$TEST_OUTPUT/summary-usage.txt" || rc=$?
    [ $rc -eq 2 ] && grep -q '^Использование: ResultsSummary --export ' "$TEST_OUTPUT/summary-usage.txt" \
        || fail_windows "a bad call of ResultsSummary ended with $rc instead of 2 and its usage" || return 1

    mkdir -p "$dir/пусто"
    printf 'notes\r\n' >"$dir/пусто/a.txt"
    rc=0
    "$WINE" "$program" --export "$(winepath_w "$dir")\\пусто.xlsx" "$(winepath_w "$dir/пусто")" >/dev/null 2>&1 || rc=$?
    [ $rc -eq 1 ] && [ ! -e "$dir/пусто.xlsx" ] \
        || fail_windows "ResultsSummary with nothing to read ended with $rc or wrote a file" || return 1
    wine_settle
    log "ResultsSummary's command line under Wine checked in $((SECONDS - start)) s"
}

run_windows_tests() {
    local start=$SECONDS code=0
    wine_world
    fresh_prefix unit-tests
    unit_tests || code=1
    installer_tests || code=1
    portable_tests || code=1
    msi_tests || code=1
    older_windows_tests || code=1
    log "Windows tests $([ "$code" = 0 ] && echo passed || echo FAILED) in $((SECONDS - start)) s"
    return "$code"
}
