#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace summary {

// A saved date read as day, month and year, for sorting only: the file keeps it as the saving
// computer's short date format wrote it, and that computer is not known. So: three groups of
// digits between any other characters. A first group of four digits is the year (2024-03-05);
// otherwise the year is last, unless `locale`'s short format puts its year first. Of day and
// month, a number above 12 is the day; where either could be the month, `locale`'s short format
// decides which comes first. Two-digit years are 2000..2099. Anything else, or a day that does
// not exist, gives an invalid date.
QDate readReportDate(const QString &text, const QLocale &locale = QLocale::system());

} // namespace summary
