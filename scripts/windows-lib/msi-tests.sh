# The MSI's tests under Wine, sourced by tests.sh: msi_tests. An earlier version, built from the
# same source with a lower version number, is installed first; the MSI of this build then
# replaces it (a major upgrade), the programs run from Program Files, and its silent removal
# leaves nothing of ours.

MSI_FOLDER='C:\Program Files\personality-tests'
MSI_UPGRADE_CODE='C1CEFD64-51F5-4B23-B334-4294E1A42119'
PREVIOUS_VERSION=0.9.0

# packed_guid GUID: the form in which Windows Installer names a GUID in the registry (each of the
# first three groups reversed, then every byte's two digits swapped).
packed_guid() {
    local hex="${1//-/}" out="" i
    out+="$(rev <<<"${hex:0:8}")$(rev <<<"${hex:8:4}")$(rev <<<"${hex:12:4}")"
    for ((i = 16; i < 32; i += 2)); do out+="${hex:i+1:1}${hex:i:1}"; done
    printf '%s' "$out"
}
MSI_UPGRADE_KEY="$(packed_guid "$MSI_UPGRADE_CODE")"

# run_msiexec ARGUMENTS...: msiexec, waiting for every process it started.
run_msiexec() { wine_wait msiexec "$@"; }

# our_products FILE: the registrations of ours among everything installed, as a .reg text.
our_products() {
    export_key 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' "$WINE_TMP/products.reg" || return 1
    awk '/^\[/ { key = $0 } /^"DisplayName"="Darmik101 и Сорвел 187"$/ { print key }' "$WINE_TMP/products.reg" >"$1"
}

# check_msi_tables: what the package says of itself: Russian, Windows-1251, the fixed upgrade
# code, the icon of «Программы и компоненты».
check_msi_tables() {
    local properties value
    properties="$(msiinfo export "$MSI" Property | tr -d '\r')"
    [ "$(msiinfo export "$MSI" _ForceCodepage | tr -d '\r\0' | tail -n 1)" = $'1251\t_ForceCodepage' ] \
        || fail_windows "the MSI's strings are not in code page 1251" || return 1
    msiinfo suminfo "$MSI" | grep -qx 'Template: x64;1049' || fail_windows "the MSI's summary is not x64;1049" || return 1
    for value in $'ProductLanguage\t1049' $'UpgradeCode\t{'"$MSI_UPGRADE_CODE"'}' $'ProductName\tDarmik101 и Сорвел 187' \
                 $'Manufacturer\tthe personality-tests authors' $'ARPPRODUCTICON\tProductIcon.ico' $'ALLUSERS\t1'; do
        grep -qxF "$value" <<<"$properties" || fail_windows "the MSI's properties lack ${value//$'\t'/=}" || return 1
    done
    # Exporting a table of binaries writes them into Icon/ of the working folder.
    (cd "$WINE_TMP" && msiinfo export "$MSI" Icon) | tr -d '\r' | grep -q '^ProductIcon.ico' \
        || fail_windows "the MSI has no product icon" || return 1
}

msi_tests() {
    local start=$SECONDS code=0 folder previous="$WINE_TMP/personality-tests-$PREVIOUS_VERSION.msi"
    check_msi_tables || return 1
    cmake -DSOURCE="$PROGRAMS_BUILD/packaging/windows/personality-tests.wxs" -DVERSION=$PREVIOUS_VERSION \
        -DOUTPUT="$previous" -DPUBLISHER="the personality-tests authors" -DPRODUCT_TITLE="Darmik101 и Сорвел 187" \
        -DWIXL=wixl -DMSIBUILD=msibuild -DICONV=iconv -P "$REPO_ROOT/packaging/windows/BuildMsi.cmake" \
        || fail_windows "the MSI of version $PREVIOUS_VERSION could not be built" || return 1
    fresh_prefix msi
    folder="$(unix_path "$MSI_FOLDER")"

    run_msiexec /i "$(winepath_w "$previous")" /qn || fail_windows "msiexec /i of $PREVIOUS_VERSION ended with $?" || return 1
    our_products "$WINE_TMP/products-previous" || fail_windows "no registrations at all" || return 1
    [ "$(wc -l <"$WINE_TMP/products-previous")" = 1 ] || fail_windows "version $PREVIOUS_VERSION is not registered once" || return 1
    run_msiexec /i "$(winepath_w "$MSI")" /qn || fail_windows "msiexec /i ended with $?" || return 1
    our_products "$WINE_TMP/products" || return 1
    [ "$(wc -l <"$WINE_TMP/products")" = 1 ] || fail_windows "after the upgrade $(wc -l <"$WINE_TMP/products") products of ours" || return 1
    ! cmp -s "$WINE_TMP/products-previous" "$WINE_TMP/products" || fail_windows "the upgrade kept the earlier product" || return 1
    export_key "$(sed 's/^\[\(.*\)\]$/\1/' "$WINE_TMP/products")" "$TEST_OUTPUT/msi-key.txt" || return 1
    local version
    version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$PROGRAMS_BUILD/CMakeCache.txt")"
    check_registration "$TEST_OUTPUT/msi-key.txt" "$version" || return 1
    grep -qE '^"UninstallString"=' "$TEST_OUTPUT/msi-key.txt" || fail_windows "the MSI's registration has no uninstall command" || return 1
    check_folder "$folder" || return 1
    # Windows puts the entries of a per-machine package into everyone's Start menu; Wine's msiexec
    # puts them into the user's.
    local menu
    menu="$(unix_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')"
    check_menu "$menu" present 2>/dev/null || menu="$(unix_path "$(wine_expand '%APPDATA%\Microsoft\Windows\Start Menu\Programs')")"
    check_menu "$menu" present || return 1
    log "msi: $PREVIOUS_VERSION installed, upgraded to $version, one product, checked in $((SECONDS - start)) s"

    end_to_end msi "$MSI_FOLDER" darmik_keyboard.sh "handover.sh sorvel" || code=1

    run_msiexec /x "$(winepath_w "$MSI")" /qn || fail_windows "msiexec /x ended with $?" || return 1
    [ ! -e "$folder" ] || fail_windows "left behind: $(find "$folder" | head -n 5 | tr '\n' ' ')" || return 1
    check_menu "$menu" absent || return 1
    our_products "$WINE_TMP/products-after" || return 1
    [ ! -s "$WINE_TMP/products-after" ] || fail_windows "the MSI's registration is left" || return 1
    check_nothing_left || return 1
    log "msi: removed, nothing of ours left"
    return "$code"
}
