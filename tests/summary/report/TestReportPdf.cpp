/*
 * Writes one long report to a PDF before the tests run, then checks what other programs find in
 * it: PdfReader gives the text of its pages and the pages rendered as images. initTestCase must
 * succeed first, since it sets the path that most of the tests read from. Two tests make files of
 * their own in temporary folders: one for a picture after tables of several lengths, one for
 * writes that must fail. Text that may wrap is compared after squeezed() has been applied to both
 * sides.
 */
#include "GroupProfileDrawing.h"
#include "PdfReader.h"
#include "ReportPdf.h"
#include "ScatterDrawing.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace summary;
using namespace testing;

namespace {

const QStringList givenNames = {QStringLiteral("Анна"), QStringLiteral("Борис"), QStringLiteral("Вера"),
                                QStringLiteral("Глеб"), QStringLiteral("Дарья"), QStringLiteral("Ефим")};
const QStringList familyNames = {QStringLiteral("Орлова"), QStringLiteral("Щукин"), QStringLiteral("Ёлкина"),
                                 QStringLiteral("Пахомов"), QStringLiteral("Яхина"), QStringLiteral("Журов"),
                                 QStringLiteral("Цветаева")};

// Names that differ in their last letters too, so that finding one does not find another.
QString nameOf(int i)
{
    // The lists have 7 and 6 entries, so a pair of names comes back after 42 rows: rows 1 and 43
    // are both "Щукин Борис". The number tells them apart, and its padding to three digits keeps
    // one from being the beginning of another, as "Номер1" would be of "Номер10".
    QString name = familyNames[i % familyNames.size()] + u' ' + givenNames[i % givenNames.size()] + u' '
                   + QStringLiteral("Номер%1").arg(i, 3, 10, QChar(u'0'));
    // Rows 0, 17, 34 and so on get a long name with hyphens, which puts wrapped cells and broken
    // words to the test. The number stays at the end, so the row is still found by it.
    if (i % 17 == 0)
        name = QStringLiteral("Константинопольская-Верхнеднепровская Анастасия-Виктория ") + name;
    return name;
}

// A table as wide as the widest one the summary prints: a name, a date, an age and 52 scores.
ReportTable wideTable(int rows)
{
    ReportTable table;
    table.header << QStringLiteral("Имя") << QStringLiteral("Дата") << QStringLiteral("Возраст");
    // Three columns and these 52 make 55. With no rows asked for, the table is still a full
    // header, which is how a test gets the column names.
    for (int c = 0; c < 52; ++c)
        table.header << QStringLiteral("Ш%1").arg(c + 1);
    for (int r = 0; r < rows; ++r) {
        QStringList row{nameOf(r), QStringLiteral("12.03.2024"), QString::number(20 + r % 30)};
        // Scores run from 0 to 23 and differ from row to row: row 2 has 14 in its first score
        // column and comes round to 0 in the eleventh.
        for (int c = 0; c < 52; ++c)
            row << QString::number((r * 7 + c) % 24);
        table.rows << row;
    }
    return table;
}

ReportDocument groupDocument(int rows)
{
    // The profile and the points are captured by value below, because the paint functions are
    // called after this function has returned and its locals are gone.
    GroupProfileData profile;
    profile.respondents = rows;
    profile.meanStens.fill(7.5);
    profile.stenDeviations.fill(1);
    const ScatterData points{{3, 17, false}, {9, 5, true}};

    ReportDocument document;
    document.title = QStringLiteral("Сводка результатов");
    // The order of the blocks matters to the tests: the scatter picture comes before the wide
    // table and the profile after it, so the two pictures must land on different pages.
    document.blocks << ReportParagraph{QStringLiteral("Дата: 14.05.2024. Респондентов: %1.").arg(rows)}
                    << ReportHeading{QStringLiteral("Первая часть"), 1}
                    << ReportHeading{QStringLiteral("Рисунок рассеяния"), 2}
                    << ReportPicture{[points](QPainter &p, const QRectF &r) { paintScatter(p, r, points); },
                                     scatterSize()}
                    << ReportHeading{QStringLiteral("Таблица первой части"), 2} << wideTable(rows)
                    << ReportHeading{QStringLiteral("Вторая часть"), 1}
                    << ReportHeading{QStringLiteral("Профиль группы"), 2}
                    << ReportPicture{[profile](QPainter &p, const QRectF &r) { paintGroupProfile(p, r, profile); },
                                     groupProfileSize()};
    return document;
}

// Counts a pixel when each channel is less than 25 away from the colour, so that smoothed edges
// still count: a red of 197 takes in 173 to 221. Each comparison adds 0 or 1.
int pixelsNear(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += std::abs(qRed(p) - qRed(colour)) < 25 && std::abs(qGreen(p) - qGreen(colour)) < 25
                     && std::abs(qBlue(p) - qBlue(colour)) < 25;
        }
    }
    return count;
}

} // namespace

class TestReportPdf : public QObject
{
    Q_OBJECT

private:
    // Deleted with the test object, so the report stays readable for all the tests of a run.
    QTemporaryDir m_dir;
    QString m_path;
    // The literal "Респондентов: 130." in a test below repeats this number, and the row numbers
    // are padded for three digits; change them together.
    static constexpr int rows = 130;

private slots:
    void initTestCase()
    {
        // With KEEP_PDF set, the report goes to the path it holds and is still there after the
        // run, to be looked at by eye. Otherwise it goes into the temporary folder, under a name
        // that is not Latin.
        m_path = qEnvironmentVariableIsSet("KEEP_PDF") ? qEnvironmentVariable("KEEP_PDF") : m_dir.filePath(QStringLiteral("отчёт.pdf"));
        const shell::WriteResult result = writeReportPdf(groupDocument(rows), m_path);
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(QFile(m_path).size() > 1000);
    }

    void a4Pages()
    {
        const QString info = PdfReader(m_path).info();
        QVERIFY2(info.contains(QStringLiteral("pts (A4)")), qPrintable(info));
        const QString first = PdfReader(m_path).text(1);
        QVERIFY(first.contains(QStringLiteral("Сводка результатов")));
        // The first part begins under the title, not on a page of its own.
        QVERIFY2(first.contains(QStringLiteral("Первая часть")), qPrintable(first));
    }

    void everyNameHeadingAndColumnPresent()
    {
        // Squeezing the whole document and each text sought makes line breaks inside cells
        // irrelevant. The column names hold no space or hyphen, so they are sought as they are.
        const QString text = squeezed(PdfReader(m_path).text());
        for (const QString &heading : {QStringLiteral("Первая часть"), QStringLiteral("Таблица первой части"),
                                       QStringLiteral("Вторая часть"), QStringLiteral("Профиль группы"),
                                       QStringLiteral("Дата: 14.05.2024. Респондентов: 130.")})
            QVERIFY2(text.contains(squeezed(heading)), qPrintable(heading));
        for (int r = 0; r < rows; ++r)
            QVERIFY2(text.contains(squeezed(nameOf(r))), qPrintable(nameOf(r)));
        // The loop keeps the temporary table alive to its end, since the range is a data member of
        // it.
        for (const QString &column : wideTable(0).header)
            QVERIFY2(text.contains(column), qPrintable(column));
        // The pictures' own texts are text in the file, not pixels.
        QVERIFY(text.contains(squeezed(scatterTitle())));
        // The paragraph and the profile are both given 130 respondents, so a count of 2 has to
        // come from the picture with its two points.
        QVERIFY(text.contains(squeezed(QStringLiteral("Респондентов: 2"))));
    }

    // Every page that holds rows of the table starts them under the table's header; the rows come
    // in order, each once per pass over the columns.
    void tableBrokenAcrossPagesWithItsHeader()
    {
        const PdfReader pdf(m_path);
        const int pages = pdf.pageCount();
        QVERIFY2(pages >= 6, qPrintable(QString::number(pages)));
        int pagesWithRows = 0;
        // Gathers the row numbers of all pages in reading order, to be checked as one sequence
        // after the loop.
        QList<int> seen;
        for (int page = 1; page <= pages; ++page) {
            const QString text = squeezed(pdf.text(page));
            // The rows on the page in the order they stand there; a page may end one pass and begin the next.
            QList<QPair<qsizetype, int>> placed;
            for (int r = 0; r < rows; ++r) {
                const QString number = QStringLiteral("Номер%1").arg(r, 3, 10, QChar(u'0'));
                // Searching on from each hit finds a row that stands twice on a page, which
                // happens where one pass ends and the next begins.
                for (qsizetype at = text.indexOf(number); at >= 0; at = text.indexOf(number, at + 1))
                    placed << qMakePair(at, r);
            }
            // The hits were gathered by row number, so they are put in order of position. A page
            // with rows 128, 129, 0, 1 is gathered as 0, 1, 128, 129 and only sorting brings back
            // the order on the page.
            std::sort(placed.begin(), placed.end());
            QList<int> here;
            for (const auto &p : placed)
                here << p.second;
            // Pages of headings and pictures alone need no table header. Past this point placed
            // has at least one entry, so first() may be called.
            if (here.isEmpty())
                continue;
            ++pagesWithRows;
            const qsizetype header = text.indexOf(QStringLiteral("Имя"));
            QVERIFY2(header >= 0 && header < placed.first().first,
                     qPrintable(QStringLiteral("page %1: rows without the header above them").arg(page)));
            QVERIFY2(text.contains(QStringLiteral("Страница%1").arg(page)), qPrintable(QString::number(page)));
            seen << here;
        }
        // This also keeps the checks below from passing on nothing, as an empty list would divide
        // evenly too.
        QVERIFY(pagesWithRows >= 4);
        // Each pass lists every row once, in order.
        QCOMPARE(seen.size() % rows, 0);
        // After row 129 the next entry must be row 0 of the next pass: two passes give 260
        // entries, with seen[130] equal to 0 and seen[259] to 129.
        for (int i = 0; i < seen.size(); ++i)
            QCOMPARE(seen[i], i % rows);
    }

    // Each picture is on the page of its heading, and only there.
    void picturesOnTheirPages()
    {
        const PdfReader pdf(m_path);
        int scatterPage = 0, profilePage = 0;
        for (int page = 1; page <= pdf.pageCount(); ++page) {
            const QString text = pdf.text(page);
            if (text.contains(QStringLiteral("Рисунок рассеяния")))
                scatterPage = page;
            // The line break after the words and the part's heading on the same page tell this
            // heading from another mention of the profile.
            if (text.contains(QStringLiteral("Профиль группы\n")) && text.contains(QStringLiteral("Вторая часть")))
                profilePage = page;
        }
        // Zero means that no page had the heading. The next check covers the profile as well,
        // since its page must be greater than this one.
        QVERIFY(scatterPage > 0);
        QVERIFY(profilePage > scatterPage);
        for (int page = 1; page <= pdf.pageCount(); ++page) {
            const QImage image = pdf.image(page);
            // An unreadable image has no pixels and would pass as a page without pictures.
            QVERIFY(!image.isNull());
            const int hollow = pixelsNear(image, scatterHollowColour);
            const int band = pixelsNear(image, qRgb(197, 218, 246));
            // Comparing the two truths checks both directions: the colour must be on the picture's
            // page and must be missing from every other. The threshold lets a few stray pixels of
            // a similar shade pass.
            QVERIFY2((hollow > 10) == (page == scatterPage), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(hollow)));
            QVERIFY2((band > 200) == (page == profilePage), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(band)));
        }
    }

    // A picture that no longer fits under a table goes whole onto the next page, and its heading
    // with it.
    void pictureNeverCutByThePageEnd_data()
    {
        QTest::addColumn<int>("rows");
        // Each length ends the table at a different height, and so leaves a different space for
        // the heading and the picture.
        for (const int rows : {5, 30, 45, 60})
            QTest::newRow(qPrintable(QString::number(rows))) << rows;
    }
    void pictureNeverCutByThePageEnd()
    {
        // The fetched value hides the class's constant of the same name, so this test uses the
        // length from its data row.
        QFETCH(int, rows);
        ReportTable table;
        table.header = QStringList{QStringLiteral("Имя"), QStringLiteral("Балл")};
        for (int r = 0; r < rows; ++r)
            table.rows << QStringList{nameOf(r), QString::number(r)};
        const ScatterData points{{3, 17, false}};
        ReportDocument document;
        document.title = QStringLiteral("Сводка результатов");
        document.blocks << table << ReportHeading{QStringLiteral("Рисунок группы"), 2}
                        << ReportPicture{[points](QPainter &p, const QRectF &r) { paintScatter(p, r, points); },
                                         scatterSize()};
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.pdf"));
        QVERIFY(writeReportPdf(document, path).ok);
        const PdfReader pdf(path);
        bool found = false;
        for (int page = 1; page <= pdf.pageCount(); ++page) {
            const QString text = squeezed(pdf.text(page));
            if (!text.contains(squeezed(scatterTitle())))
                continue;
            found = true;
            // The heading, the note and the axis name must be on the page that has the picture's
            // title. Had the picture been cut or parted from its heading, one of them would be
            // elsewhere.
            QVERIFY2(text.contains(squeezed(QStringLiteral("Рисунок группы"))), qPrintable(text));
            QVERIFY2(text.contains(squeezed(QStringLiteral("ответам нельзя вполне доверять"))), qPrintable(text));
            QVERIFY(text.contains(squeezed(QStringLiteral("Экстраверсия"))));
        }
        // If no page had the title, the loop would have skipped them all without checking
        // anything.
        QVERIFY(found);
    }

    void failedWriteSaysSoAndWritesNothing()
    {
        QTemporaryDir dir;
        // The folder "нет" does not exist, so the file cannot be created there.
        const shell::WriteResult missing = writeReportPdf(groupDocument(2), dir.filePath(QStringLiteral("нет/отчёт.pdf")));
        QVERIFY(!missing.ok);
        QVERIFY(!missing.error.isEmpty());
        // A folder that already has the target's name is the second way to fail: it must be
        // refused and left a folder.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("папка.pdf")));
        QVERIFY(!writeReportPdf(groupDocument(2), dir.filePath(QStringLiteral("папка.pdf"))).ok);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("папка.pdf"))).isDir());
        // One entry left means that neither attempt made the absent folder or left a partial file
        // beside the target.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("папка.pdf")});
    }
};

// The include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestReportPdf)
#include "TestReportPdf.moc"
