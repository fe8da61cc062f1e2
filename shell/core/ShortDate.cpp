#include "ShortDate.h"

#include "Windows1251.h"

#include <QLocale>

namespace shell {

namespace {

// The characters that only steer the direction of the text around them (Unicode's Bidi_Control):
// right-to-left locales put them between the parts of a date.
bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString shortDate(const QDate &date)
{
    // The system locale itself, not one made from its name: with LC_TIME set apart from the rest
    // of the locale, only the system locale formats dates by LC_TIME.
    return windows1251Date(QLocale::system().toString(date, QLocale::ShortFormat), date);
}

QString windows1251Date(const QString &localText, const QDate &date)
{
    QString text;
    text.reserve(localText.size());
    for (const char32_t c : localText.toUcs4()) {
        if (isBidiControl(c))
            continue;
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            text += QChar(u'0' + QChar::digitValue(c));
        else
            text += QString::fromUcs4(&c, 1);
    }
    if (encodeWindows1251(text))
        return text;
    return QLocale::c().toString(date, QStringLiteral("dd.MM.yyyy"));
}

} // namespace shell
