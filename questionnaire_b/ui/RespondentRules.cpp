/*
 * Judges the respondent's entries without keeping state; the text filter builds on the key filter,
 * the completeness check on the age parser.
 */
#include "RespondentRules.h"

#include "NameRules.h"

namespace questionnaire_b {

bool acceptsAgeChar(int code)
{
    return code == 8 || code == 13 || (code >= u'0' && code <= u'9');
}

bool acceptsAgeText(const QString &text)
{
    for (const QChar ch : text) {
        // The key filter passes codes 8 and 13, so text must exclude them first.
        if (ch == u'\b' || ch == u'\r' || !acceptsAgeChar(ch.unicode()))
            return false;
    }
    return true;
}

int parseAge(const QString &ageText)
{
    bool ok = false;
    // The whole text must convert: "42" gives 42, "4x" gives 0.
    const int value = ageText.toInt(&ok, 10);
    return ok ? value : 0;
}

bool respondentComplete(const QString &name, const QString &ageText, std::optional<Sex> sex)
{
    const int age = parseAge(ageText);
    return shell::nameHasLetter(name) && age >= MinAge && age <= MaxAge && sex.has_value();
}

} // namespace questionnaire_b
