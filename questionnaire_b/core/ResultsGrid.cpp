/*
 * Copies results into the text cells of the grid, the header apart from the values. Rows are
 * computed from factor indices: A goes to row 1, Q4 to row 16, and F1 to row 17.
 */
#include "ResultsGrid.h"

namespace questionnaire_b {

void fillResultsHeader(ResultsGrid &grid)
{
    grid.cell(0, 0) = QStringLiteral("Фактор");
    grid.cell(0, 1) = QStringLiteral("Баллы");
    grid.cell(0, 2) = QStringLiteral("Стены");
    grid.cell(0, 3) = QStringLiteral("Уровень");
}

void fillResultsGrid(const FactorTable &table, ResultsGrid &grid)
{
    for (PrimaryFactor factor : AllPrimaryFactors) {
        const int row = ResultsGrid::FirstFactorRow + factorIndex(factor);
        const TOtvet &result = table[factor];
        grid.cell(row, 0) = factorLabel(factor);
        grid.cell(row, 1) = QString::number(result.raw);
        // A factor that was not converted shows "0" here and an empty level.
        grid.cell(row, 2) = QString::number(result.sten);
        grid.cell(row, 3) = result.level;
    }
    for (int k = 0; k < SecondOrderCount; ++k) {
        const int row = ResultsGrid::FirstSecondOrderRow + k;
        grid.cell(row, 0) = QStringLiteral("F%1").arg(k + 1);
        grid.cell(row, 1) = QString::number(table.secondOrder[k]);
        // Second-order values have no sten or level; clearing removes whatever the cells held
        // before.
        grid.cell(row, 2).clear();
        grid.cell(row, 3).clear();
    }
}

} // namespace questionnaire_b
