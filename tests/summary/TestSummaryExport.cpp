// The exports: the CSV file byte for byte, and the workbook read back by a reader of its own
// (openpyxl): sheets, number cells, bold frozen headers, widths, the group's figures.
#include "Collection.h"
#include "CsvExport.h"
#include "SummaryColumns.h"
#include "SummaryFixtures.h"
#include "XlsxExport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace summary;
using namespace summary_testing;

namespace {


// Gives one object per sheet, as the script prints them in JSON. If Python or the script fails,
// its error output goes to the test log and the array is empty, so the caller's check of the sheet
// count fails.
QJsonArray readWorkbook(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(READ_WORKBOOK), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning("%s", python.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// An unknown title gives an empty object, on which cellAt yields an empty array: the comparison
// fails, and nothing crashes.
QJsonObject sheetNamed(const QJsonArray &sheets, const QString &title)
{
    for (const QJsonValue &sheet : sheets) {
        if (sheet[QStringLiteral("title")].toString() == title)
            return sheet.toObject();
    }
    return {};
}

// [value, type, bold] of a cell; type "n" for a number, "s" for text.
QJsonArray cellAt(const QJsonObject &sheet, int row, int column)
{
    // Both indices count from 0, so row 0 is the header and row 1 the first respondent. An index
    // out of range yields an empty array.
    return sheet[QStringLiteral("rows")].toArray().at(row).toArray().at(column).toArray();
}

} // namespace

// The slots share one collection, filled once in initTestCase and only read afterwards, so they do
// not depend on each other's order.
class TestSummaryExport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    Collection m_collection;

private slots:
    void initTestCase()
    {
        const QString group = m_dir.filePath(QStringLiteral("group"));
        writeEpi(group + QStringLiteral("/1.txt"), QStringLiteral("Иванова Анна"), QStringLiteral("05.03.2024"), 12, 3, 8);
        // The awkward respondent: spaces around the name, a date in another format, and scores of
        // 0 and 24. A 0 must come out as a number, not as an empty cell.
        writeEpi(group + QStringLiteral("/2.txt"), QStringLiteral(" Ян "), QStringLiteral("3/5/24"), 0, 24, 9);
        writeFactor(group + QStringLiteral("/3.txt"), QStringLiteral("Орлов Петр"), QStringLiteral("06.03.2024"), 21, SampleRaws);
        m_collection.add(readPaths({group}));
        // Stops here if a fixture was not read; otherwise the later checks would fail with less
        // telling messages.
        QCOMPARE(m_collection.rowCount(), 3);
    }

    void csvOfTheSummary()
    {
        const QByteArray csv = summaryCsv(m_collection);
        QVERIFY(csv.startsWith("\xef\xbb\xbf"));
        // Skips the three bytes of the byte order mark, which would otherwise stick to the first
        // header.
        const QStringList records = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
        // Header, three rows, and the empty rest after the last CR LF.
        QCOMPARE(records.size(), 5);
        QCOMPARE(records.last(), QString());
        const QStringList header = records[0].split(u',');
        // Program; name, date and age; three DarmikEPI scores with their labels; sixteen factors
        // with raw score, sten and level; F1 to F4. That makes 62 columns.
        QCOMPARE(header.size(), 1 + 3 + 6 + 48 + 4);
        QCOMPARE(header.mid(0, 6), (QStringList{QStringLiteral("Программа"), QStringLiteral("ФИО"), QStringLiteral("Дата"),
                                                QStringLiteral("Возраст"), QStringLiteral("Экстраверсия"),
                                                QStringLiteral("Экстраверсия: оценка")}));
        // Index 10 is the first factor column, after 1 + 3 + 6 others.
        QCOMPARE(header.mid(10, 3), (QStringList{QStringLiteral("A: баллы"), QStringLiteral("A: стен"), QStringLiteral("A: уровень")}));
        QCOMPARE(header.last(), QStringLiteral("F4"));
        // DarmikEPI has no age, hence the two commas after the date. The text up to «Лживый» fills
        // ten fields, and the 52 commas add the empty 48 + 4 of Sorvel187, so the record is as
        // long as the header.
        QCOMPARE(records[1], QStringLiteral("DarmikEPI,Иванова Анна,05.03.2024,,12,Амбиверт,3,Конкордант,8,Лживый") +
                                 QString(52, u','));
        // A name with a space at either end is quoted, so that no reader trims it.
        QVERIFY2(records[2].startsWith(QStringLiteral("DarmikEPI,\" Ян \",3/5/24,,0,Сверх интроверт,24,")), qPrintable(records[2]));
        // After the age 21 come six empty DarmikEPI fields, which takes seven commas, and then 5,
        // the first of SampleRaws.
        QVERIFY2(records[3].startsWith(QStringLiteral("Sorvel187,Орлов Петр,06.03.2024,21,,,,,,,5,")), qPrintable(records[3]));
        // F1 to F4 close the record; the negative one is written as a plain number, without
        // quotes.
        QVERIFY2(records[3].endsWith(QStringLiteral(",-6,9,4,11")), qPrintable(records[3]));
    }

    void csvQuoting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << QStringLiteral("Ян") << QByteArray("\xd0\xaf\xd0\xbd");
        QTest::newRow("comma") << QStringLiteral("a,b") << QByteArray("\"a,b\"");
        QTest::newRow("quote") << QStringLiteral("a\"b") << QByteArray("\"a\"\"b\"");
        // The line break stays inside the quotes as it is, so one record may span two lines of the
        // file.
        QTest::newRow("line break") << QStringLiteral("a\r\nb") << QByteArray("\"a\r\nb\"");
        QTest::newRow("space at the end") << QStringLiteral("a ") << QByteArray("\"a \"");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void csvQuoting()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        Row row;
        // Only the name changes from row to row of the data; the other seven cells show that plain
        // texts and a negative number stay unquoted next to it.
        row.cells = {name, QStringLiteral("d"), 1, QStringLiteral("x"), -2, QStringLiteral("y"), 3, QStringLiteral("z")};
        const QByteArray csv = programCsv(Program::DarmikEPI, {row});
        // Skips the header by searching for the first CR LF. That is the header's own even in the
        // line break case, since the name comes later.
        const qsizetype second = csv.indexOf("\r\n") + 2;
        QCOMPARE(csv.mid(second), field + ",d,1,x,-2,y,3,z\r\n");
    }

    void workbookReadsBack()
    {
        const QString path = m_dir.filePath(QStringLiteral("сводка.xlsx"));
        // The file must be complete before the reader opens it, so the result is checked first.
        const shell::WriteResult result = writeSummaryWorkbook(path, m_collection);
        QVERIFY2(result.ok, qPrintable(result.error));
        const QJsonArray sheets = readWorkbook(path);
        QCOMPARE(sheets.size(), 3);
        QCOMPARE(sheets[0][QStringLiteral("title")].toString(), QStringLiteral("DarmikEPI"));
        QCOMPARE(sheets[1][QStringLiteral("title")].toString(), QStringLiteral("Sorvel187"));
        QCOMPARE(sheets[2][QStringLiteral("title")].toString(), QStringLiteral("Группа"));

        for (const QJsonValue &sheet : sheets) {
            // Freezing at A2 holds the row above that cell and no column to its left, so just the
            // header stays in view.
            QCOMPARE(sheet[QStringLiteral("freeze")].toString(), QStringLiteral("A2"));
            const QJsonArray header = sheet[QStringLiteral("rows")].toArray().at(0).toArray();
            for (const QJsonValue &cell : header)
                QVERIFY(cell.toArray().at(2).toBool());
        }

        const QJsonObject epi = sheetNamed(sheets, QStringLiteral("DarmikEPI"));
        // The header and two respondents: the Sorvel187 one belongs on the other sheet.
        QCOMPARE(epi[QStringLiteral("rows")].toArray().size(), 3);
        QCOMPARE(cellAt(epi, 0, EpiColumn::Extraversion), (QJsonArray{QStringLiteral("Экстраверсия"), QStringLiteral("s"), true}));
        QCOMPARE(cellAt(epi, 1, EpiColumn::Name), (QJsonArray{QStringLiteral("Иванова Анна"), QStringLiteral("s"), false}));
        // The date stays text exactly as saved; a spreadsheet date would lose the format it was
        // written in.
        QCOMPARE(cellAt(epi, 1, EpiColumn::Date), (QJsonArray{QStringLiteral("05.03.2024"), QStringLiteral("s"), false}));
        QCOMPARE(cellAt(epi, 1, EpiColumn::Extraversion), (QJsonArray{12, QStringLiteral("n"), false}));
        QCOMPARE(cellAt(epi, 2, EpiColumn::Name), (QJsonArray{QStringLiteral(" Ян "), QStringLiteral("s"), false}));
        QCOMPARE(cellAt(epi, 2, EpiColumn::NeuroticismLabel),
                 (QJsonArray{QStringLiteral("Сверх дискордант"), QStringLiteral("s"), false}));
        // Wide enough for the longest text of each column.
        const QJsonObject widths = epi[QStringLiteral("widths")].toObject();
        // In column D the header is the longest text, in column A a respondent's name is: between
        // them the two checks show that header and data both count towards the width.
        QVERIFY2(widths[QStringLiteral("D")].toDouble() >= QStringLiteral("Экстраверсия: оценка").size(),
                 qPrintable(QString::number(widths[QStringLiteral("D")].toDouble())));
        QVERIFY(widths[QStringLiteral("A")].toDouble() >= QStringLiteral("Иванова Анна").size());

        const QJsonObject factor = sheetNamed(sheets, QStringLiteral("Sorvel187"));
        QCOMPARE(cellAt(factor, 1, FactorColumn::Age), (QJsonArray{21, QStringLiteral("n"), false}));
        // The same F1 that opens the last four fields of the CSV record, here stored as a number
        // with its sign.
        QCOMPARE(cellAt(factor, 1, FactorColumn::secondOrder(0)), (QJsonArray{-6, QStringLiteral("n"), false}));
        QCOMPARE(cellAt(factor, 0, FactorColumn::secondOrder(3)), (QJsonArray{QStringLiteral("F4"), QStringLiteral("s"), true}));

        // The group: DarmikEPI's extraversion over 12 and 0.
        const QJsonObject group = sheetNamed(sheets, QStringLiteral("Группа"));
        // A row of the group sheet holds program, column title, count, mean, median, deviation,
        // minimum and maximum, in that order.
        QCOMPARE(cellAt(group, 1, 0), (QJsonArray{QStringLiteral("DarmikEPI"), QStringLiteral("s"), false}));
        QCOMPARE(cellAt(group, 1, 1), (QJsonArray{QStringLiteral("Экстраверсия"), QStringLiteral("s"), false}));
        QCOMPARE(cellAt(group, 1, 2), (QJsonArray{2, QStringLiteral("n"), false}));
        QCOMPARE(cellAt(group, 1, 3), (QJsonArray{6, QStringLiteral("n"), false}));
        QCOMPARE(cellAt(group, 1, 4), (QJsonArray{6, QStringLiteral("n"), false}));
        // Mean 6, squared distances 36 + 36 = 72, divided by 2 - 1. Compared as a double with
        // QCOMPARE's tolerance, because the value has been through the file and JSON as text.
        QCOMPARE(cellAt(group, 1, 5)[0].toDouble(), std::sqrt(72.0));
        QCOMPARE(cellAt(group, 1, 6), (QJsonArray{0, QStringLiteral("n"), false}));
        QCOMPARE(cellAt(group, 1, 7), (QJsonArray{12, QStringLiteral("n"), false}));
        // And the label counts further down: both respondents «Лживый».
        bool found = false;
        // Searches by column title and label, so the check does not depend on how many rows of
        // scores come before the labels.
        for (const QJsonValue &row : group[QStringLiteral("rows")].toArray()) {
            const QJsonArray cells = row.toArray();
            if (cells.at(1)[0] == QStringLiteral("Искренность: оценка") && cells.at(2)[0] == QStringLiteral("Лживый")) {
                // The sincerity scores 8 and 9 both carry this label.
                QCOMPARE(cells.at(3)[0].toInt(), 2);
                found = true;
            }
        }
        // Without this, a sheet that lacks the row would pass, as the comparison in the loop would
        // not run.
        QVERIFY(found);
    }

    // The same save path as the reports: a failure is reported and leaves what was there.
    void failedSaveIsReported()
    {
        // A folder stands where the file should go, so the save must fail, and the folder must
        // still be there afterwards.
        const QString folder = m_dir.filePath(QStringLiteral("a folder"));
        QDir().mkpath(folder);
        // Both functions take a path and a collection and return a WriteResult, so one loop can
        // hold the CSV and the workbook to the same rules.
        for (const auto &write : {writeSummaryWorkbook, writeSummaryCsv}) {
            const shell::WriteResult result = write(folder, m_collection);
            QVERIFY(!result.ok);
            QVERIFY(!result.error.isEmpty());
            QVERIFY(QFileInfo(folder).isDir());
            // The second way to fail: the parent folder is missing, and the writers are not
            // expected to create it.
            QVERIFY(!write(m_dir.filePath(QStringLiteral("missing/out")), m_collection).ok);
        }
    }
};

QTEST_GUILESS_MAIN(TestSummaryExport)
#include "TestSummaryExport.moc"
