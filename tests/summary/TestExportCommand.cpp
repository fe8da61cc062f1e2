// `ResultsSummary --export FILE PATH…` as scripts use it: the real program, without a display.
#include "SummaryFixtures.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace summary_testing;

namespace {

// What one run of the program left behind: its exit code and its standard error, split into lines.
struct Run
{
    // Stays -1 when the run timed out, crashed or did not start, so that a comparison with 0, 1 or
    // 2 fails instead of passing by accident.
    int exitCode = -1;
    QStringList errorLines;
};

Run runProgram(const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables the child cannot borrow the display or platform of the session the
    // tests run in, so a need for a display shows up on a desktop too.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(RESULTS_SUMMARY), arguments);
    // False both when the program could not be started and when it is still running after a
    // minute.
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    QStringList lines = QString::fromUtf8(program.readAllStandardError()).split(u'\n');
    // Text that ends in a newline splits into one empty string too many. Only that last one goes,
    // so a blank line in the middle still counts in the size checks below.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return {program.exitCode(), lines};
}

} // namespace

class TestExportCommand : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_group;
    QString m_junk;

private slots:
    void initTestCase()
    {
        m_group = m_dir.filePath(QStringLiteral("group"));
        writeEpi(m_group + QStringLiteral("/1.txt"), QStringLiteral("Иванова Анна"), QStringLiteral("05.03.2024"), 12, 3, 8);
        writeFactor(m_group + QStringLiteral("/2.txt"), QStringLiteral("Орлов Петр"), QStringLiteral("06.03.2024"), 21,
                    SampleRaws);
        // Neither program's format, put beside two good files to give exactly one skipped file
        // inside the folder.
        writeBytes(m_group + QStringLiteral("/notes.txt"), "notes\n");
        m_junk = m_dir.filePath(QStringLiteral("junk"));
        writeBytes(m_junk + QStringLiteral("/a.txt"), "nothing of ours\n");
    }

    void badCallsGiveTheUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing but the option") << QStringList{QStringLiteral("--export")};
        QTest::newRow("no path") << QStringList{QStringLiteral("--export"), QStringLiteral("out.xlsx")};
        QTest::newRow("unknown format") << QStringList{QStringLiteral("--export"), QStringLiteral("out.txt"), QStringLiteral(".")};
        // The ending is a known format, but the leading dashes make it look like an option, so it
        // is refused as a target.
        QTest::newRow("no file name") << QStringList{QStringLiteral("--export"), QStringLiteral("--x.csv"), QStringLiteral(".")};
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--print"), QStringLiteral("out.csv"), QStringLiteral(".")};
    }
    void badCallsGiveTheUsage()
    {
        QFETCH(QStringList, arguments);
        const Run run = runProgram(arguments);
        // 2 is kept for a wrong call; 1 means the call was right but nothing was written.
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.errorLines.size(), 1);
        QVERIFY2(run.errorLines[0].startsWith(QStringLiteral("Использование: ResultsSummary --export ")),
                 qPrintable(run.errorLines[0]));
    }

    void exportsWithoutADisplay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        // The opening bytes tell the formats apart: a workbook is a zip container and starts with
        // the zip signature, the CSV with the UTF-8 byte order mark. The upper-case ending of the
        // second name must still select CSV.
        QTest::newRow("workbook") << QStringLiteral("сводка.xlsx") << QByteArray("PK\x03\x04");
        QTest::newRow("CSV") << QStringLiteral("сводка.CSV") << QByteArray("\xef\xbb\xbf\xd0\x9f\xd1\x80");
    }
    void exportsWithoutADisplay()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        const QString target = m_dir.filePath(name);
        // The missing path is given after the folder, yet its message is expected before the one
        // for notes.txt inside the folder. Both count as skipped, which makes 2, and skipping
        // alone leaves the exit code at 0.
        const Run run = runProgram({QStringLiteral("--export"), target, m_group, m_dir.filePath(QStringLiteral("missing"))});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errorLines, (QStringList{
            QStringLiteral("Пропущено: %1: нет такого файла или папки").arg(m_dir.filePath(QStringLiteral("missing"))),
            QStringLiteral("Пропущено: %1/notes.txt: не результат DarmikEPI и не отчёт Sorvel187").arg(m_group),
            QStringLiteral("DarmikEPI: 1, Sorvel187: 1, пропущено: 2"),
        }));
        QVERIFY(contentOf(target).startsWith(start));
    }

    void nothingReadWritesNothing()
    {
        const QString target = m_dir.filePath(QStringLiteral("empty.xlsx"));
        const Run run = runProgram({QStringLiteral("--export"), target, m_junk});
        // With no result read the run fails before the target is created, so a script does not
        // take an empty workbook for a summary.
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!QFileInfo::exists(target));
        // One line for the skipped a.txt, then the counts, then a closing line whose wording is
        // left open here.
        QCOMPARE(run.errorLines.size(), 3);
        QCOMPARE(run.errorLines[1], QStringLiteral("DarmikEPI: 0, Sorvel187: 0, пропущено: 1"));
    }

    void unwritableTargetFails()
    {
        // The parent folder does not exist, and the export is expected to fail rather than create
        // it.
        const QString target = m_dir.filePath(QStringLiteral("no such folder/out.csv"));
        const Run run = runProgram({QStringLiteral("--export"), target, m_group});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.errorLines.last().startsWith(QStringLiteral("Файл %1 не записан: ").arg(target)));
    }
};

QTEST_GUILESS_MAIN(TestExportCommand)
#include "TestExportCommand.moc"
