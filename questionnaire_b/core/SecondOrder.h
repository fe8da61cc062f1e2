#pragma once

#include "FactorTable.h"

namespace questionnaire_b {

// F1..F4 from the raw scores (never the stens, so age and sex play no part): each a weighted sum
// divided by 10, truncated toward zero.
void computeSecondOrder(FactorTable &table);

} // namespace questionnaire_b
