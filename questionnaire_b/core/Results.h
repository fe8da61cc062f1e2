#pragma once

#include "FactorTable.h"
#include "RespondentInfo.h"
#include "ResultsGrid.h"

namespace questionnaire_b {

// The data half of the result step: the second-order values from the raw scores first, then the
// stens by the respondent's age and sex, then rows 1..20 of the grid. The window then shows the grid.
void showResults(FactorTable &table, const RespondentInfo &respondent, ResultsGrid &grid);

} // namespace questionnaire_b
