#pragma once

#include "Collection.h"
#include "GroupFigures.h"
#include "ReportDocument.h"
#include "TextFileWriter.h"

#include <QDate>
#include <QString>

namespace summary {

// The group report of the summary: the date and the count of respondents, then for each program
// its group figures, the respondents of each label, its group picture and its table.
ReportDocument groupReportDocument(const Collection &collection, const QDate &today);

// The report as a PDF file, dated today; the command line's `--export FILE.pdf` and the window's
// «Сохранить отчёт в PDF…» both write it. No window and no display are needed, only QtGui.
shell::WriteResult writeGroupReport(const QString &path, const Collection &collection);

// The group's figures of every score (count, mean, median, standard deviation, minimum,
// maximum), and the respondents of each label, as the report prints them and the window shows
// them.
ReportTable figuresTable(Program program, const GroupFigures &figures);
ReportTable labelsTable(Program program, const GroupFigures &figures);

// A figure as the summary shows it: two decimals with the decimal comma, or a dash for none.
QString figureText(std::optional<double> value);

} // namespace summary
