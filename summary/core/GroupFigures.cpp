/*
 * Computes the group's statistics for one program, letting each column's kind decide the
 * treatment: numbers get mean, median, range and deviation, labels get a tally, and text and date
 * columns are passed over. Each result carries its column index, because its position in the
 * result list differs from its position in the table. Rows are only read, through pointers.
 */
#include "GroupFigures.h"

#include "SummaryColumns.h"

#include <algorithm>
#include <cmath>

namespace summary {

namespace {

ScoreFigures scoreFigures(int column, const std::vector<const Row *> &rows)
{
    std::vector<int> values;
    values.reserve(rows.size());
    for (const Row *row : rows) {
        // A cell without a number is left out, so this count can be lower than the group's, and
        // the mean divides by the values present.
        if (const std::optional<int> value = cellNumber(row->cells.at(size_t(column))))
            values.push_back(*value);
    }
    ScoreFigures figures;
    figures.column = column;
    figures.count = int(values.size());
    // Returning here leaves the optional figures unset and keeps the division and the front and
    // back calls below off an empty vector.
    if (values.empty())
        return figures;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    double sum = 0;
    for (int value : values)
        sum += value;
    const double mean = sum / double(n);
    figures.mean = mean;
    // Needs the sorted order: 3, 5, 8, 10 has n = 4 and takes indexes 1 and 2, giving 6.5.
    figures.median = n % 2 == 1 ? double(values[n / 2]) : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    figures.minimum = values.front();
    figures.maximum = values.back();
    if (n >= 2) {
        double squares = 0;
        for (int value : values)
            squares += (value - mean) * (value - mean);
        // For 4, 6, 8 the mean is 6 and the squares add up to 8; 8 / 2 = 4, so the deviation is 2.
        figures.standardDeviation = std::sqrt(squares / double(n - 1));
    }
    return figures;
}

LabelFigures labelFigures(int column, const Column &labelled, const std::vector<const Row *> &rows)
{
    LabelFigures figures;
    figures.column = column;
    // Starting every label at zero fixes the order and keeps labels that no row has.
    for (const QString &label : labelled.labels)
        figures.counts.push_back({label, 0});
    for (const Row *row : rows) {
        const QString text = cellText(row->cells.at(size_t(column)));
        const auto it = std::find_if(figures.counts.begin(), figures.counts.end(),
                                     [&](const LabelCount &count) { return count.label == text; });
        // Text equal to none of the labels is counted nowhere, so the tallies may add up to less
        // than the number of rows.
        if (it != figures.counts.end())
            ++it->count;
    }
    return figures;
}

} // namespace

GroupFigures groupFigures(Program program, const std::vector<const Row *> &rows)
{
    const std::vector<Column> &columns = columnsOf(program);
    GroupFigures figures;
    figures.count = int(rows.size());
    for (int column = 0; column < int(columns.size()); ++column) {
        if (columns[size_t(column)].kind == ColumnKind::Number)
            figures.scores.push_back(scoreFigures(column, rows));
        else if (columns[size_t(column)].kind == ColumnKind::Label)
            figures.labels.push_back(labelFigures(column, columns[size_t(column)], rows));
    }
    return figures;
}

GroupFigures groupFigures(Program program, const std::vector<Row> &rows)
{
    // The pointers borrow from the caller's rows for this call only; the returned figures hold
    // none of them.
    std::vector<const Row *> pointers;
    pointers.reserve(rows.size());
    for (const Row &row : rows)
        pointers.push_back(&row);
    return groupFigures(program, pointers);
}

} // namespace summary
