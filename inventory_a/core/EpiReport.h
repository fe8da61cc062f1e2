#pragma once

#include "EpiSession.h"
#include "RespondentInfo.h"
#include "TextFileWriter.h"

#include <QDate>
#include <QStringList>

namespace inventory_a {

// The five result lines: name, date, then "Экстраверсия: ", "Нейротизм: " and "Искренность: "
// each with its value and label. `dateText` is written as given.
QStringList buildReportLines(const RespondentInfo &respondent, const QString &dateText, const EpiSession &session);
// The same with the date in the user's short date format.
QStringList buildReportLines(const RespondentInfo &respondent, const QDate &date, const EpiSession &session);

// The result file: the lines in Windows-1251, CR LF after each, no byte-order mark. A failed write
// leaves an existing file as it was.
shell::WriteResult saveReport(const QString &path, const QStringList &lines);

} // namespace inventory_a
