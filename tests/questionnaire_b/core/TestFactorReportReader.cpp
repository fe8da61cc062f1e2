// The reader of Sorvel187's report: a table of good and bad files, each refusal with its reason,
// and every report the real writer makes read back to the values it was made from.
#include "FactorReport.h"
#include "FactorReportReader.h"
#include "Results.h"
#include "StenNorms.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace questionnaire_b;

namespace {

// Encodes the lines and puts the line end after each one, the last included: "a" and "b" become
// "a", CR LF, "b", CR LF. Callers pass only lines that Windows-1251 can encode, since the
// encoder's result is dereferenced directly.
QByteArray fileOf(const QStringList &lines, const QByteArray &end = "\r\n")
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += *shell::encodeWindows1251(line) + end;
    return bytes;
}

// The raw scores in PrimaryFactor order.
using Raws = std::array<int, PrimaryFactorCount>;

// Gives the values that the reader is expected to return. showResults() fills in the stens, levels
// and second-order factors of the table; the grid is needed for the call and then dropped.
FactorTable scored(const Raws &raws, const RespondentInfo &respondent)
{
    FactorTable table;
    for (int k = 0; k < PrimaryFactorCount; ++k)
        table.factors[k].raw = raws[k];
    ResultsGrid grid;
    showResults(table, respondent, grid);
    return table;
}

// The report the real code makes for these raw scores.
QStringList reportLines(const QString &date, const RespondentInfo &respondent, const Raws &raws)
{
    FactorTable table;
    for (int k = 0; k < PrimaryFactorCount; ++k)
        table.factors[k].raw = raws[k];
    ResultsGrid grid;
    fillResultsHeader(grid);
    showResults(table, respondent, grid);
    return buildFactorReport(date, respondent, grid);
}

// Each score lies within its factor's range; B, the second, has 9 of at most 13.
const Raws SampleRaws = {5, 9, 20, 3, 2, 15, 22, 8, 2, 11, 6, 4, 12, 17, 18, 1};

// Makes 24 lines: date, name, age and header, then sixteen primary factors and four second-order
// ones.
QStringList sampleLines()
{
    return reportLines(QStringLiteral("05.03.2024"), {QStringLiteral("Орлова Анна"), 21, Sex::Female}, SampleRaws);
}

QStringList sampleWith(int line, const QString &text)
{
    QStringList lines = sampleLines();
    lines[line] = text;
    return lines;
}

// Line of factor A is 5 (date, name, age, header); F1 is line 21.
constexpr int FactorA = 4;
constexpr int FactorB = 5;
// Four opening lines and sixteen factor rows come before it: 4 + 16 = 20.
constexpr int SecondOrderF1 = 20;

// Stores each maximum through factorIndex(), so the result does not depend on the order in which
// AllPrimaryFactors lists the factors.
Raws highest()
{
    Raws raws{};
    for (PrimaryFactor factor : AllPrimaryFactors)
        raws[factorIndex(factor)] = maxRawScore(factor);
    return raws;
}

// A file that cannot be opened gives no bytes, which the reader refuses as empty, so the test that
// uses it still fails.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Lets QTest keep the two types in data columns and fetch them again by name.
Q_DECLARE_METATYPE(Sex)
Q_DECLARE_METATYPE(Raws)

class TestFactorReportReader : public QObject
{
    Q_OBJECT

private slots:
    // What the items can add up to, by the questionnaire's own count: two points an item, one
    // for each of B's thirteen problems.
    void highestRawScores()
    {
        // A score of 20 comes from ten items of two points and 26 from thirteen; B's 13 comes from
        // thirteen problems of one point.
        const int expected[PrimaryFactorCount] = {20, 13, 26, 26, 26, 20, 26, 20, 20, 26, 20, 26, 20, 20, 20, 26};
        for (PrimaryFactor factor : AllPrimaryFactors)
            QCOMPARE(maxRawScore(factor), expected[factorIndex(factor)]);
    }

    void readsGoodFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("age");
        QTest::newRow("CR LF") << fileOf(sampleLines()) << 21;
        QTest::newRow("LF alone") << fileOf(sampleLines(), "\n") << 21;
        // The age limits themselves are good ages, and so are scores of all zeros here and all
        // maximums in the next row.
        QTest::newRow("youngest, lowest scores")
            << fileOf(reportLines(QStringLiteral("1/2/25"), {QStringLiteral("Ян"), MinAge, Sex::Male}, Raws{})) << MinAge;
        QTest::newRow("oldest, highest scores")
            << fileOf(reportLines(QStringLiteral("2025-01-02"), {QStringLiteral("Ян"), MaxAge, Sex::Female}, highest()))
            << MaxAge;
    }
    void readsGoodFiles()
    {
        QFETCH(QByteArray, bytes);
        const auto outcome = readFactorReport(bytes);
        QVERIFY2(outcome.value, qPrintable(outcome.refusal));
        QTEST(outcome.value->age, "age");
    }

    // The reason is a part of the refusal's text. The recognised column tells a damaged report
    // from a file that is not taken for a report at all; empty and oversized files belong to the
    // second kind.
    void refusesWithItsReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("recognised");

        const QByteArray good = fileOf(sampleLines());
        const QStringList lines = sampleLines();
        QTest::newRow("empty") << QByteArray() << QStringLiteral("пустой файл") << false;
        // The tabs alone make 65,536 bytes, so the report in front of them takes the file over the
        // limit. It is not recognised although it begins with a good report: the size decides
        // before the content.
        QTest::newRow("over 64 KiB") << good + QByteArray(64 * 1024, '\t') << QStringLiteral("файл больше 64 КБ") << false;
        QTest::newRow("unrelated text") << fileOf({QStringLiteral("Фактор"), QStringLiteral("Баллы")})
                                        << QStringLiteral("не отчёт Sorvel187") << false;
        QTest::newRow("UTF-8, not Windows-1251") << (lines.join(u'\n') + u'\n').toUtf8()
                                                 << QStringLiteral("не отчёт Sorvel187") << false;
        QTest::newRow("a DarmikEPI result")
            << fileOf({QStringLiteral("Ян"), QStringLiteral("05.03.2024"), QStringLiteral("Экстраверсия: 1 (Сверх интроверт)"),
                       QStringLiteral("Нейротизм: 1 (Сверх конкордант)"), QStringLiteral("Искренность: 1 (Откровенный)")})
            << QStringLiteral("не отчёт Sorvel187") << false;
        // Ends cleanly after a whole line, so only the count of lines gives it away.
        QTest::newRow("cut after line 23") << fileOf(lines.mid(0, 23))
                                           << QStringLiteral("файл обрывается после строки 23 из 24") << true;
        QTest::newRow("cut inside a line") << good.chopped(3) << QStringLiteral("последняя строка без конца строки") << true;
        // Changes only the last of the 24 line ends, which is enough to make them mixed.
        QTest::newRow("CR LF and LF mixed") << QByteArray(good).replace(good.lastIndexOf("\r\n"), 2, "\n")
                                            << QStringLiteral("концы строк смешаны") << true;
        // Even an empty line counts as extra; it adds nothing but one more CR LF.
        QTest::newRow("a 25th line") << fileOf(lines + QStringList{QString()})
                                     << QStringLiteral("лишние строки после строки 24") << true;
        // The line is emptied, not removed, so the file still has 24 lines and the missing date is
        // what gets refused.
        QTest::newRow("no date") << fileOf(sampleWith(0, {})) << QStringLiteral("нет даты") << true;
        QTest::newRow("no name") << fileOf(sampleWith(1, {})) << QStringLiteral("нет имени") << true;
        QTest::newRow("name with a TAB") << fileOf(sampleWith(1, QStringLiteral("Анна\tОрлова")))
                                         << QStringLiteral("в имени знаки") << true;
        QTest::newRow("age 15") << fileOf(sampleWith(2, QStringLiteral("15 лет"))) << QStringLiteral("возраст 15 вне границ 16–70") << true;
        QTest::newRow("age 71") << fileOf(sampleWith(2, QStringLiteral("71 лет"))) << QStringLiteral("возраст 71 вне границ 16–70") << true;
        QTest::newRow("age without лет") << fileOf(sampleWith(2, QStringLiteral("21"))) << QStringLiteral("в строке 3 нет возраста") << true;
        QTest::newRow("age in words") << fileOf(sampleWith(2, QStringLiteral("двадцать лет"))) << QStringLiteral("в строке 3 нет возраста") << true;
        // The header row is part of what identifies a report, so changing it makes the file
        // unrecognised, while a bad date, name or age only makes it damaged.
        QTest::newRow("header row changed") << fileOf(sampleWith(3, QStringLiteral("Фактор\tБаллы\tСтены\tУровни")))
                                            << QStringLiteral("не отчёт Sorvel187") << false;
        QTest::newRow("factor row of another factor") << fileOf(sampleWith(FactorA, QStringLiteral("Z\t5\t3\tНизкий")))
                                                      << QStringLiteral("строка 5 не строка фактора A") << true;
        // The added tab opens a fifth, empty cell; a factor row must have exactly four.
        QTest::newRow("factor row with a fifth cell") << fileOf(sampleWith(FactorA, lines[FactorA] + u'\t'))
                                                      << QStringLiteral("строка 5 не строка фактора A") << true;
        QTest::newRow("raw not a number") << fileOf(sampleWith(FactorA, QStringLiteral("A\tпять\t3\tНизкий")))
                                          << QStringLiteral("в строке фактора A не число") << true;
        // One above B's highest score. The same 14 would be within the range of A, which goes up
        // to 20.
        QTest::newRow("raw above what B's items reach") << fileOf(sampleWith(FactorB, QStringLiteral("B\t14\t10\tВысокий")))
                                                        << QStringLiteral("баллы фактора B (14) вне границ 0–13") << true;
        // A minus sign is refused as not being a number, before the range is considered.
        QTest::newRow("raw negative") << fileOf(sampleWith(FactorA, QStringLiteral("A\t-1\t1\tНизкий")))
                                      << QStringLiteral("в строке фактора A не число") << true;
        QTest::newRow("sten 0") << fileOf(sampleWith(FactorA, QStringLiteral("A\t5\t0\t")))
                                << QStringLiteral("стен фактора A (0) вне границ 1–10") << true;
        QTest::newRow("sten 11") << fileOf(sampleWith(FactorA, QStringLiteral("A\t5\t11\tВысокий")))
                                 << QStringLiteral("стен фактора A (11) вне границ 1–10") << true;
        // Keeps the first three cells, name, raw score and sten, and replaces only the level.
        QTest::newRow("level of another sten") << fileOf(sampleWith(FactorA, lines[FactorA].section(u'\t', 0, 2) + QStringLiteral("\tЗапредельный")))
                                               << QStringLiteral("уровень фактора A не подходит к стену") << true;
        // Cuts the two tabs that end the row and writes a sten into the third cell, which has to
        // be empty for F1.
        QTest::newRow("F1 with a sten") << fileOf(sampleWith(SecondOrderF1, lines[SecondOrderF1].chopped(2) + QStringLiteral("\t5\t")))
                                        << QStringLiteral("строка 21 не строка F1") << true;
        // Well formed, so it is refused only because the reader compares it with the F1 that the
        // factor rows give.
        QTest::newRow("F1 of other raw scores") << fileOf(sampleWith(SecondOrderF1, QStringLiteral("F1\t99\t\t")))
                                                << QStringLiteral("F1 не соответствует баллам факторов") << true;
        // Refused for the way the number is written, not for its value.
        QTest::newRow("F1 minus zero") << fileOf(sampleWith(SecondOrderF1, QStringLiteral("F1\t-0\t\t")))
                                       << QStringLiteral("в строке F1 не число") << true;
    }
    void refusesWithItsReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const auto outcome = readFactorReport(bytes);
        QVERIFY(!outcome.value);
        QVERIFY2(outcome.refusal.contains(reason), qPrintable(outcome.refusal));
        QVERIFY2(!outcome.refusal.contains(u'\n'), "one line");
        QTEST(outcome.recognised, "recognised");
        // The prefix that calls the report damaged is required only for files that were recognised
        // as reports.
        if (outcome.recognised)
            QVERIFY2(outcome.refusal.startsWith(QStringLiteral("отчёт Sorvel187 повреждён: ")), qPrintable(outcome.refusal));
    }

    // A sten that the norms give that raw score for neither sex at that age, though it is a sten
    // with its own level: a damaged report.
    void refusesStensTheNormsDoNotGive()
    {
        QStringList lines = sampleLines();
        // The age must be the sample's own, 21, or the stens would be looked up in another band
        // than the reader uses.
        const AgeBand band = *ageBandOf(21);
        const int raw = SampleRaws[0];
        int other = MinSten;
        // Finds the lowest sten that neither sex gets for this score. At most two values are
        // skipped, so it ends no higher than MinSten + 2: if the norms give 1 and 2, it stops at
        // 3.
        while (other == stenFor(band, Sex::Male, PrimaryFactor::A, raw) || other == stenFor(band, Sex::Female, PrimaryFactor::A, raw))
            ++other;
        // The level is taken from the wrong sten itself, so the row passes the level check and
        // only the comparison with the norms can refuse it.
        lines[FactorA] = QStringLiteral("A\t%1\t%2\t%3").arg(raw).arg(other).arg(levelOf(other));
        const auto outcome = readFactorReport(fileOf(lines));
        QVERIFY(!outcome.value);
        QVERIFY2(outcome.refusal.contains(QStringLiteral("стены не соответствуют баллам при этом возрасте")), qPrintable(outcome.refusal));
        // And the same stens as a man's norms give them read, though the report was a woman's.
        const auto male = readFactorReport(fileOf(reportLines(QStringLiteral("05.03.2024"), {QStringLiteral("Ян"), 21, Sex::Male}, SampleRaws)));
        QVERIFY2(male.value, qPrintable(male.refusal));
    }

    void roundTripThroughTheWriter_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("age");
        QTest::addColumn<Sex>("sex");
        QTest::addColumn<Raws>("raws");

        // The three names cover a plain one, one with leading spaces and one of 360 characters
        // that ends in a space.
        const QStringList names = {QStringLiteral("Орлова Анна"), QStringLiteral("  Ян"), QStringLiteral("Абвгд ").repeated(60)};
        const QStringList dates = {QStringLiteral("05.03.2024"), QStringLiteral("3/5/24"), QStringLiteral("2024-03-05")};
        const int ages[] = {MinAge, 18, 19, 28, 29, 45, MaxAge};
        int row = 0;
        for (int age : ages) {
            for (Sex sex : {Sex::Male, Sex::Female}) {
                // Raw scores that sweep each factor's range, shifted from row to row, and the two ends.
                Raws raws{};
                for (PrimaryFactor factor : AllPrimaryFactors) {
                    const int k = factorIndex(factor);
                    // The remainder keeps the score between 0 and the factor's maximum. For B,
                    // with k = 1 and a maximum of 13, row 0 gives 5 % 14 = 5 and row 4 gives 17 %
                    // 14 = 3.
                    raws[k] = (k * 5 + row * 3) % (maxRawScore(factor) + 1);
                }
                // Dates and names are picked by the same remainder and so move together: row 4
                // takes "3/5/24" and the name with leading spaces.
                QTest::addRow("%d: age %d, %s", row, age, sex == Sex::Male ? "male" : "female")
                    << dates[row % dates.size()] << names[row % names.size()] << age << sex << raws;
                ++row;
            }
        }
        QTest::addRow("lowest") << dates[0] << names[0] << 30 << Sex::Male << Raws{};
        QTest::addRow("highest") << dates[1] << names[1] << 17 << Sex::Female << highest();
    }
    void roundTripThroughTheWriter()
    {
        QFETCH(QString, date);
        QFETCH(QString, name);
        QFETCH(int, age);
        QFETCH(Sex, sex);
        QFETCH(Raws, raws);

        const RespondentInfo respondent{name, age, sex};
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.txt"));
        QVERIFY(writeFactorReport(path, reportLines(date, respondent, raws)).ok);
        const QByteArray written = readFile(path);
        // Worked out from the raw scores without going through the file, so a value lost in
        // writing or reading shows up as a difference.
        const FactorTable expected = scored(raws, respondent);

        // Reads the report as written and then a copy with bare line feeds; both must give the
        // same values.
        for (const QByteArray &bytes : {written, QByteArray(written).replace("\r\n", "\n")}) {
            const auto outcome = readFactorReport(bytes);
            QVERIFY2(outcome.value, qPrintable(outcome.refusal));
            // The date comes back as the text that was written, in each of its three forms, and is
            // not turned into one format.
            QCOMPARE(outcome.value->date, date);
            QCOMPARE(outcome.value->name, name);
            QCOMPARE(outcome.value->age, age);
            for (int k = 0; k < PrimaryFactorCount; ++k) {
                QCOMPARE(outcome.value->table.factors[k].raw, expected.factors[k].raw);
                QCOMPARE(outcome.value->table.factors[k].sten, expected.factors[k].sten);
                QCOMPARE(outcome.value->table.factors[k].level, expected.factors[k].level);
            }
            QCOMPARE(outcome.value->table.secondOrder, expected.secondOrder);
        }
    }
};

// Starts without a GUI application, as the reader and writer need no windows, so the test runs
// without a display.
QTEST_GUILESS_MAIN(TestFactorReportReader)
#include "TestFactorReportReader.moc"
