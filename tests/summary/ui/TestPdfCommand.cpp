/*
 * Runs the program as a process of its own on a folder with two results, then reads the PDF it
 * wrote through PdfReader. The file is opened only after the process has ended normally with code
 * 0.
 */
#include "../SummaryFixtures.h"
#include "../report/PdfReader.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using namespace summary_testing;

// `ResultsSummary --export FILE.pdf PATH…` writes the group report without a window, and with no
// display to open one on: the environment holds no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM.
class TestPdfCommand : public QObject
{
    Q_OBJECT

private slots:
    void reportWrittenWithoutADisplay()
    {
        QTemporaryDir dir;
        // Only the parent folder "in" is passed to the program, so finding both names shows that
        // it collected the files itself.
        writeEpi(dir.filePath(QStringLiteral("in/a")), QStringLiteral("Яковлева Зоя"), QStringLiteral("05.03.2024"), 9, 14, 8);
        writeEpi(dir.filePath(QStringLiteral("in/b")), QStringLiteral("Карпов Лев"), QStringLiteral("06.03.2024"), 15, 4, 2);
        const QString target = dir.filePath(QStringLiteral("отчёт.pdf"));

        // Starts from a copy of the full environment, so that PATH and the rest stay as they are
        // for the program.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(RESULTS_SUMMARY),
                      {QStringLiteral("--export"), target, dir.filePath(QStringLiteral("in"))});
        QVERIFY(process.waitForFinished(60000));
        // Read before the checks, so that a failing exit code is reported with the program's own
        // message.
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // Comes first because an exit code means something only after a normal exit.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, qPrintable(err));

        const testing::PdfReader pdf(target);
        QVERIFY(pdf.info().contains(QStringLiteral("(A4)")));
        const QString text = testing::squeezed(pdf.text());
        for (const QString &expected : {QStringLiteral("Сводка результатов"), QStringLiteral("Яковлева Зоя"),
                                        QStringLiteral("Карпов Лев"), QStringLiteral("Показатели группы"),
                                        QStringLiteral("Респондентов: 2")})
            QVERIFY2(text.contains(testing::squeezed(expected)), qPrintable(expected));
    }
};

// The test makes no GUI application either, so it can itself run without a display.
QTEST_GUILESS_MAIN(TestPdfCommand)
#include "TestPdfCommand.moc"
