# The portable copy's tests under Wine, sourced by tests.sh: portable_tests. The zip is unpacked
# onto a drive D: of the prefix (a USB stick, say) into a folder with Cyrillic letters and spaces,
# and the programs run from there.

PORTABLE_PLACE='D:\Психолог\Тесты 2027'

# check_zip_names ZIP: every name in the zip's central directory that is not plain ASCII carries
# the UTF-8 flag (bit 11), without which Windows reads the name in the console's code page.
check_zip_names() {
    local zip="$1" offset flags length name
    while read -r offset; do
        flags=$(od -An -tu2 -j $((offset + 8)) -N2 "$zip" | tr -d ' ')
        length=$(od -An -tu2 -j $((offset + 28)) -N2 "$zip" | tr -d ' ')
        name="$(dd if="$zip" bs=1 skip=$((offset + 46)) count="$length" status=none)"
        if LC_ALL=C grep -q '[^ -~]' <<<"$name" && ((!(flags & 0x800))); then
            fail_windows "the zip's name $name lacks the UTF-8 flag"
            return 1
        fi
    done < <(LC_ALL=C grep -obUaP 'PK\x01\x02' "$zip" | cut -d: -f1)
}

# check_readme FILE: ПРОЧТИТЕ.txt is Windows-1251 text with CR LF and names every program.
check_readme() {
    local file="$1" text exe
    text="$(iconv -f CP1251 -t UTF-8 "$file")" || fail_windows "ПРОЧТИТЕ.txt is not Windows-1251 text" || return 1
    ! iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1 || fail_windows "ПРОЧТИТЕ.txt is UTF-8, not Windows-1251" || return 1
    [ "$(LC_ALL=C grep -c $'\r$' "$file")" = "$(wc -l <"$file")" ] || fail_windows "ПРОЧТИТЕ.txt has lines without CR LF" || return 1
    grep -q 'Windows 10 и Windows 11' <<<"$text" || fail_windows "ПРОЧТИТЕ.txt does not say which Windows" || return 1
    for exe in $(cut -f1 "$PROGRAMS_BUILD/packaging/windows/programs.txt"); do
        grep -q "$exe" <<<"$text" || fail_windows "ПРОЧТИТЕ.txt does not say how to start $exe" || return 1
    done
}

# The state of everything but the portable copy: the prefix's whole C: drive and both halves of the
# registry, without Wine's time stamps.
everything_else() {
    registry_files >/dev/null
    (cd "$WINEPREFIX/drive_c" && find . | sort)
    registry_text "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg"
}

portable_tests() {
    local start=$SECONDS code=0 stick folder place
    fresh_prefix portable
    stick="$WINE_TMP/stick"
    mkdir -p "$stick"
    ln -s "$stick" "$WINEPREFIX/dosdevices/d:"
    place="$(unix_path "$PORTABLE_PLACE")"
    mkdir -p "$place"
    check_zip_names "$PORTABLE" || return 1
    (cd "$place" && cmake -E tar xf "$PORTABLE") || fail_windows "the zip does not unpack" || return 1
    folder="$(find "$place" -mindepth 1 -maxdepth 1)"
    [ "$(wc -l <<<"$folder")" = 1 ] && [ -d "$folder" ] || fail_windows "the zip holds more than one folder" || return 1
    check_folder "$folder" ПРОЧТИТЕ.txt || return 1
    check_readme "$folder/ПРОЧТИТЕ.txt" || return 1
    log "portable: unpacked into $PORTABLE_PLACE and checked in $((SECONDS - start)) s"

    # The programs run from there and write nothing but the files saved (which the tests put
    # elsewhere, in their output folder): neither beside themselves nor anywhere in the prefix.
    (cd "$stick" && find . -type f -exec md5sum {} + | sort) >"$WINE_TMP/stick-before"
    everything_else >"$WINE_TMP/else-before"
    end_to_end portable "$PORTABLE_PLACE\\$(basename "$folder")" darmik_keyboard.sh "handover.sh sorvel" || code=1
    (cd "$stick" && find . -type f -exec md5sum {} + | sort) >"$WINE_TMP/stick-after"
    everything_else >"$WINE_TMP/else-after"
    diff "$WINE_TMP/stick-before" "$WINE_TMP/stick-after" >"$TEST_OUTPUT/portable-beside.diff" \
        || fail_windows "the programs wrote beside themselves ($TEST_OUTPUT/portable-beside.diff)" || code=1
    diff "$WINE_TMP/else-before" "$WINE_TMP/else-after" >"$TEST_OUTPUT/portable-elsewhere.diff" \
        || fail_windows "the programs wrote into the prefix ($TEST_OUTPUT/portable-elsewhere.diff)" || code=1

    # Deleting the folder is all it takes.
    rm -rf "$folder"
    check_nothing_left || return 1
    log "portable: deleted, nothing of ours left"
    return "$code"
}
