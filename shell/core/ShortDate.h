#pragma once

#include <QDate>
#include <QString>

namespace shell {

// A date in the user's own short date format (the system locale, not the interface language),
// made fit for the saved files by windows1251Date below.
QString shortDate(const QDate &date);

// A date as the user's regional settings wrote it, in a form Windows-1251 can hold: digits of any
// script become 0-9 and the marks that only steer the direction of right-to-left text are left
// out. Where a character outside the code page is still left (a month name in another alphabet),
// the date is written dd.MM.yyyy instead.
QString windows1251Date(const QString &localText, const QDate &date);

} // namespace shell
