/*
 * Adds sten and level to each factor from its raw score, using the norms for the respondent's age
 * band and sex.
 */
#include "StenConversion.h"

#include "AgeBand.h"
#include "StenNorms.h"

namespace questionnaire_b {

void convertToStens(FactorTable &table, int age, std::optional<Sex> sex)
{
    const std::optional<AgeBand> band = ageBandOf(age);
    // Without a band or a sex no norm can be chosen, so the table stays as it was.
    if (!band || !sex)
        return;
    for (PrimaryFactor factor : AllPrimaryFactors) {
        TOtvet &result = table[factor];
        // A raw score with no sten leaves that factor's entry unchanged, and the others are still
        // converted.
        if (const std::optional<int> sten = stenFor(*band, *sex, factor, result.raw)) {
            result.sten = *sten;
            result.level = levelOf(*sten);
        }
    }
}

} // namespace questionnaire_b
