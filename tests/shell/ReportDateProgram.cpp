// Saves both programs' reports, dated 5 March 2026, into the folder given, under the regional
// settings its environment names: the system locale is read from the environment once per
// process, so TestShortDate starts this once for every locale it tries.
#include "EpiReport.h"
#include "FactorReport.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QDate day(2026, 3, 5);

    const inventory_a::EpiSession session;
    const shell::WriteResult darmik = inventory_a::saveReport(
        folder.filePath(QStringLiteral("darmik.txt")),
        inventory_a::buildReportLines({QStringLiteral("Иванов")}, day, session));

    questionnaire_b::ResultsGrid grid;
    questionnaire_b::fillResultsHeader(grid);
    const shell::WriteResult sorvel = questionnaire_b::writeFactorReport(
        folder.filePath(QStringLiteral("sorvel.txt")),
        questionnaire_b::buildFactorReport(day, {QStringLiteral("Иванов"), 30, questionnaire_b::Sex::Male}, grid));

    if (!darmik.ok)
        std::fprintf(stderr, "DarmikEPI report: %s\n", qPrintable(darmik.error));
    if (!sorvel.ok)
        std::fprintf(stderr, "Sorvel187 report: %s\n", qPrintable(sorvel.error));
    return darmik.ok && sorvel.ok ? 0 : 1;
}
