#pragma once

#include "RespondentInfo.h"

#include <QString>

#include <optional>

namespace questionnaire_b {

// The rules of the respondent window as plain functions of the entered text, so that they hold
// the same whether the text was typed, pasted or set by a test.

// The age field holds at most this many characters.
inline constexpr int AgeFieldLength = 2;

// The age field's character filter, on character codes (digits have the same code in Unicode and
// Windows-1251): Backspace (8), Enter (13) and the digits 0 to 9.
bool acceptsAgeChar(int code);

// Text that reaches the age field other than by typing (paste, drag and drop): digits only.
// Backspace and Enter are keys, not text, so they do not pass here.
bool acceptsAgeText(const QString &text);

// The age text as a decimal whole number; an empty text or one that is not a number gives 0.
int parseAge(const QString &ageText);

// Whether the respondent may go on: a name with at least one letter (spaces alone are no name),
// an age of MinAge to MaxAge years and a chosen sex.
bool respondentComplete(const QString &name, const QString &ageText, std::optional<Sex> sex);

} // namespace questionnaire_b
