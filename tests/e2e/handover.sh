# handover.sh darmik|sorvel: the single-instance hand-over between the two programs. The named
# program runs; the other one is started twice while it runs:
#   1. with the running copy on its respondent window behind another program's window: the
#      second start ends with 0 and never opens a window, and the respondent window comes forward;
#   2. with the running copy minimised in the middle of its test: the second start restores it.
# Then the running copy is ended through its own question box.
source "$(dirname "$0")/lib.sh"
: "${DARMIK:?}" "${SORVEL:?}"

case "${1:-}" in
darmik)
    running="$DARMIK" other="$SORVEL" respondent_title="методика Дармика-EPI" test_title="методика Дармика-EPI"
    ;;
sorvel)
    running="$SORVEL" other="$DARMIK" respondent_title="Сорвел 187" test_title="Тест Сорвел 187"
    ;;
*)
    echo "usage: handover.sh darmik|sorvel" >&2
    exit 2
    ;;
esac

start_x
start_program first "$running"
fio="$(wait_window "$respondent_title")"
wait_active "$fio"
connected_to_x "$first_PID" || fail "the server's log does not show the running copy's connection"

# second_start: starts the other program and checks that it hands over: exit code 0 and no
# connection to the X server at all, so it cannot have shown anything.
second_start() {
    start_program second "$other"
    wait_exit "$second_PID"
    [ "$EXIT_CODE" = 0 ] || fail "the second start ended with $EXIT_CODE"
    ! connected_to_x "$second_PID" || fail "the second start connected to the X server"
}

step "another program's window in front"
xmessage -geometry 500x200+0+0 "another program" >/dev/null 2>&1 &
E2E_PIDS+=($!)
other_window="$(wait_window "xmessage")"
xdotool windowactivate --sync "$other_window"
wait_active "$other_window"
"$SCREENSHOT" "$E2E_OUTPUT/1-behind-another.png"

step "second start over the respondent window"
second_start
wait_brought_forward "$fio"
[ "$(map_state "$fio")" = IsViewable ] || fail "the respondent window is not shown"
"$SCREENSHOT" "$E2E_OUTPUT/2-respondent-forward.png"

step "going on to the test"
if [ "$1" = darmik ]; then
    type_text "Тест"
    click "$fio" 270 308
else
    type_text "Тест"
    key Return
    type_text "40"
    key Return
    click "$fio" 96 120  # "Мужчина"
    click "$fio" 154 178 # "Далее"
    instruction="$(wait_window "Инструкция")"
    click "$instruction" 185 223 # "Старт теста"
fi
wait_map_state "$fio" IsUnMapped
test_window="$(wait_window "$test_title" "$fio")"

if can_be_minimised "$test_window"; then
    step "minimising the test window"
    xdotool windowminimize "$test_window"
    wait_map_state "$test_window" IsUnMapped
    "$SCREENSHOT" "$E2E_OUTPUT/3-minimised.png"

    step "second start over the minimised test"
    second_start
    wait_map_state "$test_window" IsViewable
    wait_brought_forward "$test_window"
    "$SCREENSHOT" "$E2E_OUTPUT/4-restored.png"
else
    log "the test window cannot be minimised on this platform: no second start over it"
fi

step "ending the running copy"
close_window "$test_window"
answer_question "Внимание!" yes
wait_exit "$first_PID"
[ "$EXIT_CODE" = 0 ] || fail "the running copy ended with $EXIT_CODE"
log "PASS"
