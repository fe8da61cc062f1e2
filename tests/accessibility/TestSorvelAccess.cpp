/*
 * Drives the questionnaire's windows through a SorvelRun and checks what keyboard and screen
 * reader users get from them. One test goes from the respondent's data to the saved picture and
 * report by keys alone, then recomputes both files from the same answers with the core classes and
 * compares the bytes. The others query Qt's accessibility interfaces for names, descriptions and
 * table cells, or measure texts against the widgets that hold them. Windows are reached in program
 * order, since each step opens or fills the next one. Answers for dialogs are queued in
 * run.dialogs before the action that asks for them.
 */
#include "SorvelRun.h"
#include "AccessibleWalk.h"
#include "Keyboard.h"
#include "TextFit.h"

#include "AboutUnit.h"
#include "DiagrammaUnit.h"
#include "FactorReport.h"
#include "JpegReader.h"
#include "ProfileDrawing.h"
#include "ProfileGeometry.h"
#include "ProfileJpeg.h"
#include "ProfilePicture.h"
#include "Results.h"

#include <QFile>
#include <QHeaderView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace questionnaire_b;
using questionnaire_b_testing::SorvelRun;
using testing::accessibleText;
using testing::altAlone;
using testing::press;
using testing::typeKeys;

namespace {

// A file that cannot be opened yields a marker instead of an empty array, so comparing it with a
// readable file fails and shows the reason.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The option the keyboard run chooses for an item: every option in turn, shifted so that
// neighbouring factors get different answers.
AnswerOption optionFor(int item)
{
    // The factor 7 alone would repeat the cycle 1, 2, 0, because 7 leaves 1 when divided by 3;
    // item / 5 adds a further step at every fifth item. Items 1 to 6 give 1, 2, 0, 1, 0, 1. The
    // result stays within 0 to 2, so it is also a valid index into the three option buttons.
    return static_cast<AnswerOption>((item * 7 + item / 5) % 3);
}

// The margin of 60 over both other channels keeps greys, black and white out: in white the
// difference is 0, while (200, 60, 60) passes with 140.
bool reddish(QColor c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 60; }
bool dark(QColor c) { return c.red() < 110 && c.green() < 110 && c.blue() < 110; }
bool whitish(QColor c) { return c.red() > 230 && c.green() > 230 && c.blue() > 230; }

// The height an option's text takes as the option draws it: wrapped beside the indicator.
qreal optionTextHeight(const OptionButton *option, const QString &text)
{
    // The width left for the text is worked out from the style, as it depends on the platform's
    // indicator size and spacing. QRect::right() is the last column inside the rectangle, hence
    // the + 1: an indicator 13 wide at x 0 has right() 12, and with a spacing of 4 the text starts
    // at 17. The 1000 is only a generous height, so that the wrapping is governed by the width.
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect indicator = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
    const int left = indicator.right() + 1 + option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &style, option);
    return QFontMetricsF(option->font())
        .boundingRect(QRectF(0, 0, option->width() - left, 1000), Qt::TextWordWrap, text)
        .height();
}

} // namespace

// Sorvel187 by keyboard alone, as a screen reader reads it, and at the display's scale (the test runs
// again at scale factors 1.5 and 2).
class TestSorvelAccess : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared. Each builds its own SorvelRun, so no answers
    // or open windows are meant to carry over from one to the next.
    void keyboardToTheSavedFiles();
    void everyControlIsNamed();
    void questionAndNumberAreRead();
    void resultsAreReadByRowAndColumn();
    void nothingIsClipped();
};

// Every step asserts which widget has the focus before the next key is pressed, because a key goes
// to whatever has the focus: a wrong tab order then fails at the step where it happens and not as
// a puzzling difference in the files at the end.
void TestSorvelAccess::keyboardToTheSavedFiles()
{
    SorvelRun run;
    QCOMPARE(run.buildError, QString());
    // The same fixed day goes to the test window and to the expected report below, so the byte
    // comparison does not depend on when the test runs.
    const QDate day(2024, 3, 5);
    auto *fio = run.window<TfrmFIO>("frmFIO");
    auto *instruction = run.window<TfrmInstruction>("frmInstruction");
    auto *test = run.window<TfrmTest>("frmTest");
    auto *profile = run.window<TfrmDiagramma>("frmDiagramma");
    auto *about = run.window<shell::TfrmAbout>("frmAbout");
    test->setDateSource([day] { return day; });
    QTemporaryDir dir;

    // Respondent: name, Enter, age, Enter (to "Мужчина"), Right to "Женщина", Space, Tab to "Далее".
    fio->show();
    // QApplication::focusWidget() is null until one of the program's windows is active, so each
    // window is waited for before its focus is checked.
    QVERIFY(QTest::qWaitForWindowActive(fio));
    QCOMPARE(QApplication::focusWidget(), fio->edtFIO);
    // These are the Latin letters on the keys of the Russian layout: J is the key of О, h of р, k
    // of л. The state is expected to hold the Russian name further down.
    typeKeys("Jhkjdf Dthf");
    press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), fio->edtYear);
    typeKeys("19");
    press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), fio->rbtnMan);
    press(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), fio->rbtnWoman);
    press(Qt::Key_Space);
    QVERIFY(fio->rbtnWoman->isChecked());
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fio->btnNext);
    press(Qt::Key_Space);
    QCOMPARE(run.state.respondent.name, QStringLiteral("Орлова Вера"));
    QCOMPARE(run.state.respondent.age, 19);
    // Comparing with a filled optional makes an unset sex fail as well as a wrong one.
    QCOMPARE(run.state.respondent.sex, std::optional(Sex::Female));

    // Instruction: the text has the focus, Tab reaches "Старт теста".
    QVERIFY(QTest::qWaitForWindowActive(instruction));
    QCOMPARE(QApplication::focusWidget(), instruction->Memo1);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), instruction->btnStart);
    press(Qt::Key_Space);
    QVERIFY(QTest::qWaitForWindowActive(test));

    // Every item: the focus is in the options, Down moves to the next option, Space chooses it, Tab
    // goes on to the Next button and Space presses it; then the focus is back on the first option.
    OptionButton *const options[] = {test->ARadioButton, test->BRadioButton, test->CRadioButton};
    for (int item = 1; item <= ItemCount; ++item) {
        QCOMPARE(test->lblNumber->text(), QString::number(item) + u'.');
        QCOMPARE(QApplication::focusWidget(), test->ARadioButton);
        // The option's number serves twice: as the count of Down presses from the first option and
        // as the index of the button expected to have the focus. Item 1 gives 1, so one Down leads
        // to B; item 5 gives 0, so A is chosen without any Down.
        const int chosen = int(optionFor(item));
        for (int step = 0; step < chosen; ++step)
            press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), options[chosen]);
        press(Qt::Key_Space);
        QVERIFY(options[chosen]->isChecked());
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), test->NextButton);
        // On the last item the same button leads to the results, and its caption has to say so
        // before it is pressed.
        if (item == ItemCount)
            QCOMPARE(test->NextButton->text(), QStringLiteral("Результат теста"));
        press(Qt::Key_Space);
    }

    // The results view: the focus on "Создать диаграмму"; Tab goes round its three buttons and
    // nothing else, so that no key reaches the options and the Next button beneath the grid.
    QVERIFY(test->StringGrid1->isVisible());
    QCOMPARE(QApplication::focusWidget(), test->btnDiagramma);
    // The focus starts on btnDiagramma, so the first Tab must land on SaveButton and btnDiagramma
    // closes the lap. The second lap shows that the round repeats.
    const QList<QWidget *> round{test->SaveButton, test->ExitButton, test->btnDiagramma};
    for (int lap = 0; lap < 2; ++lap) {
        for (QWidget *expected : round) {
            press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
    }
    // Backwards from btnDiagramma the order is reversed; the last step brings the focus back
    // there, which the Space that opens the profile relies on.
    for (QWidget *expected : {test->ExitButton, test->SaveButton, test->btnDiagramma}) {
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    for (OptionButton *option : options)
        QVERIFY(!option->isEnabled());
    QVERIFY(!test->NextButton->isEnabled());

    // The profile, modal: Alt takes the menu bar to "Сохранить", Enter saves; Right twice reaches
    // "О проекте", whose window Escape closes; "Закрыть" closes the saved profile without a question.
    const QString picturePath = dir.filePath(QStringLiteral("профиль.jpg"));
    // The path has to be queued before the menu command asks for it.
    run.dialogs.chooseNext(picturePath);
    bool profileDone = false;
    bool aboutSeen = false;
    // The Space pressed after this block opens the modal profile and does not return until it
    // closes, so the steps inside must be scheduled beforehand and run from the modal event loop.
    // A failed check leaves only the lambda, not the test function; the two flags carry the
    // outcome out.
    QTimer::singleShot(0, profile, [&] {
        QVERIFY(QTest::qWaitForWindowActive(profile));
        auto *menuBar = profile->findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
        altAlone();
        QCOMPARE(menuBar->activeAction()->text(), QStringLiteral("Сохранить"));
        press(Qt::Key_Return);
        QVERIFY(profile->pictureSaved());

        QVERIFY(QTest::qWaitForWindowActive(profile));
        // The menu's order is "Сохранить", "Закрыть", "О проекте", so two steps to the right pass
        // over "Закрыть".
        altAlone();
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QCOMPARE(menuBar->activeAction()->text(), QStringLiteral("О проекте"));
        // The same arrangement one level deeper: the Return below blocks while the About window is
        // open, so its Escape is scheduled first.
        QTimer::singleShot(0, about, [&] {
            QVERIFY(QTest::qWaitForWindowActive(about));
            // The focus is recorded and not asserted, so that Escape is still sent and the window
            // closes even when the focus is wrong.
            aboutSeen = QApplication::focusWidget() == about->btnOK;
            press(Qt::Key_Escape);
        });
        press(Qt::Key_Return);
        QVERIFY(!about->isVisible());

        QVERIFY(QTest::qWaitForWindowActive(profile));
        altAlone();
        press(Qt::Key_Right);
        QCOMPARE(menuBar->activeAction()->text(), QStringLiteral("Закрыть"));
        press(Qt::Key_Return);
        // Set as the last statement, so it is true only when every check above in this lambda has
        // passed and the window has closed.
        profileDone = !profile->isVisible();
    });
    press(Qt::Key_Space);
    QVERIFY(profileDone);
    QVERIFY(aboutSeen);

    // Back in the results: the report by "Сохранить результаты", then "Выход".
    QVERIFY(QTest::qWaitForWindowActive(test));
    QCOMPARE(QApplication::focusWidget(), test->btnDiagramma);
    const QString reportPath = dir.filePath(QStringLiteral("Sorvel.txt"));
    run.dialogs.chooseNext(reportPath);
    // Tab from btnDiagramma wraps round to SaveButton, as the laps above established.
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    QVERIFY(test->reportSaved());
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), test->ExitButton);
    press(Qt::Key_Space);
    QCOMPARE(run.programEnds, 1);
    // Both the picture and the report were saved, so neither closing the profile nor leaving the
    // program may have asked anything.
    QVERIFY(run.dialogs.questions.isEmpty());
    QCOMPARE(run.dialogs.unexpected, 0);

    // The files are those of the same answers given to the core alone.
    ItemBank bank;
    QCOMPARE(FillItemBank(bank), QString());
    FactorTable table;
    // A second run of the core without windows, with its own bank and table, so that nothing
    // computed by the windows enters the expected scores.
    FactorSession session(bank, table);
    session.startRun();
    // The loop stops one item early: advance() must succeed from every item that has a successor,
    // while the last answer is only selected before the table is read.
    for (int item = 1; item < ItemCount; ++item) {
        session.selectOption(optionFor(item));
        QVERIFY(session.advance());
    }
    session.selectOption(optionFor(ItemCount));
    ResultsGrid grid;
    fillResultsHeader(grid);
    showResults(table, run.state.respondent, grid);
    const QString expectedReport = dir.filePath(QStringLiteral("expected.txt"));
    // The respondent comes from the run's own state, which was checked against literal values
    // after the first window; day and grid complete the input.
    QVERIFY(writeFactorReport(expectedReport, buildFactorReport(day, run.state.respondent, grid)).ok);
    QCOMPARE(readAll(reportPath), readAll(expectedReport));

    ProfileStens stens{};
    // The stens are placed by factorIndex, the same index from 0 to 15 that the pixel check below
    // passes to factorX.
    for (PrimaryFactor factor : AllPrimaryFactors)
        stens[std::size_t(factorIndex(factor))] = table[factor].sten;
    ProfilePicture expected;
    drawProfile(expected, run.state.respondent.name, stens);
    const QString expectedPicture = dir.filePath(QStringLiteral("expected.jpg"));
    QVERIFY(saveProfileJpeg(expected, expectedPicture).ok);
    const QByteArray pictureBytes = readAll(picturePath);
    // Equal bytes show that the window saved exactly what drawProfile and saveProfileJpeg produce.
    // The pixel checks that follow are still needed, since a mistake in the drawing itself would
    // appear in both files.
    QCOMPARE(pictureBytes, readAll(expectedPicture));

    // Whatever the screen's scale, the file is the 514 × 463 picture: the red line through the stens,
    // the black axis, white paper.
    const testing::DecodedJpeg decoded = testing::decodeJpeg(pictureBytes);
    QVERIFY2(decoded.ok, qPrintable(decoded.error));
    QCOMPARE(decoded.image.size(), QSize(ProfilePicture::Width, ProfilePicture::Height));
    // The encoding blurs a 2-pixel line, more so where it crosses a label: the red is looked for
    // within 2 pixels of each point.
    const auto redNear = [&](int x, int y) {
        // Searches the 5 × 5 square centred on the point and stops at the first red pixel.
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (reddish(decoded.image.pixelColor(x + dx, y + dy)))
                    return true;
            }
        }
        return false;
    };
    for (int k = 0; k < 16; ++k)
        QVERIFY2(redNear(factorX(k), stenY(stens[std::size_t(k)])), qPrintable(QStringLiteral("factor %1").arg(k)));
    QVERIFY(dark(decoded.image.pixelColor(40, 300)));
    // The profile line may cross the middle axis at this x, depending on the stens, so red is
    // accepted here as well as black.
    QVERIFY(dark(decoded.image.pixelColor(250, middleAxisY)) || reddish(decoded.image.pixelColor(250, middleAxisY)));
    QVERIFY(whitish(decoded.image.pixelColor(300, 440)));
}


// Follows the windows in the order a user meets them, because the walk is made on each window once
// it is shown. For every window the list of unnamed controls must be empty; the texts checked one
// by one then show that the names are also the right ones.
void TestSorvelAccess::everyControlIsNamed()
{
    SorvelRun run;
    QCOMPARE(run.buildError, QString());
    TfrmFIO *fio = run.frmFIO();
    fio->show();
    QVERIFY(QTest::qWaitForWindowActive(fio));
    QStringList seen;
    QCOMPARE(testing::unnamedControls(fio, &seen), QStringList());
    // A walk that visited nothing would report no unnamed controls either, so the number of
    // controls seen is checked too, and a failure prints them.
    QVERIFY2(seen.size() >= 9, qPrintable(seen.join(u'\n')));
    // The fields by the labels beside them, with their hints as descriptions.
    QCOMPARE(accessibleText(fio->edtFIO), QStringLiteral("Напечатайте свою фамилию и имя"));
    QCOMPARE(accessibleText(fio->edtFIO, QAccessible::Description), QStringLiteral("Только русские буквы"));
    QCOMPARE(accessibleText(fio->edtYear), QStringLiteral("Сколько Вам лет?"));
    QCOMPARE(accessibleText(fio->edtYear, QAccessible::Description), QStringLiteral("Возраст от 16 до 70 лет"));
    QCOMPARE(accessibleText(fio->GroupBox1), QStringLiteral("Ваш пол?"));
    QCOMPARE(accessibleText(fio->rbtnMan), QStringLiteral("Мужчина"));
    QCOMPARE(accessibleText(fio), QStringLiteral("Сорвел 187"));

    // The status line is read by its message, which follows every change.
    QCOMPARE(accessibleText(fio->StatusBar1), QString());
    // A digit in the name field, the focus entering the age field and a letter in the age field
    // each bring a different message, so the name is shown to follow the status line and not to be
    // set once.
    QTest::keyClick(fio->edtFIO, Qt::Key_1);
    QCOMPARE(accessibleText(fio->StatusBar1), QStringLiteral("Только русские буквы"));
    fio->edtYear->setFocus();
    QCOMPARE(accessibleText(fio->StatusBar1), QStringLiteral("Возраст от 16 до 70 лет"));
    QTest::keyClick(fio->edtYear, Qt::Key_A);
    QCOMPARE(accessibleText(fio->StatusBar1), QStringLiteral("Только цифры"));

    // The window is already shown here and false is passed; the tests that start directly with the
    // respondent's data pass true.
    run.enterRespondent(false);
    TfrmInstruction *instruction = run.frmInstruction();
    QVERIFY(QTest::qWaitForWindowExposed(instruction));
    QCOMPARE(testing::unnamedControls(instruction), QStringList());
    QCOMPARE(accessibleText(instruction->Memo1), QStringLiteral("Инструкция"));
    QCOMPARE(accessibleText(instruction->Memo1, QAccessible::Value), instruction->Memo1->toPlainText());
    QCOMPARE(accessibleText(instruction->btnStart, QAccessible::Description),
             QStringLiteral("Для начала теста нажмите кнопку \"Старт теста\""));

    QTest::mouseClick(instruction->btnStart, Qt::LeftButton);
    TfrmTest *test = run.frmTest();
    QVERIFY(QTest::qWaitForWindowExposed(test));
    QCOMPARE(testing::unnamedControls(test), QStringList());
    QCOMPARE(accessibleText(test->NextButton), QStringLiteral("Следующий вопрос"));

    run.answerToResults();
    // The same window is walked again, since the results view brings the grid and three buttons
    // that were not in use during the questions.
    QCOMPARE(testing::unnamedControls(test), QStringList());
    QCOMPARE(accessibleText(test->btnDiagramma), QStringLiteral("Создать диаграмму"));
    QCOMPARE(accessibleText(test->SaveButton), QStringLiteral("Сохранить результаты"));
    QCOMPARE(accessibleText(test->ExitButton), QStringLiteral("Выход"));

    // The profile: the picture by its title, and what it draws as its description; the menu's
    // three commands by their texts.
    auto *profile = run.window<TfrmDiagramma>("frmDiagramma");
    profile->show();
    QVERIFY(QTest::qWaitForWindowExposed(profile));
    QCOMPARE(testing::unnamedControls(profile), QStringList());
    QWidget *picture = profile->findChild<QWidget *>(QStringLiteral("Image1"));
    QCOMPARE(accessibleText(picture), QStringLiteral("ПРОФИЛЬ ЛИЧНОСТИ: Орлова Вера"));
    QStringList stens;
    // Builds the expected description in the order of AllPrimaryFactors: label, space and sten for
    // each factor, with a comma and a space between factors. A change of order or separator in the
    // window must be matched here.
    for (PrimaryFactor factor : AllPrimaryFactors)
        stens << factorLabel(factor) + u' ' + QString::number(run.state.table[factor].sten);
    QCOMPARE(accessibleText(picture, QAccessible::Description), stens.join(QStringLiteral(", ")));
    QStringList commands;
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(profile->findChild<QMenuBar *>());
    // The commands are read through the menu bar's accessible children and not from its actions,
    // so this checks what a reader is actually given.
    for (int i = 0; i < bar->childCount(); ++i)
        commands << bar->child(i)->text(QAccessible::Name);
    QCOMPARE(commands, (QStringList{"Сохранить", "Закрыть", "О проекте"}));
    // The picture has not been saved in this test, so the answer to the closing question is queued
    // before close().
    run.dialogs.answerNext(true);
    profile->close();

    auto *about = run.window<shell::TfrmAbout>("frmAbout");
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(testing::unnamedControls(about), QStringList());
    about->close();
}

// Goes through the first three items by mouse and compares every text with the item bank, so a
// label or description left over from the previous item fails.
void TestSorvelAccess::questionAndNumberAreRead()
{
    SorvelRun run;
    run.enterRespondent(true);
    TfrmTest *test = run.frmTest();
    // The focus comes to the first option of every item; the options describe the question they answer.
    for (int item = 1; item <= 3; ++item) {
        const TVopros &shown = run.state.bank.item(item);
        QCOMPARE(accessibleText(test->lblNumber), QString::number(item) + u'.');
        QCOMPARE(accessibleText(test->lblQuestion), shown.question);
        QCOMPARE(accessibleText(test->BRadioButton), shown.textB);
        for (OptionButton *option : {test->ARadioButton, test->BRadioButton, test->CRadioButton})
            QCOMPARE(accessibleText(option, QAccessible::Description), QString::number(item) + QStringLiteral(". ") + shown.question);
        QTest::mouseClick(test->CRadioButton, Qt::LeftButton);
        QTest::mouseClick(test->NextButton, Qt::LeftButton);
        // Clicking Next must not leave the focus on that button. The window's own focusWidget() is
        // asked here, which, unlike the application's, does not need the window to be active.
        QCOMPARE(test->focusWidget(), test->ARadioButton);
    }
    run.dialogs.answerNext(true);
    test->close();
}

// Reads the results grid only through its accessible table interface and compares each cell with
// the window's ResultsGrid, the data behind the display.
void TestSorvelAccess::resultsAreReadByRowAndColumn()
{
    SorvelRun run;
    run.enterRespondent(true);
    run.answerToResults();
    QTableWidget *grid = run.frmTest()->StringGrid1;
    QVERIFY(!grid->isEnabled());
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(grid);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Результат теста"));
    QVERIFY(face->state().disabled);
    QAccessibleTableInterface *table = face->tableInterface();
    QVERIFY(table);
    // Row 0 comes before the factors: A is in row 1, Q4 in row 16 and F4 in row 20, which makes 21
    // rows.
    QCOMPARE(table->rowCount(), 21);
    QCOMPARE(table->columnCount(), 4);
    // Disabled, the grid still gives every cell to the reader, named by its column.
    const QStringList columns{"Фактор", "Баллы", "Стены", "Уровень"};
    for (int column = 0; column < 4; ++column)
        QCOMPARE(table->columnDescription(column), columns[column]);
    for (int row = 0; row < 21; ++row) {
        for (int column = 0; column < 4; ++column) {
            QAccessibleInterface *cell = table->cellAt(row, column);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), run.frmTest()->resultsGrid().cell(row, column));
            QVERIFY(!cell->state().invisible);
            QAccessibleTableCellInterface *place = cell->tableCellInterface();
            // The cell must also report its own position and exactly one column header, as a
            // reader moving from cell to cell announces them from the cell itself.
            QCOMPARE(place->rowIndex(), row);
            QCOMPARE(place->columnIndex(), column);
            QCOMPARE(place->columnHeaderCells().size(), 1);
            QCOMPARE(place->columnHeaderCells().first()->text(QAccessible::Name), columns[column]);
        }
    }
    QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("A"));
    QCOMPARE(table->cellAt(20, 0)->text(QAccessible::Name), QStringLiteral("F4"));
    // Column 2 is "Стены", so this ties a displayed cell to the score table and not just to the
    // grid's copy of it.
    QCOMPARE(table->cellAt(16, 2)->text(QAccessible::Name), QString::number(run.state.table[PrimaryFactor::Q4].sten));
    run.dialogs.answerNext(true);
    run.frmTest()->close();
}

// Checks the layout with the fonts and scale in force. Texts on display are checked window by
// window, while questions and options are measured straight from the item bank, which covers every
// item without answering them in turn.
void TestSorvelAccess::nothingIsClipped()
{
    SorvelRun run;
    TfrmFIO *fio = run.frmFIO();
    fio->show();
    QVERIFY(QTest::qWaitForWindowExposed(fio));
    // The status line starts out empty, so the messages it can show later are passed in to be
    // measured as well.
    const QStringList messages{"Только русские буквы", "Только цифры", "Возраст от 16 до 70 лет"};
    QCOMPARE(testing::clippedTexts(fio, messages), QStringList());

    run.enterRespondent(false);
    QVERIFY(QTest::qWaitForWindowExposed(run.frmInstruction()));
    QCOMPARE(testing::clippedTexts(run.frmInstruction()), QStringList());

    QTest::mouseClick(run.frmInstruction()->btnStart, Qt::LeftButton);
    TfrmTest *test = run.frmTest();
    QVERIFY(QTest::qWaitForWindowExposed(test));
    QCOMPARE(testing::clippedTexts(test), QStringList());
    // Every question within its label, its number clear of the question, every option within its button.
    const QFontMetricsF questionMetrics(test->lblQuestion->font());
    const QFontMetricsF numberMetrics(test->lblNumber->font());
    for (int item = 1; item <= ItemCount; ++item) {
        const TVopros &shown = run.state.bank.item(item);
        // The question is wrapped to the label's real width in a rectangle 1000 high, so the
        // result is the height the text needs, which may exceed the label's.
        const qreal question = questionMetrics
                                   .boundingRect(QRectF(0, 0, test->lblQuestion->width(), 1000), Qt::TextWordWrap,
                                                 shown.question)
                                   .height();
        QVERIFY2(question <= test->lblQuestion->height(),
                 qPrintable(QStringLiteral("question %1 needs %2 pixels").arg(item).arg(question)));
        // The right end of the number is its label's left edge plus the width of the text with its
        // full stop. With the label at 10 and a text 25 wide it ends at 35, and the question must
        // start at 35 or later.
        const qreal numberEnd = test->lblNumber->x() + numberMetrics.horizontalAdvance(QString::number(item) + u'.');
        QVERIFY2(numberEnd <= test->lblQuestion->x(), qPrintable(QStringLiteral("number %1 ends at %2").arg(item).arg(numberEnd)));
        const QString texts[] = {shown.textA, shown.textB, shown.textC};
        for (const QString &text : texts) {
            // The first option button is the measure for all three texts of an item: its width,
            // font and height are used for B and C too.
            const qreal height = optionTextHeight(test->ARadioButton, text);
            QVERIFY2(height <= test->ARadioButton->height(),
                     qPrintable(QStringLiteral("item %1 option \"%2\" needs %3 pixels").arg(item).arg(text).arg(height)));
        }
    }

    run.answerToResults();
    QCOMPARE(testing::clippedTexts(test), QStringList());
    auto *profile = run.window<TfrmDiagramma>("frmDiagramma");
    profile->show();
    QVERIFY(QTest::qWaitForWindowExposed(profile));
    QCOMPARE(testing::clippedTexts(profile), QStringList());
    // The picture keeps its own size and is shown whole.
    QCOMPARE(profile->findChild<QWidget *>(QStringLiteral("Image1"))->size(), QSize(514, 463));
    // Neither the picture nor the report has been saved here, so each of the two windows gets its
    // own queued answer just before it closes.
    run.dialogs.answerNext(true);
    profile->close();
    run.dialogs.answerNext(true);
    test->close();
}

// Supplies main() with a QApplication and runs the slots. The .moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSorvelAccess)
#include "TestSorvelAccess.moc"
