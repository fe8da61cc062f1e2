#pragma once

#include "FactorTable.h"
#include "ReadOutcome.h"

#include <QByteArray>
#include <QString>

namespace questionnaire_b {

// A report read back: what its 24 lines hold. The report keeps no sex.
struct SavedFactorReport
{
    QString date; // as written: the short date format of the computer that saved it
    QString name;
    int age = 0;
    FactorTable table; // raw, sten and level of every factor; F1..F4
};

// The highest raw score a factor's items can add up to: twice its items, and one for each of
// factor B's problems.
int maxRawScore(PrimaryFactor factor);

// Reads a report exactly as writeFactorReport writes it, with CR LF or with LF alone after every
// line: date, name, age with " лет" (16..70), the header row, then every factor row with its
// label, a raw score its items can reach, a sten that the norms give that raw score at that age
// (for one and the same sex on all sixteen), the sten's level, and F1..F4 as the raw scores give
// them. Anything else is refused with the reason; a file with the header row's shape that is
// damaged or cut short is refused as recognised.
shell::ReadOutcome<SavedFactorReport> readFactorReport(const QByteArray &bytes);

} // namespace questionnaire_b
