#pragma once

#include "EpiReportReader.h"
#include "FactorReportReader.h"

#include <QDate>
#include <QString>

#include <variant>
#include <vector>

namespace summary {

// A cell: a whole number in Number columns, text in the others.
using Cell = std::variant<int, QString>;

// One respondent file in the summary.
struct Row
{
    QString path;             // the file it was read from, as it was found
    std::vector<Cell> cells;  // one per column of its program, in columnsOf order
    QDate date;               // the date cell read as day, month and year; invalid where it cannot be
};

Row rowOf(const QString &path, const inventory_a::SavedEpiReport &report);
Row rowOf(const QString &path, const questionnaire_b::SavedFactorReport &report);

// The cell as text: the number in decimal, the text as it is.
QString cellText(const Cell &cell);
// The number of a Number cell; none for text.
std::optional<int> cellNumber(const Cell &cell);

} // namespace summary
