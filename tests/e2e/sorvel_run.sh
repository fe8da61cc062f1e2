# One whole Sorvel187 run in real windows: name (Cyrillic and from a Latin keyboard), age with a
# refused letter, sex, the instruction (with a refused close), the 187 items by clicks (with a
# refused close on the way), the results view, the profile saved as JPEG through the real file
# dialog after a refused close, the report saved the same way, and the program left.
#
# The saved report must be byte for byte the one the answers call for, date line included: the
# expected file is built apart from the program's report writer (see SorvelExpected) with the
# date that date(1) gives for the programs' regional settings. The run may cross midnight, so
# the date from before and the one from after the run are both tried.
# The picture must decode as 514 x 463, and its red profile line must pass through the sten of
# each of the sixteen factors.
source "$(dirname "$0")/lib.sh"
: "${SORVEL:?}" "${SORVEL_EXPECTED:?}" "${JPEG_INFO:?}"

NAME="Соколова Мария"
AGE=35
SEX=female

# The answers clicked, a, b or c for items 1..187, in an irregular pattern.
ANSWERS=""
for k in $(seq 1 187); do
    ANSWERS+="$(printf '%s' abc | cut -c$(((k * 7 + k / 11) % 3 + 1)))"
done

# Window layout, in client-area pixels, as the windows are laid out.
NAME_FIELD=(150 45)
WOMAN=(210 120)
GO_ON=(154 178)      # "Далее"
START=(185 223)      # "Старт теста"
OPTION_X=20          # a point on the first line of each option
OPTION_Y=(136 175 214)
NEXT=(80 282)        # "Следующий вопрос"
# In the results view the buttons keep their distance from the bottom edge.
BUTTONS_FROM_BOTTOM=22
PROFILE_X=80         # "Создать диаграмму"
SAVE_X=252           # "Сохранить результаты"
EXIT_X=447           # "Выход"
MENU_SAVE=(12 9)     # the profile window's first top-level command, "Сохранить"

start_x
day_before="$(today)"
start_program sorvel "$SORVEL"

step "filling in the respondent window"
fio="$(wait_window "Сорвел 187")"
wait_active "$fio"
shot 1-respondent "$fio"
# The name field has the focus when the window opens.
type_text "Соколова "
type_text "Vfhbz" # a Latin keyboard: the Russian letters of the same keys
key Return        # on to the age field
type_text "3x5"   # the letter is refused
key Return        # on to "Мужчина"
click "$fio" "${WOMAN[@]}"
shot 2-respondent-filled "$fio"
click "$fio" "${GO_ON[@]}"
wait_map_state "$fio" IsUnMapped

step "the instruction"
instruction="$(wait_window "Инструкция")"
shot 3-instruction "$instruction"
close_window "$instruction"
answer_question "Внимание" no
[ "$(map_state "$instruction")" = IsViewable ] || fail "the instruction went away after \"Нет\""
click "$instruction" "${START[@]}"
wait_map_state "$instruction" IsUnMapped
test_window="$(wait_window "Тест Сорвел 187")"
shot 4-test "$test_window"
items_height="$(client_height "$test_window")"

answer_clicks() { # FROM TO [last]: option and Next for items FROM..TO; "last" leaves out the last Next
    local args=() k option
    for ((k = $1; k <= $2; k++)); do
        option="${ANSWERS:k-1:1}"
        case "$option" in a) args+=("$OPTION_X" "${OPTION_Y[0]}") ;; b) args+=("$OPTION_X" "${OPTION_Y[1]}") ;;
        c) args+=("$OPTION_X" "${OPTION_Y[2]}") ;; esac
        [ "$k" = "$2" ] && [ "${3:-}" = last ] || args+=("${NEXT[@]}")
    done
    clicks "$test_window" "${args[@]}"
}

step "answering items 1 to 60"
answer_clicks 1 60
step "refusing to close the test at item 61"
close_window "$test_window"
answer_question "Внимание!" no
[ "$(map_state "$test_window")" = IsViewable ] || fail "the test window went away after \"Нет\""
step "answering items 61 to 187"
answer_clicks 61 187 last
shot 5-test-last-item "$test_window"
click "$test_window" "${NEXT[@]}" # now "Результат теста"

step "the results view"
for _ in $(seq $((E2E_WAIT * 20))); do
    [ "$(client_height "$test_window")" != "$items_height" ] && break
    sleep 0.05
done
height="$(client_height "$test_window")"
[ "$height" != "$items_height" ] || fail "no results view: the window stayed $items_height pixels high (a lost click?)"
buttons_y=$((height - BUTTONS_FROM_BOTTOM))
shot 6-results "$test_window"

step "refusing to leave the unsaved results"
click "$test_window" "$EXIT_X" "$buttons_y"
answer_question "Внимание!" no
[ "$(map_state "$test_window")" = IsViewable ] || fail "the test window went away after \"Нет\""

step "the profile"
click "$test_window" "$PROFILE_X" "$buttons_y"
profile_window="$(wait_window "Профиль личности")"
shot 7-profile "$profile_window"
close_window "$profile_window"
answer_question "Внимание!" no
[ "$(map_state "$profile_window")" = IsViewable ] || fail "the profile window went away after \"Нет\""
click "$profile_window" "${MENU_SAVE[@]}"
save_through_dialog "$E2E_FILES/profile" # the dialog adds ".jpg"
picture="$E2E_FILES/profile.jpg"
wait_file "$picture"
close_window "$profile_window" # saved: closes without a question
wait_map_state "$profile_window" IsUnMapped
wait_active "$test_window"

step "saving the report"
click "$test_window" "$SAVE_X" "$buttons_y"
save_through_dialog "$E2E_FILES/sorvel-report" # the dialog adds ".txt"
report="$E2E_FILES/sorvel-report.txt"
wait_file "$report"

step "leaving after the save"
click "$test_window" "$EXIT_X" "$buttons_y"
wait_exit "$sorvel_PID"
[ "$EXIT_CODE" = 0 ] || fail "Sorvel187 ended with $EXIT_CODE"
[ -z "$(find_window "Внимание!")" ] || fail "a question was left open"
day_after="$(today)"
check_nothing_written

step "checking the saved report"
expected="$E2E_OUTPUT/expected-report.txt"
expect() {
    "$SORVEL_EXPECTED" --answers "$ANSWERS" --name "$NAME" --age "$AGE" --sex "$SEX" --date "$1" \
        --report "$expected"
}
stens="$(expect "$day_before")" || fail "no expected report"
if [ "$day_after" != "$day_before" ] && ! cmp -s "$report" "$expected"; then
    expect "$day_after" >/dev/null
fi
same_bytes "$report" "$expected"

step "checking the saved picture"
check_profile_picture "$picture" "$stens"
log "PASS: stens $stens; report, picture and windows in $E2E_OUTPUT"
