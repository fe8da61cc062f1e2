#pragma once

#include "Collection.h"
#include "TextFileWriter.h"

#include <QString>

namespace summary {

// The summary as an Excel workbook: a sheet per program («DarmikEPI», «Sorvel187») with its
// columns and a row per respondent, then the sheet «Группа» of the group figures of each
// program. Numbers are number cells; the headers are bold and frozen; the columns are as wide
// as their contents. Written whole or not at all; an existing file survives a failed save.
shell::WriteResult writeSummaryWorkbook(const QString &path, const Collection &collection);

} // namespace summary
