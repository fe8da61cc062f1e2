#pragma once

#include "FactorTable.h"

#include <QString>

#include <array>

namespace questionnaire_b {

// The cells of the results table as the test window shows them: 4 columns by 21 rows. Row 0 is
// the header, rows 1..16 the primary factors in PrimaryFactor order, rows 17..20 F1..F4.
// A cell that nothing wrote is empty.
class ResultsGrid
{
public:
    static constexpr int ColumnCount = 4;
    static constexpr int RowCount = 21;
    static constexpr int FirstFactorRow = 1;
    static constexpr int FirstSecondOrderRow = FirstFactorRow + PrimaryFactorCount;

    // row 0..20, column 0..3; anything else throws std::out_of_range.
    const QString &cell(int row, int column) const { return m_cells.at(row).at(column); }
    QString &cell(int row, int column) { return m_cells.at(row).at(column); }

private:
    std::array<std::array<QString, ColumnCount>, RowCount> m_cells;
};

// Row 0: "Фактор", "Баллы", "Стены", "Уровень"; written when the test window is shown.
void fillResultsHeader(ResultsGrid &grid);

// Rows 1..20 from the table: label, raw, sten, level for each factor; "F1".."F4" and the value,
// with the sten and level cells empty.
void fillResultsGrid(const FactorTable &table, ResultsGrid &grid);

} // namespace questionnaire_b
