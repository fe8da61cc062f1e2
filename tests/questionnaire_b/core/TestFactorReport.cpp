/*
 * Checks the way from raw scores to the saved report. A sample factor table is converted and shown
 * in a ResultsGrid, buildFactorReport turns the grid and the respondent into lines, and
 * writeFactorReport saves them as windows-1251 text with CRLF line ends. The expected grids and
 * files are written out in full, so a change in norms, wording or layout fails here. Each test
 * builds its own table, grid and temporary folder, so nothing carries over between tests.
 */
#include "FactorReport.h"
#include "Results.h"
#include "ShortDate.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace questionnaire_b;

namespace {

// Raw scores in PrimaryFactor order: A B C E F G H I L M N O Q1 Q2 Q3 Q4. For these F1's numerator
// is -62, so it reads -6 (not -7), and F2..F4 are 9, 4 and 11.
const QList<int> SampleRaw = {5, 9, 20, 3, 2, 15, 22, 8, 2, 11, 6, 4, 12, 17, 18, 1};

// Sets the raw scores only. Stens, levels and the second-order values are left for showResults to
// work out.
FactorTable sampleTable()
{
    FactorTable table;
    for (int k = 0; k < PrimaryFactorCount; ++k)
        table.factors[k].raw = SampleRaw[k];
    return table;
}

// Goes through the same steps for each respondent: the header first, then showResults, which
// converts the scores by the respondent's age and sex and fills the rows below. The table is a
// local copy, so the conversion never touches the sample.
ResultsGrid resultsFor(const RespondentInfo &respondent)
{
    FactorTable table = sampleTable();
    ResultsGrid grid;
    fillResultsHeader(grid);
    showResults(table, respondent, grid);
    return grid;
}

// Gives the expected bytes of a report. A character that the code page lacks yields an empty
// array, which cannot match a report that was written, so a mistyped expectation fails instead of
// passing with a replacement character.
QByteArray windows1251(const QString &text)
{
    QStringEncoder encoder("windows-1251");
    const QByteArray bytes = encoder.encode(text);
    return encoder.hasError() ? QByteArray() : bytes;
}

// A file that cannot be opened reads as empty, the same as an empty file. The tests therefore
// check the write result before they compare the contents.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Lets a RespondentInfo travel through the test data table, from addColumn to QFETCH.
Q_DECLARE_METATYPE(RespondentInfo)

class TestFactorReport : public QObject
{
    Q_OBJECT

private slots:
    void gridRows()
    {
        const ResultsGrid grid = resultsFor({QStringLiteral("Орлова Анна"), 21, Sex::Female});
        // Row 0 is the header, rows 1 to 16 are the primary factors in their own order, and rows
        // 17 to 20 are F1 to F4, which have neither sten nor level. That makes 21 rows of four
        // cells.
        const QStringList expected[ResultsGrid::RowCount] = {
            {"Фактор", "Баллы", "Стены", "Уровень"},
            {"A", "5", "2", "Низкий"},    {"B", "9", "7", "Высокий"},   {"C", "20", "8", "Высокий"},
            {"E", "3", "1", "Низкий"},    {"F", "2", "1", "Низкий"},    {"G", "15", "7", "Высокий"},
            {"H", "22", "9", "Высокий"},  {"I", "8", "3", "Низкий"},    {"L", "2", "2", "Низкий"},
            {"M", "11", "5", "Средний"},  {"N", "6", "2", "Низкий"},    {"O", "4", "2", "Низкий"},
            {"Q1", "12", "8", "Высокий"}, {"Q2", "17", "9", "Высокий"}, {"Q3", "18", "10", "Высокий"},
            {"Q4", "1", "1", "Низкий"},
            {"F1", "-6", "", ""},         {"F2", "9", "", ""},          {"F3", "4", "", ""},
            {"F4", "11", "", ""},
        };
        // Comparing a whole row at once makes a failure show the factor's name next to the wrong
        // cell.
        for (int row = 0; row < ResultsGrid::RowCount; ++row) {
            QStringList cells;
            for (int column = 0; column < ResultsGrid::ColumnCount; ++column)
                cells << grid.cell(row, column);
            QCOMPARE(cells, expected[row]);
        }
    }

    // The header belongs to the window's showing, so filling the results leaves row 0 alone.
    void headerIsSeparate()
    {
        FactorTable table = sampleTable();
        ResultsGrid grid;
        // Called without showResults, so the stens are still at their starting value; this is what
        // tells filling the grid apart from converting the scores.
        fillResultsGrid(table, grid);
        for (int column = 0; column < ResultsGrid::ColumnCount; ++column)
            QVERIFY(grid.cell(0, column).isEmpty());
        QCOMPARE(grid.cell(1, 0), QStringLiteral("A"));
        QCOMPARE(grid.cell(1, 2), QStringLiteral("0")); // not converted yet
        QVERIFY(grid.cell(1, 3).isEmpty());
    }

    // Both rows use the same raw scores, so only the respondent makes the difference. F1 to F4
    // read -6, 9, 4 and 11 even in the unconverted report, which shows that they do not depend on
    // the stens.
    void reportFile_data()
    {
        QTest::addColumn<RespondentInfo>("respondent");
        QTest::addColumn<QString>("text");
        // Three heading lines, then the 21 grid rows: 24 lines, and the last one ends with CRLF
        // too. The empty sten and level of F1 to F4 keep their TABs, so the columns stay aligned.
        QTest::newRow("converted") << RespondentInfo{QStringLiteral("Орлова Анна"), 21, Sex::Female}
                                   << QStringLiteral(
                                          "05.03.2027\r\n"
                                          "Орлова Анна\r\n"
                                          "21 лет\r\n"
                                          "Фактор\tБаллы\tСтены\tУровень\r\n"
                                          "A\t5\t2\tНизкий\r\n"
                                          "B\t9\t7\tВысокий\r\n"
                                          "C\t20\t8\tВысокий\r\n"
                                          "E\t3\t1\tНизкий\r\n"
                                          "F\t2\t1\tНизкий\r\n"
                                          "G\t15\t7\tВысокий\r\n"
                                          "H\t22\t9\tВысокий\r\n"
                                          "I\t8\t3\tНизкий\r\n"
                                          "L\t2\t2\tНизкий\r\n"
                                          "M\t11\t5\tСредний\r\n"
                                          "N\t6\t2\tНизкий\r\n"
                                          "O\t4\t2\tНизкий\r\n"
                                          "Q1\t12\t8\tВысокий\r\n"
                                          "Q2\t17\t9\tВысокий\r\n"
                                          "Q3\t18\t10\tВысокий\r\n"
                                          "Q4\t1\t1\tНизкий\r\n"
                                          "F1\t-6\t\t\r\n"
                                          "F2\t9\t\t\r\n"
                                          "F3\t4\t\t\r\n"
                                          "F4\t11\t\t\r\n");
        // An age outside the norms converts nothing: sten 0 and empty levels, still three TABs a row.
        QTest::newRow("not converted") << RespondentInfo{QStringLiteral("Ёлкин Щ."), 15, Sex::Male}
                                       << QStringLiteral(
                                              "05.03.2027\r\n"
                                              "Ёлкин Щ.\r\n"
                                              "15 лет\r\n"
                                              "Фактор\tБаллы\tСтены\tУровень\r\n"
                                              "A\t5\t0\t\r\n"
                                              "B\t9\t0\t\r\n"
                                              "C\t20\t0\t\r\n"
                                              "E\t3\t0\t\r\n"
                                              "F\t2\t0\t\r\n"
                                              "G\t15\t0\t\r\n"
                                              "H\t22\t0\t\r\n"
                                              "I\t8\t0\t\r\n"
                                              "L\t2\t0\t\r\n"
                                              "M\t11\t0\t\r\n"
                                              "N\t6\t0\t\r\n"
                                              "O\t4\t0\t\r\n"
                                              "Q1\t12\t0\t\r\n"
                                              "Q2\t17\t0\t\r\n"
                                              "Q3\t18\t0\t\r\n"
                                              "Q4\t1\t0\t\r\n"
                                              "F1\t-6\t\t\r\n"
                                              "F2\t9\t\t\r\n"
                                              "F3\t4\t\t\r\n"
                                              "F4\t11\t\t\r\n");
    }
    void reportFile()
    {
        QFETCH(RespondentInfo, respondent);
        QFETCH(QString, text);
        // The date goes in as ready text, so the expected bytes do not depend on the locale of the
        // machine that runs the test.
        const QStringList lines = buildFactorReport(QStringLiteral("05.03.2027"), respondent, resultsFor(respondent));
        QCOMPARE(lines.size(), FactorReportLineCount);

        // The folder and the report in it are removed when dir goes out of scope, also when a
        // check fails and returns early.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Sorvel.txt"));
        const shell::WriteResult result = writeFactorReport(path, lines);
        // Checked before reading, so a failed save is reported with its own message and not as a
        // difference in bytes.
        QVERIFY2(result.ok, qPrintable(result.error));
        const QByteArray bytes = readFile(path);
        // Compares bytes rather than decoded text, so the encoding and the line ends are covered
        // as well.
        QCOMPARE(bytes, windows1251(text));
        // The same facts spelled as bytes, so an encoder that agreed with itself would not pass.
        QVERIFY(bytes.startsWith("05.03.2027\r\n"));
        QVERIFY(bytes.contains(" \xEB\xE5\xF2\r\n\xD4\xE0\xEA\xF2\xEE\xF0\t")); // " лет", "Фактор"
        QVERIFY(bytes.endsWith("F4\t11\t\t\r\n"));
        QCOMPARE(bytes.count('\n'), FactorReportLineCount);
        // The same count as for the bare line feeds above, so no line feed stands without its
        // carriage return.
        QCOMPARE(bytes.count("\r\n"), FactorReportLineCount);
        // Four columns need three separators in each of the 21 rows, 63 in all; the date, name and
        // age lines have none.
        QCOMPARE(bytes.count('\t'), 3 * ResultsGrid::RowCount);
    }

    // The report says what the grid shows, even where the grid differs from the factor table.
    void reportReadsTheGrid()
    {
        ResultsGrid grid = resultsFor({QStringLiteral("Орлова Анна"), 21, Sex::Female});
        // Row 5 is factor F, after the header and A, B, C, E. The text is one that no conversion
        // produces, so it can reach the report only from the grid.
        grid.cell(5, 3) = QStringLiteral("как на экране");
        // The respondent differs from the one the grid was made for: the age line must follow this
        // argument while the rows follow the grid.
        const QStringList lines = buildFactorReport(QStringLiteral("d"), {QStringLiteral("x"), 30, Sex::Male}, grid);
        QCOMPARE(lines[2], QStringLiteral("30 лет"));
        QCOMPARE(lines[3 + 5], QStringLiteral("F\t2\t1\tкак на экране"));
    }

    void dateInTheUsersShortFormat()
    {
        const QDate date(2027, 3, 5);
        // This overload takes a QDate and formats it itself. The expected text comes from
        // shell::shortDate and not from a literal, because the short format depends on the user's
        // settings.
        const QStringList lines = buildFactorReport(date, {QStringLiteral("Орлова Анна"), 21, Sex::Female}, ResultsGrid());
        QCOMPARE(lines.first(), shell::shortDate(date));
        // An empty grid still gives its rows: four empty cells joined by three TABs.
        QCOMPARE(lines[3], QStringLiteral("\t\t\t"));
    }

    // A failed save leaves no file behind and says why; the next save works again.
    void failedSaveReportsIt()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const RespondentInfo respondent{QStringLiteral("Орлова Анна"), 21, Sex::Female};
        const QStringList lines = buildFactorReport(QStringLiteral("05.03.2027"), respondent, resultsFor(respondent));

        // The subfolder is never created, so the file cannot be opened for writing.
        const shell::WriteResult missingFolder = writeFactorReport(dir.filePath(QStringLiteral("нет/Sorvel.txt")), lines);
        QVERIFY(!missingFolder.ok);
        QVERIFY(!missingFolder.error.isEmpty());

        // A name the code page cannot hold fails the save instead of writing question marks.
        const QString path = dir.filePath(QStringLiteral("Sorvel.txt"));
        // Only the name is foreign; the grid comes from the Cyrillic respondent, so the name line
        // alone has to make the save fail.
        const QStringList foreign = buildFactorReport(QStringLiteral("05.03.2027"), {QStringLiteral("Ωμέγα"), 21, Sex::Female},
                                                      resultsFor(respondent));
        QVERIFY(!writeFactorReport(path, foreign).ok);
        // The refused save must not leave an empty or half-written file under the name the user
        // chose.
        QVERIFY(!QFile::exists(path));

        // Saves to the very path that has just been refused, to show that the failure left nothing
        // in the way.
        QVERIFY(writeFactorReport(path, lines).ok);
        QCOMPARE(readFile(path).count("\r\n"), FactorReportLineCount);
    }
};

QTEST_GUILESS_MAIN(TestFactorReport)
#include "TestFactorReport.moc"
