#pragma once

#include "FactorTable.h"
#include "RespondentInfo.h"

#include <optional>

namespace questionnaire_b {

// Writes sten and level of every factor from its raw score by the norms of the respondent's age band
// and sex. Without a band (age outside 16..70) or without a sex nothing is written; a raw score
// the norms do not cover leaves that factor as it was. raw is never changed.
void convertToStens(FactorTable &table, int age, std::optional<Sex> sex);

} // namespace questionnaire_b
