// The reader of DarmikEPI's result file: a table of good and bad files, each refusal with its
// reason, and every file the real writer makes read back to the values it was made from.
#include "EpiReport.h"
#include "EpiReportReader.h"
#include "ScoredSession.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace inventory_a;

using inventory_a_testing::sessionScoring;

namespace {

// The lines in Windows-1251, each followed by `end`.
QByteArray fileOf(const QStringList &lines, const QByteArray &end = "\r\n")
{
    // The encoder returns an optional that is dereferenced unchecked, so the lines may hold only
    // characters Windows-1251 has. The last line gets its end too, which the rows that cut bytes
    // off rely on.
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += *shell::encodeWindows1251(line) + end;
    return bytes;
}

// The valid file that the refusal rows damage in one place. The labels must match the numbers,
// because the reader checks them against each other.
QStringList sampleLines()
{
    return {QStringLiteral("Иванова Анна"), QStringLiteral("05.03.2024"), QStringLiteral("Экстраверсия: 12 (Амбиверт)"),
            QStringLiteral("Нейротизм: 3 (Конкордант)"), QStringLiteral("Искренность: 8 (Лживый)")};
}

QStringList sampleWith(int line, const QString &text)
{
    QStringList lines = sampleLines();
    lines[line] = text;
    return lines;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives empty bytes, which the reader then refuses, so the
    // failure still shows in the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs a slot once for each row its "_data" partner adds. Two of the pairs feed the reader
// bytes put together here, with expectations written by hand; the third goes through the real
// session and writer, so a change made to only one side of the format fails there.
class TestEpiReportReader : public QObject
{
    Q_OBJECT

private slots:
    void readsGoodFiles_data()
    {
        // The values streamed into a row must follow the columns in order and type, and QFETCH and
        // QTEST find them by these names.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("s");

        QTest::newRow("CR LF") << fileOf(sampleLines()) << QStringLiteral("Иванова Анна")
                               << QStringLiteral("05.03.2024") << 12 << 3 << 8;
        QTest::newRow("LF alone") << fileOf(sampleLines(), "\n") << QStringLiteral("Иванова Анна")
                                  << QStringLiteral("05.03.2024") << 12 << 3 << 8;
        // Zero is a valid score on all three scales. The name must come back untrimmed, and the
        // date as the text it was, in whatever format.
        QTest::newRow("lowest values, name of spaces")
            << fileOf({QStringLiteral("   "), QStringLiteral("3/5/24"), QStringLiteral("Экстраверсия: 0 (Сверх интроверт)"),
                       QStringLiteral("Нейротизм: 0 (Сверх конкордант)"), QStringLiteral("Искренность: 0 (Откровенный)")})
            << QStringLiteral("   ") << QStringLiteral("3/5/24") << 0 << 0 << 0;
        QTest::newRow("highest values")
            << fileOf({QStringLiteral("Я"), QStringLiteral("2024-03-05"), QStringLiteral("Экстраверсия: 24 (Сверх экстраверт)"),
                       QStringLiteral("Нейротизм: 24 (Сверх дискордант)"), QStringLiteral("Искренность: 9 (Лживый)")})
            << QStringLiteral("Я") << QStringLiteral("2024-03-05") << 24 << 24 << 9;
    }
    void readsGoodFiles()
    {
        QFETCH(QByteArray, bytes);
        const auto outcome = readEpiReport(bytes);
        // A failed check leaves the function here and prints the refusal, so the empty value is
        // not dereferenced below.
        QVERIFY2(outcome.value, qPrintable(outcome.refusal));
        QTEST(outcome.value->name, "name");
        QTEST(outcome.value->date, "date");
        QTEST(outcome.value->extraversion, "e");
        QTEST(outcome.value->neuroticism, "n");
        QTEST(outcome.value->sincerity, "s");
    }

    void refusesWithItsReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // False means the file is not taken for a DarmikEPI result at all; true means it is one,
        // but damaged.
        QTest::addColumn<bool>("recognised");

        const QByteArray good = fileOf(sampleLines());
        QTest::newRow("empty") << QByteArray() << QStringLiteral("пустой файл") << false;
        // The sample is not empty, so adding 64 KiB passes the limit whatever its length. Its five
        // good lines at the start do not make it recognised.
        QTest::newRow("over 64 KiB") << good + QByteArray(64 * 1024, 'x') << QStringLiteral("файл больше 64 КБ") << false;
        QTest::newRow("unrelated text") << fileOf({QStringLiteral("Список покупок"), QStringLiteral("хлеб")})
                                        << QStringLiteral("не результат DarmikEPI") << false;
        // The length is given because the data holds zero bytes; without it the array would end
        // before the first of them.
        QTest::newRow("a picture") << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\x00", 11)
                                   << QStringLiteral("двоичные данные, а не текст") << false;
        // Line ends are the same in both encodings, but a Cyrillic letter takes two bytes in
        // UTF-8, so the scale names do not match.
        QTest::newRow("UTF-8, not Windows-1251") << sampleLines().join(QStringLiteral("\r\n")).append(u"\r\n").toUtf8()
                                                 << QStringLiteral("не результат DarmikEPI") << false;
        QTest::newRow("cut after line 4") << fileOf(sampleLines().mid(0, 4))
                                          << QStringLiteral("файл обрывается после строки 4 из 5") << true;
        // Removes CR LF and the last three characters, leaving "(Лжив". The expected reason is the
        // missing line end, not the broken label.
        QTest::newRow("cut inside the last line") << good.chopped(5)
                                                  << QStringLiteral("последняя строка без конца строки") << true;
        // Only the final LF goes, so the file ends in CR. This has a reason of its own, apart from
        // a CR in the middle of the file.
        QTest::newRow("cut between CR and LF") << good.chopped(1)
                                               << QStringLiteral("файл обрывается посреди конца строки") << true;
        // Works on a copy, since replace changes the array in place. The first line then ends in
        // LF and the other four in CR LF.
        QTest::newRow("CR LF and LF mixed") << QByteArray(good).replace(good.indexOf("\r\n"), 2, "\n")
                                            << QStringLiteral("концы строк смешаны") << true;
        QTest::newRow("lone CR") << QByteArray(good).replace(good.indexOf("\r\n"), 2, "\r")
                                 << QStringLiteral("одиночный знак CR") << true;
        // The extra line is empty, and even that is refused.
        QTest::newRow("a sixth line") << good + "\r\n" << QStringLiteral("лишние строки после строки 5") << true;
        // A missing name, like the missing date below, still leaves the file recognised.
        QTest::newRow("no name") << fileOf(sampleWith(0, {})) << QStringLiteral("нет имени") << true;
        QTest::newRow("Latin name") << fileOf(sampleWith(0, QStringLiteral("=HYPERLINK(1)")))
                                    << QStringLiteral("в имени знаки") << true;
        QTest::newRow("no date") << fileOf(sampleWith(1, {})) << QStringLiteral("нет даты") << true;
        // One above the top of the scale, with the label of the highest band, so that the number
        // alone is at fault.
        QTest::newRow("extraversion 25") << fileOf(sampleWith(2, QStringLiteral("Экстраверсия: 25 (Сверх экстраверт)")))
                                         << QStringLiteral("экстраверсия 25 вне шкалы 0–24") << true;
        QTest::newRow("neuroticism 25") << fileOf(sampleWith(3, QStringLiteral("Нейротизм: 25 (Сверх дискордант)")))
                                        << QStringLiteral("нейротизм 25 вне шкалы 0–24") << true;
        QTest::newRow("sincerity 10") << fileOf(sampleWith(4, QStringLiteral("Искренность: 10 (Лживый)")))
                                      << QStringLiteral("искренность 10 вне шкалы 0–9") << true;
        // Too large for a 32-bit int, yet the reason must quote the digits as they stand in the
        // file.
        QTest::newRow("huge number") << fileOf(sampleWith(4, QStringLiteral("Искренность: 99999999999 (Лживый)")))
                                     << QStringLiteral("искренность 99999999999 вне шкалы 0–9") << true;
        // The minus sign is not accepted as part of a number, so the reason is a missing number
        // and not one outside the scale.
        QTest::newRow("negative") << fileOf(sampleWith(4, QStringLiteral("Искренность: -1 (Откровенный)")))
                                  << QStringLiteral("в строке 5 нет числа") << true;
        // Read as a number this is 12, and the label fits 12; only the way it is written is
        // refused.
        QTest::newRow("leading zero") << fileOf(sampleWith(2, QStringLiteral("Экстраверсия: 012 (Амбиверт)")))
                                      << QStringLiteral("в строке 3 число с лишним нулём впереди") << true;
        QTest::newRow("label of another band") << fileOf(sampleWith(2, QStringLiteral("Экстраверсия: 12 (Интроверт)")))
                                               << QStringLiteral("в строке 3 оценка не подходит к значению 12") << true;
        QTest::newRow("label missing") << fileOf(sampleWith(3, QStringLiteral("Нейротизм: 3")))
                                       << QStringLiteral("в строке 4 оценка не подходит к значению 3") << true;
        // The label is compared up to the end of the line, so one trailing space is enough to
        // refuse it.
        QTest::newRow("space before the end") << fileOf(sampleWith(4, QStringLiteral("Искренность: 8 (Лживый) ")))
                                              << QStringLiteral("в строке 5 оценка не подходит к значению 8") << true;
        // The fourth and fifth lines change places. Both are valid in themselves, but the order of
        // the scales is fixed.
        QTest::newRow("lines swapped") << fileOf({sampleLines()[0], sampleLines()[1], sampleLines()[2], sampleLines()[4], sampleLines()[3]})
                                       << QStringLiteral("строка 4 не начинается с «Нейротизм:»") << true;
    }
    void refusesWithItsReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const auto outcome = readEpiReport(bytes);
        QVERIFY(!outcome.value);
        // Looks for the expected text inside the refusal, so a row may give only the telling part,
        // such as "в имени знаки".
        QVERIFY2(outcome.refusal.contains(reason), qPrintable(outcome.refusal));
        QVERIFY2(!outcome.refusal.contains(u'\n'), "one line");
        QTEST(outcome.recognised, "recognised");
        // Only a recognised file gets the opening words that call it a damaged result.
        if (outcome.recognised)
            QVERIFY2(outcome.refusal.startsWith(QStringLiteral("результат DarmikEPI повреждён: ")), qPrintable(outcome.refusal));
    }

    // Every file the writer makes, over names, dates and the whole range of each scale, reads
    // back to what it was made from, with CR LF as written and with LF alone.
    void roundTripThroughTheWriter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("s");

        // Spaces at the ends must survive, and the last name is 360 characters long, six repeated
        // 60 times.
        const QStringList names = {QStringLiteral("Иванова Анна"), QStringLiteral(" Ян "), QStringLiteral("ЯЯЯ"),
                                   QStringLiteral("Абвгд ").repeated(60)};
        const QStringList dates = {QStringLiteral("05.03.2024"), QStringLiteral("3/5/24"), QStringLiteral("2024-03-05"),
                                   QStringLiteral("05.03.2024 г.")};
        int row = 0;
        for (int e = 0; e <= MaxExtraversion; ++e) {
            // 7 and 25 share no factor, so while e runs from 0 to 24, n takes each value of its
            // scale once, in another order. For e = 4, n is 28 % 25 = 3 and s is 4.
            const int n = (e * 7) % (MaxNeuroticism + 1);
            const int s = e % (MaxSincerity + 1);
            // Both lists have four entries, so a given name always comes with the same date; row 5
            // takes the second of each.
            QTest::addRow("%d: E%d N%d S%d", row, e, n, s)
                << names[row % names.size()] << dates[row % dates.size()] << e << n << s;
            ++row;
        }
        // The loop does not bring these maxima together: n reaches 24 at e = 7, where s is 7, and
        // at e = 24 they are 18 and 4.
        QTest::addRow("N highest, S highest") << names[0] << dates[0] << 0 << MaxNeuroticism << MaxSincerity;
        QTest::addRow("all highest") << names[1] << dates[1] << MaxExtraversion << MaxNeuroticism << MaxSincerity;
    }
    void roundTripThroughTheWriter()
    {
        QFETCH(QString, name);
        QFETCH(QString, date);
        QFETCH(int, e);
        QFETCH(int, n);
        QFETCH(int, s);

        const EpiSession session = sessionScoring(e, n, s);
        // Checks the session before anything is written, so a mistake in building it is not
        // mistaken for one in the writer or the reader.
        QCOMPARE(session.extraversion(), e);
        QCOMPARE(session.neuroticism(), n);
        QCOMPARE(session.sincerity(), s);
        // Each row gets a fresh directory, which is deleted with its file when the function ends,
        // also after a failed check.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("result.txt"));
        QVERIFY(saveReport(path, buildReportLines(RespondentInfo{name}, date, session)).ok);
        const QByteArray written = readFile(path);

        // The same file is read twice, as written and with LF alone, and must give equal values
        // both times.
        for (const QByteArray &bytes : {written, QByteArray(written).replace("\r\n", "\n")}) {
            const auto outcome = readEpiReport(bytes);
            QVERIFY2(outcome.value, qPrintable(outcome.refusal));
            QCOMPARE(outcome.value->name, name);
            QCOMPARE(outcome.value->date, date);
            QCOMPARE(outcome.value->extraversion, e);
            QCOMPARE(outcome.value->neuroticism, n);
            QCOMPARE(outcome.value->sincerity, s);
        }
    }
};

// Nothing here needs a window, so the test runs with a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(TestEpiReportReader)
#include "TestEpiReportReader.moc"
