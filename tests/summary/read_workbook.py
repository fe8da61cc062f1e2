# Prints a workbook as JSON for the export tests: every sheet with its frozen cell, its column
# widths and every cell with its value, its type and whether it is bold.
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for sheet in book.worksheets:
    rows = []
    for row in sheet.iter_rows():
        rows.append([[cell.value, cell.data_type, bool(cell.font and cell.font.b)] for cell in row])
    widths = {key: dim.width for key, dim in sheet.column_dimensions.items()}
    sheets.append({"title": sheet.title, "freeze": sheet.freeze_panes, "rows": rows, "widths": widths})
json.dump(sheets, sys.stdout, ensure_ascii=False)
