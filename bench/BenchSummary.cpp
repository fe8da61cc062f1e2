// The results summary over a big group: 10,000 result files, half of each program, read into a
// collection and exported to a workbook and a CSV file.
//   BenchSummary make DIR        writes the files through the programs' own writers
//   BenchSummary time DIR RUNS   reads and exports RUNS times; prints the medians in milliseconds:
//                                "read <ms> xlsx <ms> csv <ms> rows <n> skipped <n>"
#include "Collection.h"
#include "CsvExport.h"
#include "EpiReport.h"
#include "FactorReport.h"
#include "FactorReportReader.h"
#include "Results.h"
#include "SummaryReader.h"
#include "XlsxExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int FilesPerProgram = 5000;

// A name of letters only, different for every index: the name field takes nothing else.
QString nameOf(int index)
{
    static const QString letters = QStringLiteral("абвгдежзийклмнопрстуфхцчшщыэюя");
    QString name = QStringLiteral("Респондент ");
    do {
        name += letters[index % letters.size()];
        index /= int(letters.size());
    } while (index > 0);
    return name;
}

QString dateOf(int index)
{
    return QDate(2024, 1, 1).addDays(index % 700).toString(QStringLiteral("dd.MM.yyyy"));
}

inventory_a::EpiSession epiSession(int index)
{
    inventory_a::EpiSession session;
    for (int item = 0; item < inventory_a::EpiSession::ItemCount; ++item)
        session.answer(((item * 7 + index) % 3 == 0) ? inventory_a::EpiAnswer::Yes : inventory_a::EpiAnswer::No);
    return session;
}

bool make(const QString &dir)
{
    using namespace questionnaire_b;
    QDir().mkpath(dir + QStringLiteral("/darmik"));
    QDir().mkpath(dir + QStringLiteral("/sorvel"));
    for (int i = 0; i < FilesPerProgram; ++i) {
        const QString epiPath = dir + QStringLiteral("/darmik/%1.txt").arg(i);
        if (!inventory_a::saveReport(epiPath, inventory_a::buildReportLines({nameOf(i)}, dateOf(i), epiSession(i))).ok)
            return false;

        FactorTable table;
        for (PrimaryFactor factor : AllPrimaryFactors)
            table[factor].raw = (i * 7 + factorIndex(factor) * 3) % (maxRawScore(factor) + 1);
        const RespondentInfo respondent{nameOf(i), 16 + i % 55, i % 2 ? Sex::Male : Sex::Female};
        ResultsGrid grid;
        fillResultsHeader(grid);
        showResults(table, respondent, grid);
        const QString factorPath = dir + QStringLiteral("/sorvel/%1.txt").arg(i);
        if (!writeFactorReport(factorPath, buildFactorReport(dateOf(i), respondent, grid)).ok)
            return false;
    }
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int time(const QString &dir, int runs)
{
    QTemporaryDir out;
    std::vector<double> read, xlsx, csv;
    qsizetype rows = 0;
    qsizetype skipped = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        summary::Collection collection;
        collection.add(summary::readPaths({dir}));
        read.push_back(timer.nsecsElapsed() / 1e6);
        rows = collection.rowCount();
        skipped = qsizetype(collection.skipped().size());

        timer.restart();
        if (!summary::writeSummaryWorkbook(out.filePath(QStringLiteral("summary.xlsx")), collection).ok)
            return 1;
        xlsx.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        if (!summary::writeSummaryCsv(out.filePath(QStringLiteral("summary.csv")), collection).ok)
            return 1;
        csv.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("read %.1f xlsx %.1f csv %.1f rows %lld skipped %lld\n", median(read), median(xlsx), median(csv),
                static_cast<long long>(rows), static_cast<long long>(skipped));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("make"))
        return make(args[2]) ? 0 : 1;
    if (args.size() == 4 && args[1] == QStringLiteral("time"))
        return time(args[2], args[3].toInt());
    std::fprintf(stderr, "usage: BenchSummary make DIR | BenchSummary time DIR RUNS\n");
    return 2;
}
