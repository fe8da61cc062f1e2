#include "AccessibleWalk.h"
#include "Keyboard.h"
#include "TextFit.h"

#include "GroupPictureView.h"
#include "ProgramTab.h"
#include "QtTranslations.h"
#include "ScriptedDialogs.h"
#include "SummaryColumns.h"
#include "SummaryFixtures.h"
#include "SummaryWindow.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

using namespace summary;
using namespace summary_testing;
using testing::accessibleText;
using testing::press;

Q_DECLARE_METATYPE(summary::Program)

namespace {

// Two DarmikEPI results, a Sorvel187 report and a note that is neither.
void makeGroup(const QString &dir)
{
    writeEpi(dir + QStringLiteral("/Иванова"), QStringLiteral("Иванова Мария"), QStringLiteral("05.03.2024"), 9, 14, 2);
    writeEpi(dir + QStringLiteral("/Петров"), QStringLiteral("Петров Павел"), QStringLiteral("12.01.2023"), 22, 3, 8);
    writeFactor(dir + QStringLiteral("/Орлова"), QStringLiteral("Анна Орлова"), QStringLiteral("01.02.2024"), 31, raws(2));
    writeBytes(dir + QStringLiteral("/заметка.txt"), QByteArray("просто текст\r\n"));
}

} // namespace

// The results summary by keyboard, as a screen reader reads it, and at the display's scale (the
// test runs again at scale factors 1.5 and 2).
class TestSummaryAccess : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_group;
    testing::ScriptedDialogs m_dialogs;
    std::unique_ptr<SummaryWindow> m_window;

    template<typename T> T *control(const char *name) const
    {
        T *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    bool addGroup()
    {
        m_dialogs.chooseFolderNext(m_group.path());
        QSignalSpy finished(m_window.get(), &SummaryWindow::readingFinished);
        m_window->addFolderClick();
        return finished.wait(10000);
    }

private slots:
    void initTestCase()
    {
        makeGroup(m_group.path());
        QVERIFY2(shell::installQtTranslations(*qApp), "qtbase_ru is missing: install qt6-translations-l10n");
    }

    void init()
    {
        m_dialogs = testing::ScriptedDialogs();
        m_window = std::make_unique<SummaryWindow>(m_dialogs);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QVERIFY(addGroup());
    }

    void cleanup()
    {
        QCOMPARE(m_dialogs.unexpected, 0);
        m_window.reset();
    }

    void program_data()
    {
        QTest::addColumn<Program>("program");
        QTest::newRow("DarmikEPI") << Program::DarmikEPI;
        QTest::newRow("Sorvel187") << Program::Sorvel187;
    }

    // Tab goes round every control of the window and of the program's page, and leaves each table
    // for the next control; Shift+Tab goes the same round back. The page is chosen by the keyboard:
    // Right on the tab bar.
    void everyControlIsReachableByTab_data() { program_data(); }
    void everyControlIsReachableByTab()
    {
        QFETCH(Program, program);
        const QString name = programName(program);
        auto *tabs = control<QTabWidget>("tabsPrograms");
        QWidget *tabBar = control<QWidget>("qt_tabwidget_tabbar");
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("btnAddFiles"));
        while (QApplication::focusWidget() != tabBar)
            press(Qt::Key_Tab);
        if (program == Program::Sorvel187)
            press(Qt::Key_Right);
        QCOMPARE(tabs->currentWidget(), m_window->tab(program));

        const QStringList round{"btnAddFiles", "btnAddFolder", "edtFilter", "qt_tabwidget_tabbar",
                                "table" + name, "remove" + name, "savePicture" + name,
                                "figures" + name, "labels" + name, "lstSkipped"};
        QStringList forward;
        for (qsizetype k = 0; k < round.size(); ++k) {
            press(Qt::Key_Tab);
            forward << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(forward, round.mid(4) + round.mid(0, 4));
        QStringList back;
        for (qsizetype k = 0; k < round.size(); ++k) {
            back.prepend(QApplication::focusWidget()->objectName());
            press(Qt::Key_Tab, Qt::ShiftModifier);
        }
        QCOMPARE(back, round.mid(4) + round.mid(0, 4));

        // In the table the arrows go from cell to cell.
        QTableView *table = m_window->tab(program)->table();
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 0));
        press(Qt::Key_Right);
        QCOMPARE(table->currentIndex().column(), 1);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(qPrintable("remove" + name)));
    }

    void everyControlIsNamed()
    {
        QStringList seen;
        QCOMPARE(testing::unnamedControls(m_window.get(), &seen), QStringList());
        QVERIFY2(seen.size() >= 20, qPrintable(seen.join(u'\n')));
        QCOMPARE(accessibleText(m_window.get()), QStringLiteral("Сводка результатов"));
        QCOMPARE(accessibleText(control<QWidget>("btnAddFiles")), QStringLiteral("Добавить файлы…"));
        QCOMPARE(accessibleText(control<QWidget>("btnAddFolder")), QStringLiteral("Добавить папку…"));
        // The filter by the label beside it, with what it does as its description.
        QCOMPARE(accessibleText(control<QWidget>("edtFilter")), QStringLiteral("Имя:"));
        QCOMPARE(accessibleText(control<QWidget>("edtFilter"), QAccessible::Description),
                 QStringLiteral("Показывает только строки, в имени которых есть этот текст"));
        QCOMPARE(accessibleText(control<QWidget>("lstSkipped")), QStringLiteral("Пропущено"));
        QCOMPARE(accessibleText(control<QWidget>("lblStatus")),
                 QStringLiteral("Строк: 3 (DarmikEPI: 2, Sorvel187: 1). Пропущено файлов: 1."));
        // The pages by their tabs, with their counts.
        QAccessibleInterface *tabBar = QAccessible::queryAccessibleInterface(control<QWidget>("qt_tabwidget_tabbar"));
        QStringList pages;
        for (int i = 0; i < tabBar->childCount(); ++i) {
            if (tabBar->child(i)->role() == QAccessible::PageTab)
                pages << tabBar->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(pages, (QStringList{"DarmikEPI (2)", "Sorvel187 (1)"}));
        for (Program program : {Program::DarmikEPI, Program::Sorvel187}) {
            const QString name = programName(program);
            ProgramTab *tab = m_window->tab(program);
            QCOMPARE(accessibleText(tab->table()), QStringLiteral("Таблица ") + name);
            QCOMPARE(accessibleText(control<QWidget>(qPrintable("figures" + name))), QStringLiteral("Показатели группы ") + name);
            QCOMPARE(accessibleText(control<QWidget>(qPrintable("labels" + name))), QStringLiteral("Оценки группы ") + name);
            QCOMPARE(accessibleText(control<QWidget>(qPrintable("remove" + name))), QStringLiteral("Убрать из сводки"));
            QVERIFY(!accessibleText(tab->picture()).isEmpty());
        }
        // The entries of "Файл", though its menu is closed.
        QStringList entries;
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(m_window->findChild<QMenu *>());
        for (int i = 0; i < menu->childCount(); ++i) {
            if (menu->child(i)->role() != QAccessible::Separator)
                entries << menu->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(entries, (QStringList{"Добавить файлы…", "Добавить папку…", "Экспорт в Excel…", "Экспорт в CSV…",
                                       "Сохранить отчёт в PDF…", "Печать…", "Выход"}));
    }

    // Every cell by its row and column, named by its column's header, as the model shows it.
    void tableIsReadByRowAndColumn_data() { program_data(); }
    void tableIsReadByRowAndColumn()
    {
        QFETCH(Program, program);
        QTableView *view = m_window->tab(program)->table();
        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(view)->tableInterface();
        QVERIFY(table);
        const std::vector<Column> &columns = columnsOf(program);
        const int rowCount = program == Program::DarmikEPI ? 2 : 1;
        QCOMPARE(table->rowCount(), rowCount);
        QCOMPARE(table->columnCount(), int(columns.size()));
        for (int column = 0; column < table->columnCount(); ++column)
            QCOMPARE(table->columnDescription(column), columns[std::size_t(column)].title);
        for (int row = 0; row < rowCount; ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                QAccessibleInterface *cell = table->cellAt(row, column);
                QVERIFY(cell);
                QCOMPARE(cell->text(QAccessible::Name), view->model()->index(row, column).data().toString());
                QAccessibleTableCellInterface *place = cell->tableCellInterface();
                QCOMPARE(place->rowIndex(), row);
                QCOMPARE(place->columnIndex(), column);
                QCOMPARE(place->columnHeaderCells().size(), 1);
                QCOMPARE(place->columnHeaderCells().first()->text(QAccessible::Name), columns[std::size_t(column)].title);
            }
        }
        const QString firstName = program == Program::DarmikEPI ? QStringLiteral("Иванова Мария") : QStringLiteral("Анна Орлова");
        QStringList names;
        for (int row = 0; row < rowCount; ++row)
            names << table->cellAt(row, 0)->text(QAccessible::Name);
        QVERIFY2(names.contains(firstName), qPrintable(names.join(u',')));
    }

    // After a sort a row is read with its place in the table: the row headers count 1, 2 down the
    // rows as shown, as the numbers on the table's edge do, and each row's cells are its own.
    void rowsAreNumberedAsShown()
    {
        QTableView *view = m_window->tab(Program::DarmikEPI)->table();
        view->sortByColumn(EpiColumn::Name, Qt::DescendingOrder);
        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(view)->tableInterface();
        QVERIFY(table);
        QStringList names;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString number = QString::number(row + 1);
            QCOMPARE(table->rowDescription(row), number);
            QAccessibleTableCellInterface *cell = table->cellAt(row, EpiColumn::Name)->tableCellInterface();
            QCOMPARE(cell->rowIndex(), row);
            QCOMPARE(cell->rowHeaderCells().size(), 1);
            QCOMPARE(cell->rowHeaderCells().first()->text(QAccessible::Name), number);
            names << table->cellAt(row, EpiColumn::Name)->text(QAccessible::Name);
        }
        QCOMPARE(names, (QStringList{"Петров Павел", "Иванова Мария"}));
    }

    // The skipped files by path and reason, in the list named «Пропущено».
    void skippedFilesAreRead()
    {
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(control<QTreeWidget>("lstSkipped"));
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Пропущено"));
        QAccessibleTableInterface *table = list->tableInterface();
        QVERIFY(table);
        // The list lays out its new rows when the window next handles its events.
        QTRY_COMPARE(table->rowCount(), 1);
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->columnDescription(0), QStringLiteral("Файл"));
        QCOMPARE(table->columnDescription(1), QStringLiteral("Причина"));
        const SkippedFile &skipped = m_window->collection().skipped().front();
        QVERIFY(skipped.path.endsWith(QStringLiteral("заметка.txt")));
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), skipped.path);
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), skipped.reason);
    }

    // Qt's own texts in the window are Russian: the filter field's menu of editing commands.
    void qtTextsAreRussian()
    {
        std::unique_ptr<QMenu> menu(control<QLineEdit>("edtFilter")->createStandardContextMenu());
        QStringList commands;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                commands << testing::shownText(action->text().section(u'\t', 0, 0));
        }
        QCOMPARE(commands, (QStringList{"Отменить действие", "Повторить действие", "Вырезать", "Копировать",
                                        "Вставить", "Удалить", "Выделить всё"}));
    }

    // Each page whole at the display's scale: the buttons' and labels' texts, every header and cell
    // of the tables, the status line's messages.
    void nothingIsClipped_data() { program_data(); }
    void nothingIsClipped()
    {
        QFETCH(Program, program);
        control<QTabWidget>("tabsPrograms")->setCurrentWidget(m_window->tab(program));
        const QStringList messages{accessibleText(control<QWidget>("lblStatus")), QStringLiteral("Чтение файлов…")};
        QCOMPARE(testing::clippedTexts(m_window.get(), messages), QStringList());
    }
};

QTEST_MAIN(TestSummaryAccess)
#include "TestSummaryAccess.moc"
