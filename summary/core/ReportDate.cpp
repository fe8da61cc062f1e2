/*
 * Reads a date in two stages: the text is cut into digit groups, then their lengths, their values
 * and the locale's field order settle which is year, month and day. Separators are ignored, so
 * only the digits matter. Each failure ends in an invalid QDate.
 */
#include "ReportDate.h"

#include <QList>

namespace summary {

namespace {

struct Group
{
    int value;
    // Kept beside the value because the length tells years apart: "24" becomes 2024, while "0024"
    // stays 24.
    qsizetype digits;
};

QList<Group> digitGroups(const QString &text)
{
    QList<Group> groups;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] < u'0' || text[i] > u'9') {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        // One overlong run rejects the whole text: the empty list fails the caller's test for
        // three groups. It also keeps toInt within range.
        if (i - start > 4)
            return {};
        groups.append({QStringView(text).sliced(start, i - start).toInt(), i - start});
    }
    return groups;
}

// The order of year, month and day in the locale's short format: e.g. "dd.MM.yyyy" or "M/d/yy".
struct FieldOrder
{
    bool yearFirst = false;
    bool monthBeforeDay = false;
};

FieldOrder orderOf(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype y = format.indexOf(u'y');
    const qsizetype m = format.indexOf(u'M');
    const qsizetype d = format.indexOf(u'd');
    FieldOrder order;
    // If a field is missing from the format, the defaults stand: day, month, year.
    if (y >= 0 && m >= 0 && d >= 0) {
        order.yearFirst = y < m && y < d;
        order.monthBeforeDay = m < d;
    }
    return order;
}

int fullYear(const Group &year)
{
    return year.digits <= 2 ? 2000 + year.value : year.value;
}

} // namespace

QDate readReportDate(const QString &text, const QLocale &locale)
{
    const QList<Group> groups = digitGroups(text);
    if (groups.size() != 3)
        return {};
    const FieldOrder order = orderOf(locale);
    Group year;
    Group first;
    Group second;
    // With a year-first locale "24-03-05" starts with its year, but "05.03.2024" does not, since
    // its last group has four digits.
    if (groups[0].digits == 4 || (order.yearFirst && groups[2].digits != 4)) {
        year = groups[0];
        first = groups[1];
        second = groups[2];
        // Year first: month before day in every such format.
        return QDate(fullYear(year), first.value, second.value);
    }
    year = groups[2];
    first = groups[0];
    second = groups[1];
    if (year.digits != 2 && year.digits != 4)
        return {};
    // "03/25/2024" must be month first and "25/03/2024" day first in any locale; "03/04/2024"
    // follows the locale. With both above 12 the locale's order stays and QDate comes out invalid.
    bool monthFirst = order.monthBeforeDay;
    if (first.value > 12 && second.value <= 12)
        monthFirst = false;
    else if (second.value > 12 && first.value <= 12)
        monthFirst = true;
    const int month = monthFirst ? first.value : second.value;
    const int day = monthFirst ? second.value : first.value;
    return QDate(fullYear(year), month, day);
}

} // namespace summary
