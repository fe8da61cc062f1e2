#pragma once

#include "Collection.h"
#include "TextFileWriter.h"

#include <QByteArray>
#include <QString>

namespace summary {

// The summary as one CSV table for statistics packages and other spreadsheets: UTF-8 with a
// byte-order mark, fields separated by commas and quoted where RFC 4180 needs it, CR LF after
// every record. One header record, then one record per row of both programs: the program's
// name, name, date, age, then the DarmikEPI columns and the Sorvel187 columns, empty where the
// row's program has none. The columns stay the same whatever the rows.
QByteArray summaryCsv(const Collection &collection);

// One program's rows alone, in its own columns (the tab the user sees).
QByteArray programCsv(Program program, const std::vector<Row> &rows);

// Written whole or not at all; an existing file survives a failed save.
shell::WriteResult writeSummaryCsv(const QString &path, const Collection &collection);

} // namespace summary
