/*
 * Follows a result from answered session to file: the session's scores, the name and the date
 * become five lines, which are saved and read back byte by byte. The expected bytes are written
 * out by hand rather than encoded by the program, so an error in its encoding cannot hide. The
 * program's own date formatting depends on the locale, which is why main sets the environment
 * before anything else runs.
 */
#include "EpiReport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace inventory_a;

namespace {

// Relies on the session to end by itself after its last item, so the number of items is not
// repeated here.
EpiSession answeredAll(EpiAnswer answer)
{
    EpiSession session;
    while (!session.isFinished())
        session.answer(answer);
    return session;
}

// The marker text keeps a file that cannot be opened apart from an empty one, and it shows up in
// the failed comparison.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestEpiReport : public QObject
{
    Q_OBJECT

private slots:
    // The answer travels through the table as an int and is cast back in the test. In the byte
    // strings a \x escape swallows all hex digits after it, so a byte followed by a digit or a
    // letter from a to f needs the literal split in between.
    void fileHoldsExactlyTheFiveLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("bytes");

        // Windows-1251, CR LF after every line including the last, no byte-order mark; the name
        // keeps its trailing spaces.
        QTest::newRow("all Да")
            << QStringLiteral("Иванова Анна  ") << int(EpiAnswer::Yes)
            << QByteArray("\xc8\xe2\xe0\xed\xee\xe2\xe0 \xc0\xed\xed\xe0  \r\n"
                          "05.03.2024\r\n"
                          "\xdd\xea\xf1\xf2\xf0\xe0\xe2\xe5\xf0\xf1\xe8\xff: 15 (\xcf\xee\xf2\xe5\xed\xf6\xe8\xe0"
                          "\xeb\xfc\xed\xfb\xe9 \xfd\xea\xf1\xf2\xf0\xe0\xe2\xe5\xf0\xf2)\r\n"
                          "\xcd\xe5\xe9\xf0\xee\xf2\xe8\xe7\xec: 24 (\xd1\xe2\xe5\xf0\xf5 \xe4\xe8\xf1\xea\xee"
                          "\xf0\xe4\xe0\xed\xf2)\r\n"
                          "\xc8\xf1\xea\xf0\xe5\xed\xed\xee\xf1\xf2\xfc: 3 (\xce\xf2\xea\xf0\xee\xe2\xe5\xed\xed"
                          "\xfb\xe9)\r\n");
        // The opposite answers give 9, 0 and 6 in place of 15, 24 and 3, so each scale gets a
        // different label than in the first row. The name of three spaces must reach the file
        // untrimmed.
        QTest::newRow("all Нет, name of spaces")
            << QStringLiteral("   ") << int(EpiAnswer::No)
            << QByteArray("   \r\n"
                          "05.03.2024\r\n"
                          "\xdd\xea\xf1\xf2\xf0\xe0\xe2\xe5\xf0\xf1\xe8\xff: 9 (\xcf\xee\xf2\xe5\xed\xf6\xe8\xe0"
                          "\xeb\xfc\xed\xfb\xe9 \xe8\xed\xf2\xf0\xee\xe2\xe5\xf0\xf2)\r\n"
                          "\xcd\xe5\xe9\xf0\xee\xf2\xe8\xe7\xec: 0 (\xd1\xe2\xe5\xf0\xf5 \xea\xee\xed\xea\xee"
                          "\xf0\xe4\xe0\xed\xf2)\r\n"
                          "\xc8\xf1\xea\xf0\xe5\xed\xed\xee\xf1\xf2\xfc: 6 (\xd1\xe8\xf2\xf3\xe0\xf2\xe8\xe2\xed"
                          "\xfb\xe9)\r\n");
    }
    void fileHoldsExactlyTheFiveLines()
    {
        QFETCH(QString, name);
        QFETCH(int, answer);
        QFETCH(QByteArray, bytes);

        // The date is passed as finished text, which keeps the expected bytes independent of the
        // locale.
        const QStringList lines = buildReportLines(RespondentInfo{name}, QStringLiteral("05.03.2024"),
                                                   answeredAll(EpiAnswer(answer)));
        QCOMPARE(lines.size(), 5);
        // The directory and the file in it are removed when dir goes out of scope.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("result.txt"));
        const shell::WriteResult result = saveReport(path, lines);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(readAll(path), bytes);
    }

    // The date line is the date alone, in the user's short format (Russian here, set in main).
    void dateIsTheUsersShortDate()
    {
        // This overload takes a QDate and formats it itself, so the expected text holds only under
        // the Russian locale set in main.
        const QStringList lines = buildReportLines(RespondentInfo{QStringLiteral("Ан")}, QDate(2024, 3, 5),
                                                   EpiSession());
        QCOMPARE(lines.at(1), QStringLiteral("05.03.2024"));
        // A session with no answers has all scores at 0, which still falls in a labelled band.
        QCOMPARE(lines.at(2), QStringLiteral("Экстраверсия: 0 (Сверх интроверт)"));
    }

    void longNameStaysOneLine()
    {
        // 600 characters, including a space at the very end.
        const QString name = QStringLiteral("Абвгд ").repeated(100);
        const QStringList lines = buildReportLines(RespondentInfo{name}, QStringLiteral("d"), EpiSession());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.txt"));
        QVERIFY(saveReport(path, lines).ok);
        const QByteArray bytes = readAll(path);
        QCOMPARE(bytes.count("\r\n"), 5);
        // Equal counts of CR LF and of LF alone show that no bare line feed was written and that
        // the long name was not broken up: five lines, five endings.
        QCOMPARE(bytes.count('\n'), 5);
        // Windows-1251 takes one byte per character, so the name is 600 bytes, followed directly
        // by the line ending and the date "d".
        QVERIFY(bytes.startsWith(QByteArray("\xc0\xe1\xe2\xe3\xe4 ").repeated(100) + "\r\nd\r\n"));
    }
};

int main(int argc, char *argv[])
{
    // The system locale is read from the environment when first used.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QCoreApplication app(argc, argv);
    TestEpiReport test;
    // qExec returns the number of failed tests, so the exit code is 0 only when all pass.
    return QTest::qExec(&test, argc, argv);
}

#include "TestEpiReport.moc"
