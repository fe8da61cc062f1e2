# darmik_keyboard.sh [SCALE]: DarmikEPI from the first key to the saved file by the keyboard alone,
# every key through xdotool as the keyboard sends it: the name on a Latin keyboard and Enter; each
# statement answered by Space on the focused answer button, Tab moving between "Да" and "Нет"; in
# the results, Alt alone, Down, Enter for "Сохранить как текст...", the path typed into the real file
# dialog; Alt, Right, Enter for "Выход". The saved file must hold exactly the five lines the answers
# call for.
#
# With SCALE (2, say) the same run is made twice, unscaled and then at QT_SCALE_FACTOR=SCALE, each
# with a look at the About window (its button never takes the focus, so it is clicked). Every
# window at the scale must be SCALE times its unscaled size, and the saved file the same.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/passes.sh"
: "${DARMIK:?}"

SCALE="${1:-}"
NAME_KEYS="Gtnhjdf Fyyf" # the Latin keys of "Петрова Анна"
NAME="Петрова Анна"

# The answers: "Нет" in runs of one and two, so that Tab is pressed both after a change of answer
# and not at all between equal ones.
ANSWERS=""
for k in $(seq 1 57); do
    if (((k * 5 + k / 4) % 7 < 3)); then ANSWERS+=N; else ANSWERS+=Y; fi
done

ABOUT_BUTTON=(56 308) # "О проекте" in the respondent window, in logical pixels

# answer_keys: the keys for all the answers. The focus starts on "Да" and stays on the button used.
answer_keys() {
    local focus=Y k answer
    ANSWER_KEYS=()
    for ((k = 0; k < 57; k++)); do
        answer="${ANSWERS:k:1}"
        if [ "$answer" != "$focus" ]; then
            ANSWER_KEYS+=(Tab)
            focus="$answer"
        fi
        ANSWER_KEYS+=(space)
    done
}
answer_keys

# darmik_pass [about]: one run in the current pass; "about" looks at the About window on the way.
darmik_pass() {
    local fio about test_window results report day_before day_after
    day_before="$(today)"
    start_in_pass darmik "$DARMIK"

    step "$PASS: the respondent window"
    fio="$(wait_window "методика Дармика-EPI")"
    wait_active "$fio"
    state respondent "$fio"
    if [ "${1:-}" = about ]; then
        step "$PASS: the About window"
        click "$fio" "$(scaled "${ABOUT_BUTTON[0]}")" "$(scaled "${ABOUT_BUTTON[1]}")"
        about="$(wait_window "О проекте")"
        wait_active "$about"
        state about "$about"
        keys Escape
        wait_map_state "$about" IsUnMapped
        wait_active "$fio"
    fi

    step "$PASS: the name, and Enter"
    # The name field has the focus from the start (and again after the About window).
    type_text "$NAME_KEYS"
    state respondent-filled "$fio"
    keys Return
    wait_map_state "$fio" IsUnMapped
    test_window="$(wait_window "методика Дармика-EPI" "$fio")"
    wait_active "$test_window"
    state test "$test_window"

    step "$PASS: the 57 answers by Space and Tab"
    keys "${ANSWER_KEYS[@]}"
    wait_map_state "$test_window" IsUnMapped
    results="$(wait_window "Результаты теста Дармик-EPI")"
    wait_active "$results"
    state results "$results"

    step "$PASS: Alt, Down, Enter: saving"
    keys alt
    keys Down Return # "Сохранить как текст..."
    save_through_dialog "$PASS_FILES/отчёт" # the dialog adds ".txt"
    report="$PASS_FILES/отчёт.txt"
    wait_file "$report"
    wait_active "$results"

    step "$PASS: Alt, Right, Enter: leaving"
    keys alt
    keys Right Return # "Выход"
    wait_exit "$darmik_PID"
    [ "$EXIT_CODE" = 0 ] || fail "DarmikEPI ended with $EXIT_CODE"
    [ -z "$(find_window "Внимание!")" ] || fail "a question was left open"
    day_after="$(today)"

    step "$PASS: checking the saved result"
    darmik_check_report "$report" "$ANSWERS" "$NAME" "$day_before" "$day_after" "$E2E_OUTPUT/$PASS/expected.txt"
}

start_x
begin_pass 1
if [ -z "$SCALE" ]; then
    darmik_pass
    log "PASS: E=$E N=$N S=$S, report and windows in $E2E_OUTPUT"
    exit 0
fi
darmik_pass about
begin_pass "$SCALE"
darmik_pass about
check_scaled_sizes "$SCALE"
log "PASS at scale $SCALE: E=$E N=$N S=$S, windows in $E2E_OUTPUT/$PASS"
