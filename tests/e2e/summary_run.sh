# ResultsSummary in a real window: a class's folder (result files of both programs, written by
# their own writers) added through «Добавить папку…» and Qt's folder dialog, the DarmikEPI table
# narrowed by the name filter and sorted by clicks on a column header, the first row shown taken
# out of the summary after each sort, and the rest exported to a workbook through the real save
# dialog. Which respondents the workbook keeps tells whether the filter and the sort did what the
# window showed. Nothing may be written but the workbook, and the class's files stay as they were.
source "$(dirname "$0")/lib.sh"
: "${SUMMARY:?}" "${RESULT_FILES:?}"

# Window layout, in client-area pixels, from the window's code at its first size (1000 × 720).
# The window takes the desktop's font, so its rows and buttons are higher or lower by a few
# pixels from one machine to another: each point lies well inside its control with the
# Liberation fonts alone (a fresh system) and with DejaVu Sans as the default font.
ADD_FOLDER_BUTTON=(203 40)
FILTER_FIELD=(640 40)
MENU_FILE=(12 9)
# With rows in the table, whose row numbers then take a narrow column on the left.
EXTRAVERSION_HEADER=(300 106)
FIRST_ROW=(80 132)
REMOVE_BUTTON=(78 234)

# shot_changed NAME ID BEFORE: waits until the window shows something other than the picture
# BEFORE and then holds still for a moment (a reading ends with the rows, the figures and the
# counts drawn at once), and keeps the last picture as NAME.
shot_changed() {
    local name="$1" id="$2" before="$3" last="" now
    for k in $(seq $((E2E_WAIT * 5))); do
        now="$E2E_TMP/poll$k.png"
        "$SCREENSHOT" "$now" "$id" 2>>"$E2E_OUTPUT/screenshot.log" || fail "no screenshot"
        if ! cmp -s "$now" "$before" && [ -n "$last" ] && cmp -s "$now" "$last"; then
            cp "$now" "$E2E_OUTPUT/$name.png"
            return 0
        fi
        last="$now"
        sleep 0.2
    done
    fail "the window did not settle after the change ($name)"
}

# The DarmikEPI respondents, besides the two of every group ResultFiles writes (Иванова Анна,
# extraversion 12, and Ян, 0): three whose names hold "петр", in an order that no sort gives.
start_x
step "writing the class's files"
class="$E2E_OUTPUT/класс"
"$RESULT_FILES" "$class" 1.txt "Петренко Юрий" 8 5 2 2.txt "Петров Павел" 3 7 4 3.txt "Петрова Ольга" 10 12 1 ||
    fail "ResultFiles could not write the class"
(cd "$class" && find . -type f -exec sha256sum {} + | sort) >"$E2E_TMP/class-before.sha256"
# Times in the past, so that a reading would show in them: the modification time, and the access
# time, which the system would move forward at a first reading after the change of these times.
file_times() { find "$class" -type f -printf '%P %T+ %A+\n' | sort; }
touch -d '2020-01-02 03:04:05' "$class"/*.txt "$class"/*/*.txt
file_times >"$E2E_TMP/class-before.times"

start_program summary "$SUMMARY"
window="$(wait_window "Сводка результатов")"
wait_active "$window"
shot 1-empty "$window"

step "adding the folder through the folder dialog"
click "$window" "${ADD_FOLDER_BUTTON[@]}"
dialog="$(wait_window "Добавить папку")"
wait_active "$dialog"
xdotool key ctrl+a
type_text "$class"
shot 2-folder-dialog "$dialog"
key Return
wait_no_window "Добавить папку"
shot_changed 3-read "$window" "$E2E_OUTPUT/1-empty.png"

step "filtering by name"
click "$window" "${FILTER_FIELD[@]}"
type_text "петр"
step "sorting by extraversion, up, and taking out the first row"
click "$window" "${EXTRAVERSION_HEADER[@]}"
sleep 0.3
shot 4-ascending "$window"
click "$window" "${FIRST_ROW[@]}"
click "$window" "${REMOVE_BUTTON[@]}"
shot_changed 5-removed-first "$window" "$E2E_OUTPUT/4-ascending.png"
step "sorting by extraversion, down, and taking out the first row"
click "$window" "${EXTRAVERSION_HEADER[@]}"
sleep 0.3
shot 6-descending "$window"
click "$window" "${FIRST_ROW[@]}"
click "$window" "${REMOVE_BUTTON[@]}"
shot_changed 7-removed-second "$window" "$E2E_OUTPUT/6-descending.png"

step "exporting to a workbook through the save dialog"
click "$window" "${MENU_FILE[@]}"
key Down Down Down Return # "Экспорт в Excel…", after the two entries that add and the line
save_through_dialog "$E2E_FILES/группа" # the dialog adds ".xlsx"
workbook="$E2E_FILES/группа.xlsx"
wait_file "$workbook"

step "leaving"
close_window "$window"
wait_exit "$summary_PID"
[ "$EXIT_CODE" = 0 ] || fail "ResultsSummary ended with $EXIT_CODE"
check_nothing_written
[ "$(ls -A "$E2E_FILES")" = "группа.xlsx" ] || fail "the run saved more than the workbook: $(ls -A "$E2E_FILES")"

step "checking the class's files"
file_times | diff -u "$E2E_TMP/class-before.times" - >&2 || fail "the class's files' times changed"
# (Read here after their times: this reading moves the access times on.)
(cd "$class" && find . -type f -exec sha256sum {} + | sort) | cmp -s - "$E2E_TMP/class-before.sha256" ||
    fail "the class's files changed"

step "checking the workbook"
# Each sheet of the workbook: its title, then each row's name and, for DarmikEPI, extraversion
# with the type of its cell (n: a number), in the order of the names (the workbook keeps the
# order in which the files were found).
# Debian's own interpreter, which has Debian's openpyxl, whatever python3 comes first on the path.
/usr/bin/python3 - "$workbook" >"$E2E_OUTPUT/workbook.txt" <<'PY' || fail "openpyxl cannot read $workbook"
import sys
import openpyxl
book = openpyxl.load_workbook(sys.argv[1])
for sheet in book.worksheets:
    print(sheet.title)
    rows = list(sheet.iter_rows())
    if sheet.title == "Группа":
        print(" ", rows[0][0].value, rows[0][1].value, rows[0][2].value)
        for row in rows[1:]:
            if row[0].value == "DarmikEPI" and row[1].value == "Экстраверсия":
                print(" ", row[0].value, row[1].value, row[2].value)
        continue
    for row in sorted(rows[1:], key=lambda row: row[0].value):
        if sheet.title == "DarmikEPI":
            print(" ", row[0].value, row[2].value, row[2].data_type)
        else:
            print(" ", row[0].value)
PY
# Up, the filtered rows are Петров Павел (3), Петренко Юрий (8), Петрова Ольга (10): the first
# goes. Down, Петрова Ольга is first and goes. Without the filter the first rows would have been
# Ян (0) and Иванова Анна (12); unsorted, Петренко Юрий.
cat >"$E2E_TMP/workbook.expected" <<'TXT'
DarmikEPI
  Иванова Анна 12 n
  Петренко Юрий 8 n
  Ян 0 n
Sorvel187
  Орлов Петр
Группа
  Программа Показатель Число
  DarmikEPI Экстраверсия 3
TXT
diff -u "$E2E_TMP/workbook.expected" "$E2E_OUTPUT/workbook.txt" >&2 || fail "the workbook holds other rows"
log "PASS: the workbook and windows in $E2E_OUTPUT"
