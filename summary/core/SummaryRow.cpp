/*
 * Flattens a saved report of either program into one Row, a list of cells that are read by
 * position. The two rowOf overloads append cells in a fixed order, so a change of order here has
 * to be matched in the column list. The variant keeps numbers apart from text, and cellNumber and
 * cellText let a caller ask which one it has.
 */
#include "SummaryRow.h"

#include "EpiLabelText.h"
#include "EpiLabels.h"
#include "ReportDate.h"
#include "SummaryColumns.h"

namespace summary {

Row rowOf(const QString &path, const inventory_a::SavedEpiReport &report)
{
    using namespace inventory_a;
    Row row{path, {}, readReportDate(report.date)};
    row.cells.reserve(EpiColumn::Count);
    row.cells = {
        report.name,
        report.date,
        report.extraversion,
        epiLabelText(extraversionLabel(report.extraversion)),
        report.neuroticism,
        epiLabelText(neuroticismLabel(report.neuroticism)),
        report.sincerity,
        epiLabelText(sincerityLabel(report.sincerity)),
    };
    return row;
}

Row rowOf(const QString &path, const questionnaire_b::SavedFactorReport &report)
{
    using namespace questionnaire_b;
    Row row{path, {}, readReportDate(report.date)};
    row.cells.reserve(FactorColumn::Count);
    row.cells.emplace_back(report.name);
    row.cells.emplace_back(report.date);
    row.cells.emplace_back(report.age);
    // Three cells per factor after the three leading ones: the first factor takes cells 3, 4 and
    // 5, the second 6, 7 and 8.
    for (const TOtvet &factor : report.table.factors) {
        row.cells.emplace_back(factor.raw);
        row.cells.emplace_back(factor.sten);
        row.cells.emplace_back(factor.level);
    }
    for (int value : report.table.secondOrder)
        row.cells.emplace_back(value);
    return row;
}

QString cellText(const Cell &cell)
{
    if (const int *number = std::get_if<int>(&cell))
        return QString::number(*number);
    return std::get<QString>(cell);
}

std::optional<int> cellNumber(const Cell &cell)
{
    if (const int *number = std::get_if<int>(&cell))
        return *number;
    return std::nullopt;
}

} // namespace summary
