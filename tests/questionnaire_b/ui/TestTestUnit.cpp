/*
 * Drives the questionnaire window through real mouse clicks and checks what it shows, saves and
 * asks. For each test, init() builds an item bank, a factor table, a session over both and the
 * window on top, with scripted dialogs and a counting profile dialog in place of the modal ones.
 * The helpers choose(), next(), runToResults() and saveTo() carry a run from item 1 to a saved
 * report. Answers to dialogs have to be queued before the click or close that opens them, and
 * cleanup() checks that none is left over.
 */
#include "FactorReport.h"
#include "FactorSession.h"
#include "FileAccessGuard.h"
#include "OptionButton.h"
#include "Results.h"
#include "ScriptedDialogs.h"
#include "TestUnit.h"

#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace questionnaire_b;

namespace {

// Stands in for the profile window: counts its modal showings and returns at once.
class CountingDialog final : public QDialog
{
public:
    // QDialog::exec() is virtual, so a call through a QDialog pointer ends up here. The real one
    // would start a nested event loop and the click that opened the dialog would not return to the
    // test.
    int exec() override
    {
        ++shown;
        return Accepted;
    }
    int shown = 0;
};

// Which option a run chooses for an item.
using AnswerPattern = AnswerOption (*)(int item);

AnswerOption alwaysA(int) { return AnswerOption::A; }
AnswerOption alwaysB(int) { return AnswerOption::B; }
AnswerOption alwaysC(int) { return AnswerOption::C; }
// Every option in turn, shifted so that neighbouring factors get different answers.
AnswerOption mixed(int item) { return static_cast<AnswerOption>((item * 7 + item / 5) % 3); }

// An empty result can mean an empty file or one that did not open, so tests check reportSaved() or
// the line count besides comparing bytes.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns from the function it stands in, which is why this helper is void. A failure here
// marks the test as failed but does not stop the caller. The file is closed when the QFile goes
// out of scope, so the bytes are in place on return.
void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Lets a function pointer travel through the QVariant-like storage of a test data column, for
// addColumn and QFETCH. It has to stand outside the unnamed namespace, since it specialises a Qt
// template at global scope.
Q_DECLARE_METATYPE(AnswerPattern)

class TestTestUnit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this pair around each test function, and around each data row of a data-driven
    // one, so no run inherits answers from the one before.
    void init();
    void cleanup();

    void opensOnItemOne();
    void nextNeedsAChoiceOnEveryItem();
    void lastItemTurnsNextIntoResult();
    void wholeRunSavesTheCoreReport_data();
    void wholeRunSavesTheCoreReport();
    void resultsViewGeometry();
    void closeDuringTheItemsAsks();
    void exitButtonAndCloseBoxAlike_data();
    void exitButtonAndCloseBoxAlike();
    void failedSaveMakesCloseAsk();
    void failedSaveKeepsTheExistingFile();
    void cancelAfterSuccessfulSaveKeepsIt();
    void saveDialogProposesTheLastFile();
    void diagramButtonShowsTheProfile();

private:
    OptionButton *optionButton(AnswerOption option) const;
    void choose(AnswerOption option);
    void next();
    // Items 1..186 answered and advanced, and item 187 answered, by the pattern.
    void answerAllItems(AnswerPattern pattern);
    void runToResults(AnswerPattern pattern = mixed);
    // Hands back the path it was given, whether or not the save worked; the caller has to look at
    // reportSaved() for that.
    QString saveTo(const QString &path);

    // Declared so that what is used comes before its user: members are destroyed in reverse order,
    // which takes the window away before the dialogs, session, table and bank it was built on.
    std::unique_ptr<ItemBank> m_bank;
    std::unique_ptr<FactorTable> m_table;
    std::unique_ptr<FactorSession> m_session;
    RespondentInfo m_respondent;
    std::unique_ptr<testing::ScriptedDialogs> m_dialogs;
    std::unique_ptr<CountingDialog> m_profile;
    std::unique_ptr<TfrmTest> m_window;
    std::unique_ptr<QSignalSpy> m_ending;
    // Fixed, so that the report written by the window and the one built for comparison carry the
    // same date on whatever day the test runs.
    const QDate m_date{2024, 3, 5};
};

void TestTestUnit::init()
{
    m_bank = std::make_unique<ItemBank>();
    QCOMPARE(FillItemBank(*m_bank), QString());
    m_table = std::make_unique<FactorTable>();
    m_session = std::make_unique<FactorSession>(*m_bank, *m_table);
    m_respondent = {QStringLiteral("Петров Иван"), 30, Sex::Male};
    m_dialogs = std::make_unique<testing::ScriptedDialogs>();
    m_profile = std::make_unique<CountingDialog>();
    m_window = std::make_unique<TfrmTest>(*m_session, *m_table, m_respondent, m_profile.get(), *m_dialogs);
    // The date is asked for through a function instead of the system clock. The lambda holds this,
    // which outlives the window.
    m_window->setDateSource([this] { return m_date; });
    // The spy is connected before the window is shown, so an end request at any later moment is
    // counted.
    m_ending = std::make_unique<QSignalSpy>(m_window.get(), &TfrmTest::programEndRequested);
    m_window->show();
    // The tests read isVisible() and send clicks straight away, so the window has to be on screen
    // before init() returns.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestTestUnit::cleanup()
{
    // Catches dialogs a test did not foresee, and the next line the reverse: an answer queued for
    // a dialog that did not open. Without these two checks a test could pass although a question
    // was missing.
    QCOMPARE(m_dialogs->unexpected, 0);
    QVERIFY(m_dialogs->allAnswersUsed());
    // The order matters: the spy watches the window, and the window was given a plain pointer to
    // the profile dialog, so the window goes before the dialog. Session, table and bank stay until
    // the next init() replaces them, when no window is left to use them.
    m_ending.reset();
    m_window.reset();
    m_profile.reset();
}

OptionButton *TestTestUnit::optionButton(AnswerOption option) const
{
    // There is no default case, so a compiler can warn when an enumerator is added without a
    // button. The return after the switch is reached just for a value outside the three.
    switch (option) {
    case AnswerOption::A: return m_window->ARadioButton;
    case AnswerOption::B: return m_window->BRadioButton;
    case AnswerOption::C: return m_window->CRadioButton;
    }
    return nullptr;
}

void TestTestUnit::choose(AnswerOption option)
{
    QTest::mouseClick(optionButton(option), Qt::LeftButton);
}

// A disabled button ignores the click. If no option was chosen first, the run stays on the same
// item and the following checks on the item number fail.
void TestTestUnit::next()
{
    QTest::mouseClick(m_window->NextButton, Qt::LeftButton);
}

// With 187 items the loop covers 1 to 186, choosing and advancing. The last item is answered but
// not advanced, because there the same button leads to the results; the caller can check its
// caption before pressing it.
void TestTestUnit::answerAllItems(AnswerPattern pattern)
{
    for (int item = 1; item < ItemCount; ++item) {
        choose(pattern(item));
        next();
    }
    choose(pattern(ItemCount));
}

// A failed check in here leaves just this helper: the test is marked as failed but its remaining
// lines still run.
void TestTestUnit::runToResults(AnswerPattern pattern)
{
    answerAllItems(pattern);
    QCOMPARE(m_window->NextButton->text(), QStringLiteral("Результат теста"));
    next();
    QVERIFY(m_window->StringGrid1->isVisible());
}

QString TestTestUnit::saveTo(const QString &path)
{
    // The path is queued first because the click opens the save dialog and handles its answer
    // before it returns.
    m_dialogs->chooseNext(path);
    QTest::mouseClick(m_window->SaveButton, Qt::LeftButton);
    return path;
}

void TestTestUnit::opensOnItemOne()
{
    QCOMPARE(m_window->lblNumber->text(), QStringLiteral("1."));
    QCOMPARE(m_window->lblQuestion->text(), m_bank->item(1).question);
    QCOMPARE(m_window->ARadioButton->text(), m_bank->item(1).textA);
    QCOMPARE(m_window->BRadioButton->text(), m_bank->item(1).textB);
    QCOMPARE(m_window->CRadioButton->text(), m_bank->item(1).textC);
    for (AnswerOption option : {AnswerOption::A, AnswerOption::B, AnswerOption::C})
        QVERIFY(!optionButton(option)->isChecked());
    // With no option preselected there is nothing to count, so the way to item 2 is closed until a
    // choice is made.
    QVERIFY(!m_window->NextButton->isEnabled());
    QCOMPARE(m_window->NextButton->text(), QStringLiteral("Следующий вопрос"));
    QVERIFY(!m_window->StringGrid1->isVisible());
    for (QWidget *hidden : {m_window->SaveButton, m_window->ExitButton, m_window->btnDiagramma})
        QVERIFY(!hidden->isVisible());
    QVERIFY(!m_window->reportSaved());
    // The header row is written when the window is shown; the other rows wait for the result.
    QCOMPARE(m_window->StringGrid1->item(0, 3)->text(), QStringLiteral("Уровень"));
    // QTableWidget::item() gives null for a cell without an item, so this also needs the cells
    // below the header to exist already, though still without text.
    QCOMPARE(m_window->StringGrid1->item(1, 0)->text(), QString());
}

void TestTestUnit::nextNeedsAChoiceOnEveryItem()
{
    choose(AnswerOption::A);
    QVERIFY(m_window->NextButton->isEnabled());
    next();
    QCOMPARE(m_window->lblNumber->text(), QStringLiteral("2."));
    QVERIFY(!m_window->NextButton->isEnabled());
    QVERIFY(!m_window->ARadioButton->isChecked());

    choose(AnswerOption::B);
    next();
    // Item 3 feeds factor A with (2, 1, 0); the buttons carry those points.
    QCOMPARE(m_window->lblNumber->text(), QStringLiteral("3."));
    QCOMPARE(m_window->lblQuestion->text(), m_bank->item(3).question);
    QCOMPARE(m_window->ARadioButton->tag(), 2);
    QCOMPARE(m_window->BRadioButton->tag(), 1);
    QCOMPARE(m_window->CRadioButton->tag(), 0);
    for (AnswerOption option : {AnswerOption::A, AnswerOption::B, AnswerOption::C})
        QVERIFY(!optionButton(option)->isChecked());
    QVERIFY(!m_window->NextButton->isEnabled());

    // A second click replaces the first choice, and only one option is ever checked.
    choose(AnswerOption::C);
    choose(AnswerOption::A);
    QVERIFY(m_window->ARadioButton->isChecked());
    QVERIFY(!m_window->CRadioButton->isChecked());
    // The chosen points are looked at twice: in the session while the choice can still change, and
    // in the factor table once next() has committed them. Factor A then holds exactly the 2 points
    // of item 3, so the answers to items 1 and 2 have added nothing to it.
    QCOMPARE(m_session->selectedPoints(), 2);
    next();
    QCOMPARE((*m_table)[PrimaryFactor::A].raw, 2);
}

void TestTestUnit::lastItemTurnsNextIntoResult()
{
    // Stops one item earlier than answerAllItems(): the loop runs from 1 to 185, which leaves the
    // window on item 186, the last one where the button must keep its ordinary caption.
    for (int item = 1; item < ItemCount - 1; ++item) {
        choose(AnswerOption::B);
        next();
    }
    QCOMPARE(m_window->lblNumber->text(), QStringLiteral("186."));
    choose(AnswerOption::A);
    QCOMPARE(m_window->NextButton->text(), QStringLiteral("Следующий вопрос"));
    next();

    QCOMPARE(m_window->lblNumber->text(), QStringLiteral("187."));
    // Reaching item 187 does not change the caption; choosing an option there does, and changing
    // that choice leaves the new caption in place.
    QCOMPARE(m_window->NextButton->text(), QStringLiteral("Следующий вопрос"));
    choose(AnswerOption::C);
    QCOMPARE(m_window->NextButton->text(), QStringLiteral("Результат теста"));
    choose(AnswerOption::A);
    QCOMPARE(m_window->NextButton->text(), QStringLiteral("Результат теста"));
    QVERIFY(!m_window->StringGrid1->isVisible());
}

void TestTestUnit::wholeRunSavesTheCoreReport_data()
{
    QTest::addColumn<AnswerPattern>("pattern");
    // The raw scores that answering every item alike must give, A to Q4; empty: not known by heart.
    QTest::addColumn<QList<int>>("raws");

    // Sixteen numbers, one for each grid row from 1 to 16, in the order of the rows.
    QTest::newRow("every a") << AnswerPattern(alwaysA)
                             << QList<int>{10, 3, 14, 14, 14, 10, 14, 10, 10, 14, 10, 14, 10, 10, 10, 14};
    QTest::newRow("every b") << AnswerPattern(alwaysB)
                             << QList<int>{10, 6, 13, 13, 13, 10, 13, 10, 10, 13, 10, 13, 10, 10, 10, 13};
    QTest::newRow("every c") << AnswerPattern(alwaysC)
                             << QList<int>{10, 4, 12, 12, 12, 10, 12, 10, 10, 12, 10, 12, 10, 10, 10, 12};
    // The empty list makes the loop over the raw scores run zero times, so this row rests on the
    // comparison with the core alone. Its pattern breaks the period of three: item 5 gives (35 +
    // 1) % 3 = 0, where item * 7 alone would give 2.
    QTest::newRow("mixed") << AnswerPattern(mixed) << QList<int>{};
}

void TestTestUnit::wholeRunSavesTheCoreReport()
{
    QFETCH(AnswerPattern, pattern);
    QFETCH(QList<int>, raws);

    runToResults(pattern);
    // Row 0 is the header, so the score at index k stands in row k + 1, in column 1.
    for (qsizetype k = 0; k < raws.size(); ++k)
        QCOMPARE(m_window->StringGrid1->item(int(k) + 1, 1)->text(), QString::number(raws[k]));

    QTemporaryDir dir;
    const QString saved = saveTo(dir.filePath(QStringLiteral("Sorvel.txt")));
    QVERIFY(m_window->reportSaved());
    QVERIFY(m_dialogs->messages.isEmpty());

    // The same answers given to the core alone, and its report for the same date.
    ItemBank bank;
    QCOMPARE(FillItemBank(bank), QString());
    FactorTable table;
    FactorSession session(bank, table);
    session.startRun();
    // Mirrors answerAllItems() without a window: advance() has to succeed for items 1 to 186, and
    // item 187 is selected without advancing.
    for (int item = 1; item < ItemCount; ++item) {
        session.selectOption(pattern(item));
        QVERIFY(session.advance());
    }
    session.selectOption(pattern(ItemCount));
    ResultsGrid grid;
    fillResultsHeader(grid);
    showResults(table, m_respondent, grid);
    const QString expected = dir.filePath(QStringLiteral("expected.txt"));
    QVERIFY(writeFactorReport(expected, buildFactorReport(m_date, m_respondent, grid)).ok);

    const QByteArray bytes = readAll(saved);
    // Compares the files byte by byte, so encoding, line ends and date are covered as well as the
    // scores. Both come from the same report code, hence the independent checks that follow.
    QCOMPARE(bytes, readAll(expected));
    // What the file must be, whoever built it: 24 lines each closed by CR LF, no other breaks.
    QCOMPARE(bytes.count("\r\n"), qsizetype(FactorReportLineCount));
    // Equal counts of CR LF and of LF alone mean that no line feed stands without its carriage
    // return.
    QCOMPARE(bytes.count('\n'), qsizetype(FactorReportLineCount));
    QVERIFY(bytes.endsWith("\r\n"));
    // Cutting off the final CR LF first avoids an empty piece at the end: 24 lines give indexes 0
    // to 23. Splitting at LF leaves the CR on every piece but the last.
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    QCOMPARE(lines.at(2), QByteArray("30 \xEB\xE5\xF2\r"));           // "30 лет"
    QCOMPARE(lines.at(3), QByteArray("\xD4\xE0\xEA\xF2\xEE\xF0\t\xC1\xE0\xEB\xEB\xFB\t"
                                     "\xD1\xF2\xE5\xED\xFB\t\xD3\xF0\xEE\xE2\xE5\xED\xFC\r")); // the header
    QVERIFY(lines.at(23).startsWith("F4\t"));
    QVERIFY(lines.at(23).endsWith("\t\t")); // the last line, its CR LF cut off above
}

void TestTestUnit::resultsViewGeometry()
{
    runToResults();
    QTableWidget *grid = m_window->StringGrid1;

    QCOMPARE(grid->geometry(), QRect(8, 8, 477, 316));
    QVERIFY(!grid->isEnabled());
    QCOMPARE(grid->rowCount(), 21);
    QCOMPARE(grid->columnCount(), 4);
    QVERIFY(grid->horizontalHeader()->isHidden());
    QVERIFY(grid->verticalHeader()->isHidden());
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
    QVERIFY(!grid->verticalScrollBar()->isVisible());
    // Four columns of 118 take 472 of the 477 pixels and 21 rows of 14 take 294 of the 316, so the
    // cells fit without scroll bars.
    for (int column = 0; column < 4; ++column)
        QCOMPARE(grid->columnWidth(column), 118);
    for (int row = 0; row < 21; ++row)
        QCOMPARE(grid->rowHeight(row), 14);
    QVERIFY(grid->selectedItems().isEmpty());
    QVERIFY(!grid->currentIndex().isValid());
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Фактор"));
    QCOMPARE(grid->item(16, 0)->text(), QStringLiteral("Q4"));
    QCOMPARE(grid->item(17, 0)->text(), QStringLiteral("F1"));
    QCOMPARE(grid->item(20, 2)->text(), QString());
    // The grid shows what the report will say.
    for (int row = 0; row < 21; ++row) {
        for (int column = 0; column < 4; ++column)
            QCOMPARE(grid->item(row, column)->text(), m_window->resultsGrid().cell(row, column));
    }

    // The window is 400 high, frame included (the offscreen platform reports a frame of 2 pixels
    // on every side, so the client area is 396 high), and centred again with integer halves.
    const QRect outer = m_window->frameGeometry();
    QCOMPARE(outer.height(), 400);
    QCOMPARE(m_window->width(), 493);
    const QRect screen = m_window->screen()->geometry();
    // Each half is rounded down by itself. On a screen 800 wide, with 493 + 4 = 497 for the window
    // and its frame, this gives 400 - 248 = 152, while halving the difference once would give 151.
    QCOMPARE(outer.left(), screen.left() + screen.width() / 2 - outer.width() / 2);
    QCOMPARE(outer.top(), screen.top() + screen.height() / 2 - outer.height() / 2);

    // The bottom line and the buttons keep their distance from the bottom edge.
    const int grow = m_window->height() - 304;
    QCOMPARE(m_window->Bevel2->y(), 255 + grow);
    QCOMPARE(m_window->btnDiagramma->geometry(), QRect(8, 270 + grow, 145, 25));
    QCOMPARE(m_window->NextButton->geometry(), QRect(8, 270 + grow, 145, 25));
    QCOMPARE(m_window->SaveButton->geometry(), QRect(180, 270 + grow, 145, 25));
    QCOMPARE(m_window->ExitButton->geometry(), QRect(410, 270 + grow, 75, 25));
    QVERIFY(!m_window->NextButton->isEnabled());
    for (QPushButton *shown : {m_window->btnDiagramma, m_window->SaveButton, m_window->ExitButton})
        QVERIFY(shown->isVisible());
    QCOMPARE(m_window->btnDiagramma->text(), QStringLiteral("Создать диаграмму"));
    QCOMPARE(m_window->SaveButton->text(), QStringLiteral("Сохранить результаты"));
    QCOMPARE(m_window->ExitButton->text(), QStringLiteral("Выход"));
    // The profile button lies over the Next button and takes the click there.
    QCOMPARE(m_window->childAt(m_window->NextButton->geometry().center()), m_window->btnDiagramma);
}

void TestTestUnit::closeDuringTheItemsAsks()
{
    choose(AnswerOption::A);
    next();
    choose(AnswerOption::C);

    m_dialogs->answerNext(false);
    // close() returns false when the window refuses the close event, which is what a No must lead
    // to.
    QVERIFY(!m_window->close());
    QCOMPARE(m_dialogs->questions.size(), 1);
    QCOMPARE(m_dialogs->questions[0].caption, QStringLiteral("Внимание!"));
    QCOMPARE(m_dialogs->questions[0].text, QStringLiteral("Закрыть тест?"));
    QCOMPARE(m_dialogs->questions[0].icon, shell::DialogIcon::None);
    // No: the run goes on exactly where it was.
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->lblNumber->text(), QStringLiteral("2."));
    QVERIFY(m_window->CRadioButton->isChecked());
    QVERIFY(m_window->NextButton->isEnabled());
    QCOMPARE(m_ending->count(), 0);

    m_dialogs->answerNext(true);
    QVERIFY(m_window->close());
    // The list of questions keeps growing over the test, so 2 means that the second attempt asked
    // exactly once more.
    QCOMPARE(m_dialogs->questions.size(), 2);
    QCOMPARE(m_ending->count(), 1);
}

void TestTestUnit::exitButtonAndCloseBoxAlike_data()
{
    QTest::addColumn<bool>("byExitButton");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Выход, unsaved") << true << false;
    QTest::newRow("close box, unsaved") << false << false;
    QTest::newRow("Выход, saved") << true << true;
    QTest::newRow("close box, saved") << false << true;
}

void TestTestUnit::exitButtonAndCloseBoxAlike()
{
    QFETCH(bool, byExitButton);
    QFETCH(bool, saved);
    runToResults();
    // The result of close() is left unused, since a click on the button has none; both ways are
    // judged by visibility, questions and the end signal.
    const auto requestClose = [&] {
        if (byExitButton)
            QTest::mouseClick(m_window->ExitButton, Qt::LeftButton);
        else
            m_window->close();
    };

    if (saved) {
        // Once the report is saved the program ends without a question.
        QTemporaryDir dir;
        saveTo(dir.filePath(QStringLiteral("r.txt")));
        QVERIFY(m_window->reportSaved());
        // No answer is queued before this request, because a saved report must let the window go
        // without asking.
        requestClose();
        QVERIFY(m_dialogs->questions.isEmpty());
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_ending->count(), 1);
        return;
    }

    m_dialogs->answerNext(false);
    requestClose();
    QCOMPARE(m_dialogs->questions.size(), 1);
    QCOMPARE(m_dialogs->questions[0].caption, QStringLiteral("Внимание!"));
    QCOMPARE(m_dialogs->questions[0].text, QStringLiteral("Закрыть тест?"));
    QCOMPARE(m_dialogs->questions[0].icon, shell::DialogIcon::None);
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->StringGrid1->isVisible());
    QCOMPARE(m_ending->count(), 0);

    m_dialogs->answerNext(true);
    requestClose();
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_ending->count(), 1);
}

void TestTestUnit::failedSaveMakesCloseAsk()
{
    runToResults();
    QTemporaryDir dir;
    // A first save that works sets reportSaved(), so that the failed one afterwards has something
    // to take back.
    saveTo(dir.filePath(QStringLiteral("first.txt")));
    QVERIFY(m_window->reportSaved());

    const QString locked = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(locked));
    // Without write permission on the folder no file can be created in it. The guard below is
    // limited to the one save.
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    {
        testing::PermissionsEnforced enforced;
        saveTo(locked + QStringLiteral("/Sorvel.txt"));
    }
    // Write permission has to come back, or the temporary folder could not be emptied and removed
    // at the end of the test.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(!m_window->reportSaved());
    QVERIFY(!QFile::exists(locked + QStringLiteral("/Sorvel.txt")));
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].caption, QStringLiteral("Сорвел 187"));
    QCOMPARE(m_dialogs->messages[0].text, QStringLiteral("Ошибка сохранения файла"));
    // The failure is told as a plain message, not through the error box.
    QVERIFY(m_dialogs->errors.isEmpty());

    // The earlier success no longer counts: closing asks.
    m_dialogs->answerNext(false);
    m_window->close();
    QCOMPARE(m_dialogs->questions.size(), 1);
    QCOMPARE(m_dialogs->questions[0].text, QStringLiteral("Закрыть тест?"));
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_ending->count(), 0);
}

void TestTestUnit::failedSaveKeepsTheExistingFile()
{
    runToResults();
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("Sorvel.txt"));
    // These few bytes differ from any report, so the comparison after the failed save shows
    // whether the old file was touched.
    writeRaw(existing, "an earlier report");
    {
        // The disk fills up after a few bytes of the report.
        testing::FileSizeLimit limit(64);
        saveTo(existing);
    }
    QVERIFY(!m_window->reportSaved());
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].text, QStringLiteral("Ошибка сохранения файла"));
    QCOMPARE(readAll(existing), QByteArray("an earlier report"));

    // The user can save again, and then the file is replaced whole.
    saveTo(existing);
    QVERIFY(m_window->reportSaved());
    const QList<QByteArray> lines = readAll(existing).split('\n');
    // Here the final line end is kept, so splitting at LF yields 24 lines and one empty piece
    // after the last.
    QCOMPARE(lines.size(), FactorReportLineCount + 1);
    QCOMPARE(lines.at(1), shell::encodeWindows1251(m_respondent.name).value() + '\r');
}

void TestTestUnit::cancelAfterSuccessfulSaveKeepsIt()
{
    runToResults();
    QTemporaryDir dir;
    const QString path = saveTo(dir.filePath(QStringLiteral("Sorvel.txt")));
    QVERIFY(m_window->reportSaved());
    const QByteArray written = readAll(path);

    // No path stands for a cancelled dialog. Unlike a failed save, it must leave reportSaved(),
    // the file and the right to close without a question as they were.
    m_dialogs->chooseNext(std::nullopt);
    QTest::mouseClick(m_window->SaveButton, Qt::LeftButton);
    QVERIFY(m_window->reportSaved());
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(readAll(path), written);

    m_window->close();
    QVERIFY(m_dialogs->questions.isEmpty());
    QCOMPARE(m_ending->count(), 1);
}

void TestTestUnit::saveDialogProposesTheLastFile()
{
    runToResults();
    QTemporaryDir dir;
    const QString chosen = saveTo(dir.filePath(QStringLiteral("отчёт.txt")));
    // The second dialog is cancelled because just the options it was opened with matter here.
    m_dialogs->chooseNext(std::nullopt);
    QTest::mouseClick(m_window->SaveButton, Qt::LeftButton);

    QCOMPARE(m_dialogs->saveRequests.size(), 2);
    const shell::SaveFileOptions &first = m_dialogs->saveRequests[0];
    QCOMPARE(first.proposedName, QStringLiteral("Sorvel"));
    QCOMPARE(first.defaultSuffix, QStringLiteral("txt"));
    QCOMPARE(first.filterName, QStringLiteral("Текстовые файлы"));
    QCOMPARE(first.filterPattern, QStringLiteral("*.txt"));
    // The whole path is proposed the second time, not the bare file name, so the dialog can start
    // in the same folder.
    QCOMPARE(m_dialogs->saveRequests[1].proposedName, chosen);
}

void TestTestUnit::diagramButtonShowsTheProfile()
{
    runToResults();
    QTest::mouseClick(m_window->btnDiagramma, Qt::LeftButton);
    QTest::mouseClick(m_window->btnDiagramma, Qt::LeftButton);
    // Two clicks give two showings, so the button stays usable after the profile has been closed.
    QCOMPARE(m_profile->shown, 2);
    QVERIFY(m_window->isVisible());
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// after it.
QTEST_MAIN(TestTestUnit)
#include "TestTestUnit.moc"
