# One whole DarmikEPI run in real windows: the name typed in Cyrillic and on a Latin keyboard,
# the 57 statements answered by clicks (with a refused close of the test window on the way), the
# result refused to close unsaved, saved through the real file dialog, and the program left. The
# saved file must hold exactly the five lines the answers call for.
source "$(dirname "$0")/lib.sh"
: "${DARMIK:?}"

# The answers clicked: "Да" except on every third statement.
ANSWERS=""
for k in $(seq 1 57); do
    if ((k % 3)); then ANSWERS+=Y; else ANSWERS+=N; fi
done

# Window layout, in client-area pixels, from the windows' code.
NAME_FIELD=(220 100)
START_BUTTON=(270 308)
YES_BUTTON=(161 175)
NO_BUTTON=(261 175)
MENU_FILE=(12 9)
MENU_EXIT=(78 9) # the top-level command right of "Файл", in the program's menu font

start_x
day_before="$(today)"
start_program darmik "$DARMIK"

step "filling in the respondent window"
fio="$(wait_window "методика Дармика-EPI")"
wait_active "$fio"
shot 1-respondent "$fio"
# The field has the focus when the window opens. A Latin keyboard types the Russian letters of
# the same keys; the digit is refused and leaves the text as it was.
type_text "Cbljhjd"
type_text "7"
type_text " Иван"
shot 2-respondent-filled "$fio"
click "$fio" "${START_BUTTON[@]}"
wait_map_state "$fio" IsUnMapped
test_window="$(wait_window "методика Дармика-EPI" "$fio")"
shot 3-test "$test_window"

answer_clicks() { # FROM TO: the clicks for items FROM..TO
    local args=() k
    for ((k = $1; k <= $2; k++)); do
        if [ "${ANSWERS:k-1:1}" = Y ]; then args+=("${YES_BUTTON[@]}"); else args+=("${NO_BUTTON[@]}"); fi
    done
    clicks "$test_window" "${args[@]}"
}

step "answering items 1 to 20"
answer_clicks 1 20
step "refusing to close the test at item 21"
close_window "$test_window"
answer_question "Внимание!" no
[ "$(map_state "$test_window")" = IsViewable ] || fail "the test window went away after \"Нет\""
shot 4-test-item21 "$test_window"
step "answering items 21 to 57"
answer_clicks 21 57
wait_map_state "$test_window" IsUnMapped
results="$(wait_window "Результаты теста Дармик-EPI")"
shot 5-results "$results"

step "refusing to leave the unsaved result"
click "$results" "${MENU_EXIT[@]}"
answer_question "Внимание!" no
sleep 0.3
[ "$(map_state "$results")" = IsViewable ] || fail "the results window went away after \"Нет\""

step "saving the result"
click "$results" "${MENU_FILE[@]}"
key Down Return # "Сохранить как текст..."
save_through_dialog "$E2E_FILES/darmik-report" # the dialog adds ".txt"
report="$E2E_FILES/darmik-report.txt"
wait_file "$report"

step "leaving after the save"
click "$results" "${MENU_EXIT[@]}"
wait_exit "$darmik_PID"
[ "$EXIT_CODE" = 0 ] || fail "DarmikEPI ended with $EXIT_CODE"
day_after="$(today)"
check_nothing_written

step "checking the saved result"
darmik_check_report "$report" "$ANSWERS" "Сидоров Иван" "$day_before" "$day_after"
log "PASS: E=$E N=$N S=$S, report and windows in $E2E_OUTPUT"
