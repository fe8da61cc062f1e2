#include "ShortDate.h"

#include <QLocale>

namespace shell {

QString shortDate(const QDate &date)
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

} // namespace shell
