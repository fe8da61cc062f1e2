#pragma once

// Result files as the two programs write them, made by their own writers, for the summary's tests.
#include "EpiReport.h"
#include "FactorReport.h"
#include "ScoredSession.h"
#include "Results.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <array>

namespace summary_testing {

inline QString writeEpi(const QString &path, const QString &name, const QString &date, int e, int n, int s)
{
    QDir().mkpath(QFileInfo(path).path());
    inventory_a::saveReport(path, inventory_a::buildReportLines({name}, date, inventory_a_testing::sessionScoring(e, n, s)));
    return path;
}

using Raws = std::array<int, questionnaire_b::PrimaryFactorCount>;

// One Sorvel187 respondent's raw scores, each within its factor's range: the respondent whose
// figures the reading and export tests check.
inline const Raws SampleRaws = {5, 9, 20, 3, 2, 15, 22, 8, 2, 11, 6, 4, 12, 17, 18, 1};

// Raw scores that differ by factor and by `base`, each 1 to 10: within every factor's range.
inline Raws raws(int base)
{
    Raws r;
    for (int k = 0; k < questionnaire_b::PrimaryFactorCount; ++k)
        r[std::size_t(k)] = (base + k) % 10 + 1;
    return r;
}

inline QString writeFactor(const QString &path, const QString &name, const QString &date, int age, const Raws &raws,
                           questionnaire_b::Sex sex = questionnaire_b::Sex::Female)
{
    using namespace questionnaire_b;
    QDir().mkpath(QFileInfo(path).path());
    FactorTable table;
    for (int k = 0; k < PrimaryFactorCount; ++k)
        table.factors[k].raw = raws[k];
    ResultsGrid grid;
    fillResultsHeader(grid);
    const RespondentInfo respondent{name, age, sex};
    showResults(table, respondent, grid);
    writeFactorReport(path, buildFactorReport(date, respondent, grid));
    return path;
}

inline QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace summary_testing
