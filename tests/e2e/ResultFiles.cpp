// ResultFiles DIR: a small group's result files, written by the programs' own writers, for the
// Windows command-line test of ResultsSummary (scripts/windows-lib/tests.sh): two DarmikEPI
// results (one with LF alone), a Sorvel187 report in a subfolder, a byte-identical copy and an
// unrelated text, under Cyrillic names. What the summary makes of them: DarmikEPI 2, Sorvel187 1,
// 2 skipped.
#include "SummaryFixtures.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace summary_testing;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (QCoreApplication::arguments().size() != 2) {
        std::fprintf(stderr, "usage: ResultFiles DIR\n");
        return 2;
    }
    const QString dir = QCoreApplication::arguments().at(1);
    const QString first = writeEpi(dir + QStringLiteral("/Иванова.txt"), QStringLiteral("Иванова Анна"),
                                   QStringLiteral("05.03.2024"), 12, 3, 8);
    const QString second = writeEpi(dir + QStringLiteral("/вложено/lf.txt"), QStringLiteral("Ян"),
                                    QStringLiteral("06.03.2024"), 0, 24, 9);
    writeBytes(second, contentOf(second).replace("\r\n", "\n"));
    writeFactor(dir + QStringLiteral("/вложено/отчёт.txt"), QStringLiteral("Орлов Петр"), QStringLiteral("07.03.2024"),
                21, Raws{5, 9, 20, 3, 2, 15, 22, 8, 2, 11, 6, 4, 12, 17, 18, 1});
    writeBytes(dir + QStringLiteral("/копия.txt"), contentOf(first));
    writeBytes(dir + QStringLiteral("/заметки.txt"), "notes\r\n");
    return QFile::exists(dir + QStringLiteral("/вложено/отчёт.txt")) ? 0 : 1;
}
