#pragma once

#include <QDate>
#include <QString>

namespace shell {

// A date in the user's own short date format (the system locale, not the interface language).
QString shortDate(const QDate &date);

} // namespace shell
