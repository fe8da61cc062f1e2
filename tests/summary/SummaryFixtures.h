#pragma once

// Result files as the two programs write them, made by their own writers, for the summary's tests.
#include "EpiReport.h"
#include "FactorReport.h"
#include "KeyTable.h"
#include "Results.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <array>

namespace summary_testing {

// A DarmikEPI result with these scores: a run whose first e, n and s items of each scale are
// answered by the key (the inventory's tests' own copy of it), every other item against it.
inline inventory_a::EpiSession epiScoring(int e, int n, int s)
{
    const QString &scaleOf = inventory_a_testing::ScaleOf;
    const QString &keyed = inventory_a_testing::KeyedAnswer;
    inventory_a::EpiSession session;
    int left[3] = {e, n, s};
    for (int item = 0; item < inventory_a::EpiSession::ItemCount; ++item) {
        const int scale = QStringLiteral("ENS").indexOf(scaleOf[item]);
        const bool byKey = left[scale] > 0;
        if (byKey)
            --left[scale];
        session.answer((keyed[item] == u'Y') == byKey ? inventory_a::EpiAnswer::Yes : inventory_a::EpiAnswer::No);
    }
    return session;
}

inline QString writeEpi(const QString &path, const QString &name, const QString &date, int e, int n, int s)
{
    QDir().mkpath(QFileInfo(path).path());
    inventory_a::saveReport(path, inventory_a::buildReportLines({name}, date, epiScoring(e, n, s)));
    return path;
}

using Raws = std::array<int, questionnaire_b::PrimaryFactorCount>;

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
