/*
 * Turns an age into a norm band; the range check comes first, so the later tests need only upper
 * bounds.
 */
#include "AgeBand.h"

#include "RespondentInfo.h"

namespace questionnaire_b {

std::optional<AgeBand> ageBandOf(int age)
{
    if (age < MinAge || age > MaxAge)
        return std::nullopt;
    if (age <= 18)
        return AgeBand::Band16to18;
    if (age <= 28)
        return AgeBand::Band19to28;
    return AgeBand::Band29to70;
}

} // namespace questionnaire_b
