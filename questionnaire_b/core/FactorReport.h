#pragma once

#include "RespondentInfo.h"
#include "ResultsGrid.h"
#include "TextFileWriter.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace questionnaire_b {

inline constexpr int FactorReportLineCount = 3 + ResultsGrid::RowCount;

// The saved report: the date, the name, the age followed by " лет", then every row of the results
// table with its four cells joined by TABs. It reads the grid, not the factor table, so the file
// always says what the screen shows.
QStringList buildFactorReport(const QString &date, const RespondentInfo &respondent, const ResultsGrid &grid);
// The same with the date in the user's short date format.
QStringList buildFactorReport(const QDate &date, const RespondentInfo &respondent, const ResultsGrid &grid);

// Writes the lines in Windows-1251 with CR LF after each, replacing the file whole or not at all.
shell::WriteResult writeFactorReport(const QString &path, const QStringList &lines);

} // namespace questionnaire_b
