/*
 * Judges the text an edit would leave in the age field, characters before length, so that only a
 * wrong character triggers the callback.
 */
#include "AgeValidator.h"

#include "RespondentRules.h"

namespace questionnaire_b {

AgeValidator::AgeValidator(std::function<void()> refused, QObject *parent)
    : QValidator(parent), m_refused(std::move(refused))
{
}

QValidator::State AgeValidator::validate(QString &input, int &) const
{
    if (!acceptsAgeText(input)) {
        if (m_refused)
            m_refused();
        return Invalid;
    }
    // Empty text is Acceptable too, so the field can be cleared.
    return input.size() <= AgeFieldLength ? Acceptable : Invalid;
}

} // namespace questionnaire_b
