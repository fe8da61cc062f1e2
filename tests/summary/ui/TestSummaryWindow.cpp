/*
 * Drives the summary's window the way a user does, with clicks, drops and menu actions, on a
 * folder of results written once for all tests. Each test gets a new window and new scripted
 * dialogs from init(). An answer for a dialog must be queued before the action that opens it.
 * Reading goes on after the click returns, so tests wait for readingFinished before they look at
 * the tables. Exported and printed PDFs are read back with PdfReader.
 */
#include "../SummaryFixtures.h"
#include "../report/PdfReader.h"
#include "ProgramTab.h"
#include "ScriptedDialogs.h"
#include "SummaryColumns.h"
#include "SummaryWindow.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

using namespace summary;
using namespace summary_testing;

namespace {

// A class's folder: three DarmikEPI results, two Sorvel187 reports under a subfolder, a picture
// and a note that are neither.
void makeClass(const QString &dir)
{
    // The values are chosen for the sorting test. As text the dates would run 05.03.2024,
    // 12.01.2023, 30.11.2024, while by time 2023 comes first; the scores 9, 10 and 22 would as
    // text start with 10.
    writeEpi(dir + QStringLiteral("/Иванова Мария"), QStringLiteral("Иванова Мария"), QStringLiteral("05.03.2024"), 9, 14, 2);
    writeEpi(dir + QStringLiteral("/Петров Павел.txt"), QStringLiteral("Петров Павел"), QStringLiteral("12.01.2023"), 10, 3, 8);
    writeEpi(dir + QStringLiteral("/Сидоров"), QStringLiteral("Сидоров Иван"), QStringLiteral("30.11.2024"), 22, 20, 4);
    writeFactor(dir + QStringLiteral("/сорвел/Анна.txt"), QStringLiteral("Анна Орлова"), QStringLiteral("01.02.2024"), 31, raws(0));
    writeFactor(dir + QStringLiteral("/сорвел/Борис"), QStringLiteral("Борис Щукин"), QStringLiteral("15.06.2022"), 45, raws(4));
    // The name ends in .txt like some of the results, so it is the content that gets this file
    // skipped.
    writeBytes(dir + QStringLiteral("/заметка.txt"), QByteArray("просто текст\r\n"));
}

// Reads the model the view shows, so the texts come in the shown order and without the rows that
// are filtered out.
QStringList column(QTableView *table, int c)
{
    QStringList texts;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        texts << table->model()->index(r, c).data().toString();
    return texts;
}

// The numbers down the table's left edge, as its vertical header shows them.
QStringList rowNumbers(QTableView *table)
{
    QStringList numbers;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        numbers << table->model()->headerData(r, Qt::Vertical).toString();
    return numbers;
}

// The name is the action's object name in the window. findChild gives null for one that is not
// there, so the names used in the tests must follow the window's.
QAction *action(QWidget *window, const char *name)
{
    return window->findChild<QAction *>(QLatin1String(name));
}

} // namespace

class TestSummaryWindow : public QObject
{
    Q_OBJECT

private:
    // Shared by all the tests, which therefore must leave its files as they are.
    QTemporaryDir m_class;
    // The window works on this very object, as answers queued after it was made still reach it.
    // Declared before the window, it is destroyed after it.
    testing::ScriptedDialogs m_dialogs;
    std::unique_ptr<SummaryWindow> m_window;

    // Returns whether the reading ended within ten seconds, and leaves the check to the caller,
    // because a failed QVERIFY in here would leave only this function and not the test. wait()
    // counts signals that arrive while it runs, so it relies on the reading ending after click()
    // has returned.
    bool addFolder()
    {
        m_dialogs.chooseFolderNext(m_class.path());
        QSignalSpy finished(m_window.get(), &SummaryWindow::readingFinished);
        m_window->findChild<QPushButton *>(QStringLiteral("btnAddFolder"))->click();
        return finished.wait(10000);
    }

    QTableView *table(Program program) const { return m_window->tab(program)->table(); }

private slots:
    void initTestCase() { makeClass(m_class.path()); }

    void init()
    {
        // Drops the answers and records of the test before. No window is using the object now,
        // since cleanup() has destroyed the last one.
        m_dialogs = testing::ScriptedDialogs();
        // Answers false in place of the print dialog, as if it had been cancelled, so no test is
        // held up by a real one.
        m_window = std::make_unique<SummaryWindow>(m_dialogs, [](QPrinter &, QWidget *) { return false; });
        m_window->show();
        // The window has to be on the screen before mouse clicks can be aimed at its header.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // Checked after every test, so a dialog that a test did not expect fails that test even if
        // its own checks passed.
        QCOMPARE(m_dialogs.unexpected, 0);
        m_window.reset();
    }

    void folderAddedThroughTheDialog()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Сводка результатов"));
        QVERIFY(addFolder());
        // The list holds exactly one title, so the click opened one dialog and no other.
        QCOMPARE(m_dialogs.openRequests, QStringList{QStringLiteral("Добавить папку")});
        QCOMPARE(table(Program::DarmikEPI)->model()->rowCount(), 3);
        QCOMPARE(table(Program::Sorvel187)->model()->rowCount(), 2);
        auto *skipped = m_window->findChild<QTreeWidget *>(QStringLiteral("lstSkipped"));
        QCOMPARE(skipped->topLevelItemCount(), 1);
        QVERIFY(skipped->topLevelItem(0)->text(0).endsWith(QStringLiteral("заметка.txt")));
        // The second column gives the reason, which must not be empty.
        QVERIFY(!skipped->topLevelItem(0)->text(1).isEmpty());
        const QString status = m_window->findChild<QLabel *>(QStringLiteral("lblStatus"))->text();
        // Five rows are the three and the two of the tables above; the one skipped file is the
        // note.
        QVERIFY2(status.contains(QStringLiteral("Строк: 5")) && status.contains(QStringLiteral("Пропущено файлов: 1")),
                 qPrintable(status));
        // The same folder again adds nothing: the files are already in, and say so once. The
        // note, skipped again for the same reason, is not listed again, however often it is read.
        QVERIFY(addFolder());
        QCOMPARE(table(Program::DarmikEPI)->model()->rowCount(), 3);
        // The note stays a single entry, and the five results are added as files already in. The
        // third time nothing is added to these six.
        QCOMPARE(skipped->topLevelItemCount(), 1 + 5);
        QVERIFY(addFolder());
        QCOMPARE(skipped->topLevelItemCount(), 1 + 5);
        QCOMPARE(skipped->findItems(QStringLiteral("заметка.txt"), Qt::MatchEndsWith).size(), 1);
    }

    void sortedByAClick()
    {
        QVERIFY(addFolder());
        QTableView *view = table(Program::DarmikEPI);
        QHeaderView *header = view->horizontalHeader();
        // Aims at the middle of a column's header. The position is taken in the viewport, so it
        // allows for scrolling.
        const auto click = [&](int c) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(c) + header->sectionSize(c) / 2, header->height() / 2));
        };
        // By date, as a day, month and year: not as text, where "05.03.2024" would come first.
        click(EpiColumn::Date);
        QCOMPARE(column(view, EpiColumn::Date),
                 (QStringList{QStringLiteral("12.01.2023"), QStringLiteral("05.03.2024"), QStringLiteral("30.11.2024")}));
        // A second click on the same column turns the order round, so the latest date is now
        // first.
        click(EpiColumn::Date);
        QCOMPARE(column(view, EpiColumn::Date).first(), QStringLiteral("30.11.2024"));
        // Numbers as numbers: 9 before 10 before 22.
        click(EpiColumn::Extraversion);
        QCOMPARE(column(view, EpiColumn::Extraversion), (QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("22")}));
        // A click on another column starts in ascending order again.
        click(EpiColumn::Name);
        QCOMPARE(column(view, EpiColumn::Name),
                 (QStringList{QStringLiteral("Иванова Мария"), QStringLiteral("Петров Павел"), QStringLiteral("Сидоров Иван")}));
    }

    // The rows' numbers count down the table as it is shown, whatever the order and the filter.
    void rowNumbersFollowTheShownOrder_data()
    {
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("numbers");
        const QStringList all{"1", "2", "3"};
        // Column -1 means no sorting in Qt: the model goes back to its own order, here the order
        // of adding.
        QTest::newRow("as added") << -1 << Qt::AscendingOrder << "" << all;
        QTest::newRow("by date") << int(EpiColumn::Date) << Qt::AscendingOrder << "" << all;
        QTest::newRow("by name, down") << int(EpiColumn::Name) << Qt::DescendingOrder << "" << all;
        QTest::newRow("by neuroticism") << int(EpiColumn::Neuroticism) << Qt::AscendingOrder << "" << all;
        // "Сидоров" leaves one row, which must be numbered 1 although it is not the first of the
        // three. "ан" is found in "Иванова Мария" and "Сидоров Иван" but not in "Петров Павел", so
        // the numbers are 1 and 2.
        QTest::newRow("filtered") << -1 << Qt::AscendingOrder << "Сидоров" << QStringList{"1"};
        QTest::newRow("filtered, by date") << int(EpiColumn::Date) << Qt::DescendingOrder << "ан" << all.mid(0, 2);
    }
    void rowNumbersFollowTheShownOrder()
    {
        QFETCH(int, sortColumn);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QString, filter);
        QFETCH(QStringList, numbers);
        QVERIFY(addFolder());
        QTableView *view = table(Program::DarmikEPI);
        m_window->findChild<QLineEdit *>(QStringLiteral("edtFilter"))->setText(filter);
        view->sortByColumn(sortColumn, order);
        QCOMPARE(rowNumbers(view), numbers);
        // Shown so on the edge: the header paints the numbers the model gives it.
        QCOMPARE(view->verticalHeader()->isVisible(), true);
        // The header must have as many sections as there are rows left by the filter.
        QCOMPARE(view->verticalHeader()->count(), int(numbers.size()));
    }

    void filteredByName()
    {
        QVERIFY(addFolder());
        auto *filter = m_window->findChild<QLineEdit *>(QStringLiteral("edtFilter"));
        // The mixed case shows that the filter ignores it: "пЕТ" has to find "Петров Павел".
        filter->insert(QStringLiteral("пЕТ")); // as typed: QTest types Latin letters only
        QCOMPARE(column(table(Program::DarmikEPI), EpiColumn::Name), QStringList{QStringLiteral("Петров Павел")});
        // One filter works on both tables, and no name in this one matches it.
        QCOMPARE(table(Program::Sorvel187)->model()->rowCount(), 0);
        filter->clear();
        QCOMPARE(table(Program::DarmikEPI)->model()->rowCount(), 3);
        QCOMPARE(table(Program::Sorvel187)->model()->rowCount(), 2);
    }

    // A row taken out of the summary leaves its file as it was.
    void rowRemovedFromTheSummaryOnly()
    {
        QVERIFY(addFolder());
        const QString path = m_class.filePath(QStringLiteral("Петров Павел.txt"));
        const QByteArray before = contentOf(path);
        QTableView *view = table(Program::DarmikEPI);
        // Looked up in the table as shown, because selectRow() counts rows in that order.
        const int row = column(view, EpiColumn::Name).indexOf(QStringLiteral("Петров Павел"));
        view->selectRow(row);
        m_window->findChild<QPushButton *>(QStringLiteral("removeDarmikEPI"))->click();
        QCOMPARE(column(view, EpiColumn::Name).contains(QStringLiteral("Петров Павел")), false);
        QCOMPARE(view->model()->rowCount(), 2);
        // The row must be gone from the collection behind the table too, not just hidden in the
        // view.
        QCOMPARE(m_window->collection().rows(Program::DarmikEPI).size(), std::size_t(2));
        QCOMPARE(contentOf(path), before);
    }

    void filesAndDropsAdded()
    {
        m_dialogs.chooseFilesNext({m_class.filePath(QStringLiteral("Сидоров"))});
        // Serves both readings of this test: each wait() needs a further signal, so the first
        // cannot satisfy the second.
        QSignalSpy finished(m_window.get(), &SummaryWindow::readingFinished);
        m_window->findChild<QPushButton *>(QStringLiteral("btnAddFiles"))->click();
        QVERIFY(finished.wait(10000));
        QCOMPARE(table(Program::DarmikEPI)->model()->rowCount(), 1);

        // Dropped from a file manager: a folder and a file, as file URLs.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(m_class.filePath(QStringLiteral("сорвел"))),
                      QUrl::fromLocalFile(m_class.filePath(QStringLiteral("Иванова Мария")))});
        const QPoint at = m_window->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(m_window.get(), &enter);
        // A window that does not accept the drag would get no drop from the desktop, so this is
        // checked before the drop is sent.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(m_window.get(), &drop);
        QVERIFY(finished.wait(10000));
        // "Сидоров" was there already and "Иванова Мария" is new; the dropped folder brings the
        // two rows of the other table.
        QCOMPARE(table(Program::DarmikEPI)->model()->rowCount(), 2);
        QCOMPARE(table(Program::Sorvel187)->model()->rowCount(), 2);
    }

    // Every export goes through the save dialog and writes the file chosen, and only that.
    void exportsThroughTheSaveDialog_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<QString>("file");
        // The first bytes of the file tell its format whatever its name: an .xlsx is a ZIP archive
        // and starts with "PK", the CSV starts with the UTF-8 byte order mark, and a PDF with
        // "%PDF".
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("workbook") << "mnuExportXlsx" << "сводка.xlsx" << QByteArray("PK");
        QTest::newRow("csv") << "mnuExportCsv" << "сводка.csv" << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("pdf") << "mnuSaveReport" << "отчёт.pdf" << QByteArray("%PDF");
    }
    void exportsThroughTheSaveDialog()
    {
        QFETCH(QString, actionName);
        QFETCH(QString, file);
        QFETCH(QByteArray, start);
        QVERIFY(addFolder());
        QTemporaryDir out;
        m_dialogs.chooseNext(out.filePath(file));
        action(m_window.get(), qPrintable(actionName))->trigger();
        QCOMPARE(m_dialogs.errors, QStringList());
        // The folder was empty, so this also shows that nothing was written beside the file
        // chosen.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{file});
        QVERIFY(contentOf(out.filePath(file)).startsWith(start));
        // The names come from both programs' tables, so the report must hold the two of them.
        if (file.endsWith(u".pdf")) {
            const QString text = testing::squeezed(testing::PdfReader(out.filePath(file)).text());
            for (const QString &name : {QStringLiteral("Иванова Мария"), QStringLiteral("Петров Павел"),
                                        QStringLiteral("Сидоров Иван"), QStringLiteral("Анна Орлова"),
                                        QStringLiteral("Борис Щукин"), QStringLiteral("Показатели группы")})
                QVERIFY2(text.contains(testing::squeezed(name)), qPrintable(name));
        }
        // Cancelled, nothing is written.
        m_dialogs.chooseNext(std::nullopt);
        action(m_window.get(), qPrintable(actionName))->trigger();
        QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 1);
    }

    void pictureSavedThroughTheSaveDialog()
    {
        QVERIFY(addFolder());
        QTemporaryDir out;
        m_dialogs.chooseNext(out.filePath(QStringLiteral("группа.png")));
        m_window->findChild<QPushButton *>(QStringLiteral("savePictureDarmikEPI"))->click();
        QImage saved(out.filePath(QStringLiteral("группа.png")));
        // A picture that was not written or cannot be read would have a size of 0 by 0, so this
        // check covers that as well.
        QCOMPARE(saved.size(), QSize(1200, 1380));
        QCOMPARE(m_dialogs.saveRequests.last().filterPattern, QStringLiteral("*.png *.jpg *.jpeg"));
    }

    void printedThroughThePrintDialog()
    {
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("печать.pdf"));
        // The print function is handed over in the constructor, so the window made by init() is
        // replaced by one with a function of its own.
        m_window.reset();
        m_window = std::make_unique<SummaryWindow>(m_dialogs, [&](QPrinter &printer, QWidget *) {
            // Sends the pages to a PDF file, so the test needs no printer. Returning true stands
            // for a dialog that was accepted.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
        QVERIFY(addFolder());
        action(m_window.get(), "mnuPrint")->trigger();
        // Read with no wait in between, so the action must have finished printing by the time
        // trigger() returns.
        const QString text = testing::squeezed(testing::PdfReader(path).text());
        QVERIFY(text.contains(testing::squeezed(QStringLiteral("Борис Щукин"))));
        QVERIFY(text.contains(testing::squeezed(QStringLiteral("Сводка результатов"))));
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestSummaryWindow)
#include "TestSummaryWindow.moc"
