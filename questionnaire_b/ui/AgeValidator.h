#pragma once

#include <QValidator>

#include <functional>

namespace questionnaire_b {

// Holds every change of the age field to its two rules, digits only and at most two characters,
// whether the text was typed, pasted by any means, dropped or put in by an input method. Text with
// any other character is refused whole and `refused` runs, so the window can beep and warn as for a
// refused key. Text too long is refused whole and silently, as a third typed digit is.
//
// The length rule lives here rather than in the field's maxLength: maxLength cuts pasted text
// before any validator sees it, so "12a" would arrive as an innocent "12".
class AgeValidator final : public QValidator
{
public:
    AgeValidator(std::function<void()> refused, QObject *parent);

    State validate(QString &input, int &position) const override;

private:
    std::function<void()> m_refused;
};

} // namespace questionnaire_b
