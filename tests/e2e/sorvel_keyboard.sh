# sorvel_keyboard.sh [SCALE]: Sorvel187 from the first key to the saved files by the keyboard alone,
# every key through xdotool as the keyboard sends it:
#   respondent: the name on a Latin keyboard, its second half with Caps Lock on, Enter, the age, Enter, Space on "Мужчина", Tab, Space;
#   instruction: Tab, Space;
#   each of the 187 items: Down 0 to 2 times, Space, Tab, Space;
#   results: Space opens the profile; there Alt, Enter saves the picture through the real file
#   dialog, Alt, Right, Right, Enter shows the About window (Escape closes it), Alt, Right, Enter
#   closes the profile; back in the results Tab, Space saves the report, Tab, Space leaves.
# The report must be byte for byte the one the answers call for (see SorvelExpected), the picture
# the 514 x 463 profile through the stens of the answers.
#
# With SCALE (2, say) the same run is made twice, unscaled and then at QT_SCALE_FACTOR=SCALE. Every
# window at the scale must be SCALE times its unscaled size, and the saved files the same: the
# report as the answers call for, the picture byte for byte as unscaled.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/passes.sh"
: "${SORVEL:?}" "${SORVEL_EXPECTED:?}" "${JPEG_INFO:?}"

SCALE="${1:-}"
NAME_KEYS="Vjhjpjd " # the Latin keys of "Морозов ", then with Caps Lock on those of "ЖУКОВ ЭДУАРД",
CAPS_KEYS=";erjd 'lefhl" # where the punctuation keys of Ж and Э give capitals as the letter keys do
NAME="Морозов ЖУКОВ ЭДУАРД"
AGE=42
SEX=male

# The answers, a, b or c for items 1..187: as many Downs from the first option.
ANSWERS=""
ANSWER_KEYS=()
for k in $(seq 1 187); do
    downs=$(((k * 5 + k / 7) % 3))
    ANSWERS+="$(printf '%s' abc | cut -c$((downs + 1)))"
    for ((d = 0; d < downs; d++)); do ANSWER_KEYS+=(Down); done
    ANSWER_KEYS+=(space Tab space)
done

# In the results view the window is 400 pixels high with the window manager's frame, so its client
# height differs from that of the items.
wait_results_view() { # WINDOW ITEMS_HEIGHT
    for _ in $(seq $((E2E_WAIT * 20))); do
        [ "$(client_height "$1")" != "$2" ] && return 0
        sleep 0.05
    done
    fail "no results view: the window stayed $2 pixels high (a lost key?)"
}

sorvel_pass() {
    local fio instruction test_window items_height profile about picture report day_before day_after stens
    day_before="$(today)"
    start_in_pass sorvel "$SORVEL"

    step "$PASS: the respondent window"
    fio="$(wait_window "Сорвел 187")"
    wait_active "$fio"
    state respondent "$fio"
    # The name field has the focus from the start.
    type_text "$NAME_KEYS"
    keys Caps_Lock
    type_text "$CAPS_KEYS"
    keys Caps_Lock
    keys Return
    type_text "$AGE"
    keys Return space # on "Мужчина"
    keys Tab
    state respondent-filled "$fio"
    keys space # "Далее"
    wait_map_state "$fio" IsUnMapped

    step "$PASS: the instruction: Tab, Space"
    instruction="$(wait_window "Инструкция")"
    wait_active "$instruction"
    state instruction "$instruction"
    keys Tab space # "Старт теста"
    wait_map_state "$instruction" IsUnMapped
    test_window="$(wait_window "Тест Сорвел 187")"
    wait_active "$test_window"
    state test "$test_window"
    items_height="$(client_height "$test_window")"

    step "$PASS: the 187 answers by Down, Space, Tab, Space"
    keys "${ANSWER_KEYS[@]}"
    wait_results_view "$test_window" "$items_height"
    state results "$test_window" outer

    step "$PASS: Space: the profile"
    keys space # "Создать диаграмму"
    profile="$(wait_window "Профиль личности")"
    wait_active "$profile"
    state profile "$profile"

    step "$PASS: Alt, Enter: saving the picture"
    keys alt
    keys Return # "Сохранить"
    save_through_dialog "$PASS_FILES/профиль" # the dialog adds ".jpg"
    picture="$PASS_FILES/профиль.jpg"
    wait_file "$picture"
    wait_active "$profile"

    step "$PASS: Alt, Right, Right, Enter: the About window"
    keys alt
    keys Right Right Return # "О проекте"
    about="$(wait_window "О проекте")"
    wait_active "$about"
    state about "$about"
    keys Escape
    wait_map_state "$about" IsUnMapped
    wait_active "$profile"

    step "$PASS: Alt, Right, Enter: closing the saved profile"
    keys alt
    keys Right Return # "Закрыть"
    wait_map_state "$profile" IsUnMapped
    [ -z "$(find_window "Внимание!")" ] || fail "the saved profile asked before closing"
    wait_active "$test_window"

    step "$PASS: Tab, Space: saving the report"
    keys Tab space # "Сохранить результаты"
    save_through_dialog "$PASS_FILES/результаты" # the dialog adds ".txt"
    report="$PASS_FILES/результаты.txt"
    wait_file "$report"
    wait_active "$test_window"

    step "$PASS: Tab, Space: leaving"
    keys Tab space # "Выход"
    wait_exit "$sorvel_PID"
    [ "$EXIT_CODE" = 0 ] || fail "Sorvel187 ended with $EXIT_CODE"
    [ -z "$(find_window "Внимание!")" ] || fail "a question was left open"
    day_after="$(today)"

    step "$PASS: checking the saved report"
    local expected="$E2E_OUTPUT/$PASS/expected-report.txt"
    expect() {
        "$SORVEL_EXPECTED" --answers "$ANSWERS" --name "$NAME" --age "$AGE" --sex "$SEX" --date "$1" \
            --report "$expected"
    }
    stens="$(expect "$day_before")" || fail "no expected report"
    if [ "$day_after" != "$day_before" ] && ! cmp -s "$report" "$expected"; then
        expect "$day_after" >/dev/null
    fi
    same_bytes "$report" "$expected"

    step "$PASS: checking the saved picture"
    check_profile_picture "$picture" "$stens" "$E2E_OUTPUT/$PASS/profile-info.txt"
    STENS="$stens"
}

start_x
begin_pass 1
sorvel_pass
if [ -z "$SCALE" ]; then
    log "PASS: stens $STENS; report, picture and windows in $E2E_OUTPUT"
    exit 0
fi
begin_pass "$SCALE"
sorvel_pass
check_scaled_sizes "$SCALE"

# The saved picture does not depend on the display's scale: the same answers give the same file.
step "comparing the pictures saved at scale 1 and $SCALE"
cmp -s "$E2E_FILES/scale1/профиль.jpg" "$E2E_FILES/$PASS/профиль.jpg" ||
    fail "the picture saved at scale $SCALE differs from the unscaled one"
log "PASS at scale $SCALE: stens $STENS; windows in $E2E_OUTPUT/$PASS"
