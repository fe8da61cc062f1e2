/*
 * Builds the report as a list of text lines and passes finished lines on to be written. The QDate
 * overload only formats the date and calls the text one, so the layout is decided in one place.
 */
#include "FactorReport.h"

#include "ShortDate.h"

namespace questionnaire_b {

QStringList buildFactorReport(const QString &date, const RespondentInfo &respondent, const ResultsGrid &grid)
{
    QStringList lines;
    lines.reserve(FactorReportLineCount);
    lines << date << respondent.name << QString::number(respondent.age) + QStringLiteral(" лет");
    for (int row = 0; row < ResultsGrid::RowCount; ++row) {
        QStringList cells;
        // Empty cells are kept, so every row has three TABs: a second-order row with value 5
        // becomes "F1", TAB, "5", TAB, TAB.
        for (int column = 0; column < ResultsGrid::ColumnCount; ++column)
            cells << grid.cell(row, column);
        lines << cells.join(u'\t');
    }
    return lines;
}

QStringList buildFactorReport(const QDate &date, const RespondentInfo &respondent, const ResultsGrid &grid)
{
    return buildFactorReport(shell::shortDate(date), respondent, grid);
}

shell::WriteResult writeFactorReport(const QString &path, const QStringList &lines)
{
    return shell::writeWindows1251Lines(path, lines);
}

} // namespace questionnaire_b
