# The Windows tests under Wine, sourced by scripts/windows after build.sh: run_windows_tests.
#   1. the core and window tests built for Windows (ctest in build/windows/programs), on a
#      virtual X server with openbox, the window tests one at a time;
#   2. the installer, silently: the installed files, licence and notices, Start-menu entries and
#      the uninstaller's registration; the start-up time of both programs and of a bare Qt window;
#   3. the installed programs end to end, by the Linux end-to-end scripts (tests/e2e): every key
#      through xdotool to the saved files, which must be the bytes the Linux programs save for the
#      same answers; the hand-over between two starts of either program;
#   4. the silent uninstall, which must leave no file, entry or registration behind.
# Everything runs in a private world (HOME, Wine prefix, X server) under a temporary folder that
# goes at the end; what the tests saved and saw stays in build/windows/test-output.

WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
INSTALLED_FOLDER='C:\Program Files\personality-tests'
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\personality-tests'

wine_world() {
    WINE_TMP="$(mktemp -d /tmp/windows-tests.XXXXXX)"
    WINE_PIDS=()
    TEST_OUTPUT="$WINDOWS_BUILD/test-output"
    rm -rf "$TEST_OUTPUT"
    mkdir -p "$TEST_OUTPUT" "$WINE_TMP/home"
    export HOME="$WINE_TMP/home" WINEPREFIX="$WINE_TMP/prefix" WINEARCH=win64 WINEDEBUG=-all
    # No .NET, no browser engine offered, and no menu entries or file types written into HOME.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # A UTF-8 locale every system has: Wine turns the Windows file names into UTF-8 ones by it.
    export LANG=C.UTF-8
    unset LC_ALL LC_CTYPE LC_TIME LC_MESSAGES LANGUAGE DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
    export WINE WINESERVER
    trap wine_world_end EXIT

    local start=$SECONDS ready="$WINE_TMP/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$ready" >"$TEST_OUTPUT/xvfb.log" 2>&1 &
    WINE_PIDS+=($!)
    for _ in $(seq 200); do [ -s "$ready" ] && break; sleep 0.1; done
    [ -s "$ready" ] || { log "Xvfb did not start"; return 1; }
    export DISPLAY=":$(tr -d '\n' <"$ready")"
    openbox --sm-disable >"$TEST_OUTPUT/openbox.log" 2>&1 &
    WINE_PIDS+=($!)

    "$WINE" wineboot -i >"$TEST_OUTPUT/wineboot.log" 2>&1
    # Real Windows has Arial; here Liberation Sans, with Arial's metrics, answers to its name. The
    # short date of Russian regional settings, which the saved files carry.
    "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d "Liberation Sans" /f >/dev/null 2>&1
    "$WINE" reg add 'HKCU\Control Panel\International' /v sShortDate /d dd.MM.yyyy /f >/dev/null 2>&1
    "$WINESERVER" -w
    log "Wine prefix and X server ready in $((SECONDS - start)) s"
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

# The Unix path of a Windows one in the prefix, and the other way round.
unix_path() { "$WINE" winepath -u "$1" 2>/dev/null; }
winepath_w() { "$WINE" winepath -w "$1" 2>/dev/null; }

fail_windows() {
    log "FAIL: $*"
    return 1
}

install_test() {
    local start=$SECONDS folder file
    "$WINE" "$INSTALLER" /S
    "$WINESERVER" -w
    folder="$(unix_path "$INSTALLED_FOLDER")"
    for file in DarmikEPI.exe Sorvel187.exe uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
                libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll qt.conf \
                plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll translations/qtbase_ru.qm \
                LICENSE.txt notices/Qt.txt notices/libjpeg-turbo.txt notices/MinGW-runtime.txt; do
        [ -s "$folder/$file" ] || fail_windows "not installed: $file" || return 1
    done
    # The licence and the three notices, each with its own terms.
    grep -q 'MIT License' "$folder/LICENSE.txt" && grep -q 'the personality-tests authors' "$folder/LICENSE.txt" \
        || fail_windows "LICENSE.txt is not the MIT licence of the project" || return 1
    grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$folder/notices/Qt.txt" && grep -q "apt-get source qt6-base=$QT_SOURCE_VERSION" "$folder/notices/Qt.txt" \
        || fail_windows "notices/Qt.txt lacks the LGPL or where the source comes from" || return 1
    grep -q 'Independent JPEG Group' "$folder/notices/libjpeg-turbo.txt" && grep -qi 'BSD' "$folder/notices/libjpeg-turbo.txt" \
        || fail_windows "notices/libjpeg-turbo.txt lacks the IJG or BSD notice" || return 1
    grep -q 'GCC RUNTIME LIBRARY EXCEPTION' "$folder/notices/MinGW-runtime.txt" && grep -q 'winpthreads' "$folder/notices/MinGW-runtime.txt" \
        || fail_windows "notices/MinGW-runtime.txt lacks the runtime exception or winpthreads" || return 1
    local menu
    menu="$(unix_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')"
    [ -s "$menu/Darmik101.lnk" ] && [ -s "$menu/Сорвел 187.lnk" ] || fail_windows "no Start-menu entries in $menu" || return 1
    # Exported as a .reg file (UTF-16): reg query writes in a code page without Cyrillic.
    "$WINE" reg export "$UNINSTALL_KEY" "$(winepath_w "$WINE_TMP/uninstall.reg")" /y >/dev/null 2>&1 \
        || fail_windows "no uninstaller registered" || return 1
    iconv -f UTF-16 -t UTF-8 "$WINE_TMP/uninstall.reg" | tr -d '\r' >"$TEST_OUTPUT/uninstall-key.txt"
    for value in '"DisplayName"="Darmik101 и Сорвел 187"' '"DisplayVersion"="[0-9]+\.[0-9]+\.[0-9]+"' \
                 '"Publisher"="the personality-tests authors"' '"EstimatedSize"=dword:[0-9a-f]{8}' \
                 '"UninstallString"=".*uninstall.exe' '"QuietUninstallString"=".*uninstall.exe.* /S"'; do
        grep -qE "^$value" "$TEST_OUTPUT/uninstall-key.txt" || fail_windows "the registration lacks $value" || return 1
    done
    log "installed and checked in $((SECONDS - start)) s"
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

startup_times() {
    local bare darmik sorvel
    # Once first, so that what Wine does at its first start in a prefix is not counted.
    WINEPATH="$(build_tree_path)" startup_time "Bare Qt window" "$PROGRAMS_BUILD/bin/BareWindow.exe" >/dev/null
    bare="$(WINEPATH="$(build_tree_path)" startup_time "Bare Qt window" "$PROGRAMS_BUILD/bin/BareWindow.exe")"
    darmik="$(startup_time "методика Дармика-EPI" "$INSTALLED_FOLDER\\DarmikEPI.exe")"
    sorvel="$(startup_time "Сорвел 187" "$INSTALLED_FOLDER\\Sorvel187.exe")"
    log "start-up under Wine to the window shown: bare Qt window $bare s, DarmikEPI $darmik s, Sorvel187 $sorvel s"
}

end_to_end_tests() {
    local start=$SECONDS test code=0 e2e="$REPO_ROOT/tests/e2e" linux="$REPO_ROOT/build/default/bin"
    for test in "darmik_keyboard.sh" "sorvel_keyboard.sh" "handover.sh darmik" "handover.sh sorvel"; do
        local name="${test// /-}"
        name="${name%.sh}"
        if E2E_OUTPUT="$TEST_OUTPUT/e2e/$name" E2E_PLATFORM="$REPO_ROOT/tests/windows/e2e-wine.sh" \
            DARMIK="$INSTALLED_FOLDER\\DarmikEPI.exe" SORVEL="$INSTALLED_FOLDER\\Sorvel187.exe" \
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
    if "$WINE" reg query 'HKCU\Software\QtProject' >"$TEST_OUTPUT/qtproject-key.txt" 2>&1; then
        log "FAIL: the programs left HKCU\Software\QtProject in the registry"
        code=1
    fi
    log "end-to-end tests under Wine in $((SECONDS - start)) s"
    return "$code"
}

uninstall_test() {
    local folder menu
    folder="$(unix_path "$INSTALLED_FOLDER")"
    menu="$(unix_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')"
    "$WINE" "$INSTALLED_FOLDER\\uninstall.exe" /S
    # The uninstaller runs from a copy of itself in the temporary folder, and waits for nothing.
    "$WINESERVER" -w
    [ ! -e "$folder" ] || fail_windows "left behind: $(find "$folder" | head -n 5 | tr '\n' ' ')" || return 1
    [ ! -e "$menu/Darmik101.lnk" ] && [ ! -e "$menu/Сорвел 187.lnk" ] || fail_windows "Start-menu entries left" || return 1
    ! "$WINE" reg query "$UNINSTALL_KEY" >/dev/null 2>&1 || fail_windows "the uninstaller's registration is left" || return 1
    log "uninstalled: no file, entry or registration left"
}

run_windows_tests() {
    local start=$SECONDS code=0
    wine_world
    unit_tests || code=1
    install_test || return 1
    startup_times
    end_to_end_tests || code=1
    uninstall_test || code=1
    log "Windows tests $([ "$code" = 0 ] && echo passed || echo FAILED) in $((SECONDS - start)) s"
    return "$code"
}
