#pragma once

#include <QString>

#include <optional>

namespace questionnaire_b {

// The youngest and oldest respondent the norms cover; the respondent window accepts exactly these ages.
inline constexpr int MinAge = 16;
inline constexpr int MaxAge = 70;

enum class Sex { Male, Female };

// Taken from the respondent window when the respondent goes on; unchanged afterwards.
struct RespondentInfo
{
    QString name; // exactly as typed
    int age = 0;  // whole years
    std::optional<Sex> sex; // empty while neither sex button is selected
};

} // namespace questionnaire_b
