# The installer's tests under Wine, sourced by tests.sh: installer_tests and older_windows_tests.
# Under Wine the user is an administrator, as the one who sets up a school's computer is: the
# installer offers both modes, and the command line chooses one.

NSIS_KEY='Software\Microsoft\Windows\CurrentVersion\Uninstall\personality-tests'

# run_installer ARGUMENTS...: the installer, silently, waiting for every process it started.
run_installer() { wine_wait "$INSTALLER" /S "$@"; }

# The uninstaller runs from a copy of itself in the temporary folder, and waits for nothing:
# wine_wait waits for that copy too.
run_uninstaller() { wine_wait "$@"; }

# nsis_mode_test MODE ROOT FOLDER MENU: one mode (AllUsers or CurrentUser) in a fresh prefix:
# installed into FOLDER (Windows path) with its Start-menu entries in MENU and its registration
# under ROOT (HKLM or HKCU); installed a second time over the first; the programs run from there;
# uninstalled by the command the registration gives, leaving nothing of ours.
nsis_mode_test() {
    local mode="$1" root="$2" folder="$3" menu="$4" label start=$SECONDS code=0
    label="installer-$(tr '[:upper:]' '[:lower:]' <<<"$mode")"
    fresh_prefix "$label"
    folder="$(wine_expand "$folder")"
    menu="$(wine_expand "$menu")"
    local unix_folder unix_menu
    unix_folder="$(unix_path "$folder")"
    unix_menu="$(unix_path "$menu")"
    machine_state >"$WINE_TMP/machine-before"

    run_installer "/$mode" || fail_windows "the installer (/$mode) ended with $?" || return 1
    check_installed "$label" "$unix_folder" "$unix_menu" "$root" || return 1
    # A second installation of the same version replaces the first in place.
    run_installer "/$mode" || fail_windows "the second installation (/$mode) ended with $?" || return 1
    check_installed "$label-again" "$unix_folder" "$unix_menu" "$root" || return 1
    log "$label: installed twice into $folder and checked in $((SECONDS - start)) s"

    if [ "$mode" = AllUsers ]; then
        startup_times "$folder"
        end_to_end "$label" "$folder" darmik_keyboard.sh sorvel_keyboard.sh "handover.sh darmik" \
            "handover.sh sorvel" || code=1
        summary_export_test "$folder" || code=1
    else
        end_to_end "$label" "$folder" darmik_keyboard.sh "handover.sh sorvel" || code=1
        # Neither the per-user installation nor the programs touched the machine's part.
        machine_state >"$WINE_TMP/machine-after"
        diff "$WINE_TMP/machine-before" "$WINE_TMP/machine-after" >"$TEST_OUTPUT/$label-machine.diff" \
            || fail_windows "$label wrote under Program Files, ProgramData or HKLM ($TEST_OUTPUT/$label-machine.diff)" \
            || code=1
    fi

    # For all users, uninstalled by what «Программы и компоненты» would run.
    local quiet
    quiet="$(sed -n 's/^"QuietUninstallString"="\(.*\)"$/\1/p' "$TEST_OUTPUT/$label-key.txt" | sed 's/\\"/"/g; s/\\\\/\\/g')"
    [[ "$quiet" == *"/$mode /S" ]] || fail_windows "the quiet uninstall command $quiet is not for /$mode" || return 1
    if [ "$mode" = AllUsers ]; then
        local exe="${quiet#\"}"
        exe="${exe%%\"*}"
        # shellcheck disable=SC2086 # the arguments, one word each
        run_uninstaller "$exe" ${quiet#\"$exe\" } || fail_windows "the uninstaller ended with $?" || return 1
    else
        # For the current user, with an installation for all users beside it, by the uninstaller
        # started from its folder without a word of its mode: it must remove its own installation
        # and leave the other whole, which an administrator's default mode would have removed.
        local all_users
        all_users="$(unix_path 'C:\Program Files\personality-tests')"
        run_installer /AllUsers || fail_windows "the installation for all users beside ended with $?" || return 1
        run_uninstaller "$folder\\uninstall.exe" /S || fail_windows "the uninstaller ended with $?" || return 1
        check_folder "$all_users" uninstall.exe || return 1
        check_menu "$(unix_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')" present || return 1
        "$WINE" reg query "HKLM\\$NSIS_KEY" >/dev/null 2>&1 || fail_windows "the installation for all users lost its registration" || return 1
        run_uninstaller 'C:\Program Files\personality-tests\uninstall.exe' /AllUsers /S \
            || fail_windows "the uninstaller for all users ended with $?" || return 1
    fi
    [ ! -e "$unix_folder" ] || fail_windows "left behind: $(find "$unix_folder" | head -n 5 | tr '\n' ' ')" || return 1
    check_menu "$unix_menu" absent || return 1
    ! "$WINE" reg query "$root\\$NSIS_KEY" >/dev/null 2>&1 || fail_windows "the registration under $root is left" || return 1
    check_nothing_left || return 1
    log "$label: uninstalled, nothing of ours left"
    return "$code"
}

# check_installed LABEL UNIX_FOLDER UNIX_MENU ROOT: the files, entries and registration of one
# installation, and no registration under the other root.
check_installed() {
    local label="$1" folder="$2" menu="$3" root="$4" other
    check_folder "$folder" uninstall.exe || return 1
    check_menu "$menu" present || return 1
    export_key "$root\\$NSIS_KEY" "$TEST_OUTPUT/$label-key.txt" || fail_windows "no registration under $root" || return 1
    check_registration "$TEST_OUTPUT/$label-key.txt" "[0-9]+.[0-9]+.[0-9]+" || return 1
    local value
    for value in '"EstimatedSize"=dword:[0-9a-f]{8}' '"InstallLocation"=".+"' '"UninstallString"=".*uninstall.exe.*"' \
                 '"QuietUninstallString"=".*uninstall.exe.* /S"'; do
        grep -qE "^$value" "$TEST_OUTPUT/$label-key.txt" || fail_windows "the registration lacks $value" || return 1
    done
    [ "$root" = HKLM ] && other=HKCU || other=HKLM
    ! "$WINE" reg query "$other\\$NSIS_KEY" >/dev/null 2>&1 || fail_windows "a registration under $other too" || return 1
}

installer_tests() {
    local code=0
    nsis_mode_test AllUsers HKLM 'C:\Program Files\personality-tests' \
        'C:\ProgramData\Microsoft\Windows\Start Menu\Programs' || code=1
    nsis_mode_test CurrentUser HKCU '%LOCALAPPDATA%\Programs\personality-tests' \
        '%APPDATA%\Microsoft\Windows\Start Menu\Programs' || code=1
    return "$code"
}

# On Windows 7 the installer and the MSI refuse, silently with an exit code, and install nothing.
older_windows_tests() {
    fresh_prefix older-windows win7
    local code=0
    run_installer /AllUsers || code=$?
    [ "$code" = 3 ] || fail_windows "the installer on Windows 7 ended with $code, not 3" || return 1
    code=0
    run_msiexec /i "$(winepath_w "$MSI")" /qn || code=$?
    # 1603, the Installer's "fatal error", of which a Unix exit code keeps the low byte.
    [ "$code" = $((1603 % 256)) ] || fail_windows "the MSI on Windows 7 ended with $code, not 1603" || return 1
    check_nothing_left || return 1
    log "Windows 7: the installer and the MSI refused, nothing installed"
}
