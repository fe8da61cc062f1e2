#pragma once

#include <QString>

namespace inventory_a {

// The respondent's details, taken from the respondent window when the test starts.
struct RespondentInfo
{
    QString name; // exactly as typed: not trimmed, case kept
};

} // namespace inventory_a
