// ResultFiles DIR [FILE NAME E N S]...: a small group's result files, written by the programs'
// own writers, for the tests of ResultsSummary's installed program (scripts/windows-lib/tests.sh)
// and of its window (tests/e2e/summary_run.sh): two DarmikEPI results (one with LF alone), a
// Sorvel187 report in a subfolder, a byte-identical copy and an unrelated text, under Cyrillic
// names. What the summary makes of them: DarmikEPI 2, Sorvel187 1, 2 skipped. Every group of five
// arguments adds one more DarmikEPI result, dated 08.03.2024, as FILE (relative to DIR) for the
// respondent NAME with the scores E, N and S.
#include "SummaryFixtures.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace summary_testing;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2 || (args.size() - 2) % 5 != 0) {
        std::fprintf(stderr, "usage: ResultFiles DIR [FILE NAME E N S]...\n");
        return 2;
    }
    const QString dir = args.at(1);
    const QString first = writeEpi(dir + QStringLiteral("/Иванова.txt"), QStringLiteral("Иванова Анна"),
                                   QStringLiteral("05.03.2024"), 12, 3, 8);
    const QString second = writeEpi(dir + QStringLiteral("/вложено/lf.txt"), QStringLiteral("Ян"),
                                    QStringLiteral("06.03.2024"), 0, 24, 9);
    writeBytes(second, contentOf(second).replace("\r\n", "\n"));
    writeFactor(dir + QStringLiteral("/вложено/отчёт.txt"), QStringLiteral("Орлов Петр"), QStringLiteral("07.03.2024"),
                21, Raws{5, 9, 20, 3, 2, 15, 22, 8, 2, 11, 6, 4, 12, 17, 18, 1});
    writeBytes(dir + QStringLiteral("/копия.txt"), contentOf(first));
    writeBytes(dir + QStringLiteral("/заметки.txt"), "notes\r\n");
    for (qsizetype at = 2; at < args.size(); at += 5) {
        int scores[3];
        for (int k = 0; k < 3; ++k) {
            bool ok = false;
            scores[k] = args.at(at + 2 + k).toInt(&ok);
            if (!ok) {
                std::fprintf(stderr, "ResultFiles: not a score: %s\n", qPrintable(args.at(at + 2 + k)));
                return 2;
            }
        }
        const QString path = writeEpi(dir + u'/' + args.at(at), args.at(at + 1), QStringLiteral("08.03.2024"),
                                      scores[0], scores[1], scores[2]);
        if (!QFile::exists(path))
            return 1;
    }
    return QFile::exists(dir + QStringLiteral("/вложено/отчёт.txt")) ? 0 : 1;
}
