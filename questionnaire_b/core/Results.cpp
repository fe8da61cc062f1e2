/*
 * Runs the result step; the grid comes last because it copies what the other two calls write.
 */
#include "Results.h"

#include "SecondOrder.h"
#include "StenConversion.h"

namespace questionnaire_b {

void showResults(FactorTable &table, const RespondentInfo &respondent, ResultsGrid &grid)
{
    computeSecondOrder(table);
    convertToStens(table, respondent.age, respondent.sex);
    fillResultsGrid(table, grid);
}

} // namespace questionnaire_b
