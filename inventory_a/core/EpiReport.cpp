/*
 * Turns the three counters of a run into the five result lines and writes lines to a file. The
 * overload taking a QDate only formats the day and passes on to the other, so the layout is set in
 * one place.
 */
#include "EpiReport.h"

#include "EpiLabels.h"
#include "ShortDate.h"

namespace inventory_a {

QStringList buildReportLines(const RespondentInfo &respondent, const QString &dateText, const EpiSession &session)
{
    // Each score is read once, so the number in a line and the label behind it come from the same
    // value.
    const int e = session.extraversion();
    const int n = session.neuroticism();
    const int s = session.sincerity();
    return {
        respondent.name,
        dateText,
        QStringLiteral("Экстраверсия: ") + QString::number(e) + extraversionLabel(e),
        QStringLiteral("Нейротизм: ") + QString::number(n) + neuroticismLabel(n),
        QStringLiteral("Искренность: ") + QString::number(s) + sincerityLabel(s),
    };
}

QStringList buildReportLines(const RespondentInfo &respondent, const QDate &date, const EpiSession &session)
{
    return buildReportLines(respondent, shell::shortDate(date), session);
}

shell::WriteResult saveReport(const QString &path, const QStringList &lines)
{
    return shell::writeWindows1251Lines(path, lines);
}

} // namespace inventory_a
