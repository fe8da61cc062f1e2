/*
 * Drives the program's windows with typed keys, clicks and close requests, then checks which
 * window is visible and what it shows. Every test builds its own DarmikRun, which holds the
 * windows, the respondent, the session and the scripted dialogs, so no state carries over from one
 * test to the next. An answer or a file path is queued before the action that opens the dialog;
 * the recorded questions and errors and the programEnds count are read after it. Expected
 * statements come from the item bank and expected results from keyedResult().
 */
#include "DarmikRun.h"

#include "EpiItemBank.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

using namespace inventory_a_testing;

namespace {

// Loads the bank afresh on each call, so the expected text does not depend on what the windows
// hold. Items count from 1: statement(1) belongs to the title "1/57".
QString statement(int item)
{
    QString error;
    return inventory_a::EpiItemBank::load(error).value().statement(item);
}

// A file that cannot be opened gives a marker text, so it cannot be mistaken for a file that was
// saved empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// The road of one respondent through the windows, and every way out of it.
class TestDarmikFlow : public QObject
{
    Q_OBJECT

private slots:
    void windowsAreCreatedHiddenInOrder()
    {
        DarmikRun run;
        QVERIFY2(run.buildError.isEmpty(), qPrintable(run.buildError));
        QStringList names;
        for (const QWidget *window : run.windows.inOrder()) {
            names << window->objectName();
            QVERIFY(!window->isVisible());
        }
        QCOMPARE(names, (QStringList{"frmFIO", "frmDiagramma", "frmTest", "frmAbout"}));
        QCOMPARE(run.windows.mainWindow(), run.frmFIO());
    }

    // From the first typed letter to the saved file, checking every step on the way.
    void wholeRunEndsInTheSavedFile()
    {
        DarmikRun run;
        QVERIFY(run.start());
        auto *btnNext = DarmikRun::control<QPushButton>(run.frmFIO(), "btnNext");
        QVERIFY(!btnNext->isEnabled());
        // The name field has the keyboard focus from the start, so the respondent can type without
        // clicking first.
        QCOMPARE(QApplication::focusWidget(), DarmikRun::control<QWidget>(run.frmFIO(), "edtFIO"));

        const QString name = QStringLiteral("Петрова Анна Сергеевна");
        run.typeName(name);
        QVERIFY(btnNext->isEnabled());
        run.clickStart();
        QCOMPARE(run.respondent.name, name);
        QVERIFY(!run.frmFIO()->isVisible());
        QVERIFY(run.frmTest()->isVisible());
        // Being visible only means that the window was shown; the window system exposes it later,
        // so the test waits before it asks where the focus is.
        QVERIFY(QTest::qWaitForWindowExposed(run.frmTest()));
        QCOMPARE(QApplication::focusWidget(), DarmikRun::control<QWidget>(run.frmTest(), "BitBtn_3"));

        auto *frame = DarmikRun::control<QGroupBox>(run.frmTest(), "grboxVopros");
        auto *label = DarmikRun::control<QLabel>(run.frmTest(), "lblVopros");
        QCOMPARE(frame->title(), QStringLiteral("1/57"));
        QCOMPARE(label->text(), statement(1));
        // Stops at item 56 because the 57th answer does not advance the title but switches
        // windows. After item 1 the title reads "2/57", after item 56 it reads "57/57".
        for (int item = 1; item <= 56; ++item) {
            // The answer string counts from 0 and the items from 1, so item 1 takes the character
            // at 0 and item 56 the one at 55.
            run.answer(KeyedAnswer.mid(item - 1, 1));
            QCOMPARE(frame->title(), QStringLiteral("%1/57").arg(item + 1));
            QCOMPARE(label->text(), statement(item + 1));
            QVERIFY(!run.frmDiagramma()->isVisible());
        }
        run.answer(KeyedAnswer.right(1));
        QVERIFY(!run.frmTest()->isVisible());
        QVERIFY(run.frmDiagramma()->isVisible());
        QCOMPARE(frame->title(), QStringLiteral("57/57")); // no 58th statement is ever shown
        QCOMPARE(label->text(), statement(57));

        const QStringList expected = DarmikRun::keyedResult(name);
        auto *memo = DarmikRun::control<QPlainTextEdit>(run.frmDiagramma(), "Memo1");
        // The memo parts its lines with a bare line feed and has none after the last one, so the
        // lines are joined here; the file check below goes through fileBytes() instead.
        QCOMPARE(memo->toPlainText(), expected.join(u'\n'));

        QTemporaryDir dir;
        const QString path = dir.filePath(name + QStringLiteral(".txt"));
        // The path has to be waiting before the action is triggered, because the dialog is
        // answered while trigger() runs.
        run.dialogs.chooseNext(path);
        run.trigger("acFileSave");
        QCOMPARE(run.dialogs.errors, QStringList());
        QCOMPARE(readAll(path), DarmikRun::fileBytes(expected));
        QVERIFY(run.frmDiagramma()->isSaved());

        // Saved: "Выход" ends the program without a question.
        run.trigger("acExit");
        QCOMPARE(run.programEnds, 1);
        QVERIFY(run.dialogs.questions.isEmpty());
        QCOMPARE(run.dialogs.unexpected, 0);
    }

    void enterStartsTheTestOnlyWithAName()
    {
        DarmikRun run;
        QVERIFY(run.start());
        auto *edit = DarmikRun::control<QLineEdit>(run.frmFIO(), "edtFIO");
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(run.frmFIO()->isVisible());
        QVERIFY(!run.frmTest()->isVisible());

        // Spaces alone are no name: Enter does nothing, as in an empty field.
        run.typeName(QStringLiteral("  "));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(run.frmFIO()->isVisible());
        QVERIFY(!run.frmTest()->isVisible());

        // The spaces before the name stay as typed.
        run.typeName(QStringLiteral("Ян"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!run.frmFIO()->isVisible());
        QVERIFY(run.frmTest()->isVisible());
        // typeName() adds to what the field already holds: two spaces, then "Ян", give a name of
        // four characters.
        QCOMPARE(run.respondent.name, QStringLiteral("  Ян"));
    }

    void startButtonFollowsTheName()
    {
        DarmikRun run;
        QVERIFY(run.start());
        auto *btnNext = DarmikRun::control<QPushButton>(run.frmFIO(), "btnNext");
        auto *edit = DarmikRun::control<QLineEdit>(run.frmFIO(), "edtFIO");
        auto *status = DarmikRun::control<QStatusBar>(run.frmFIO(), "StatusBar1");

        // A letter makes a name, spaces alone do not.
        run.typeName(QStringLiteral(" "));
        QVERIFY(!btnNext->isEnabled());
        run.typeName(QStringLiteral("я"));
        QVERIFY(btnNext->isEnabled());
        // Takes away the letter and leaves the space typed before it, so the button must go off
        // although the field is not empty.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral(" "));
        QVERIFY(!btnNext->isEnabled());
        // The accepted keys have left the status line empty, so the warning checked at the end can
        // only come from the refused digit.
        QCOMPARE(status->currentMessage(), QString());
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!btnNext->isEnabled());

        // A refused key leaves the button and the text as they were and warns in the status line.
        run.typeName(QStringLiteral("7"));
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!btnNext->isEnabled());
        QCOMPARE(status->currentMessage(), QStringLiteral("Только русские буквы"));
    }

    void exitButtonAndCloseBoxEndAtOnce_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Выход из теста") << false;
        QTest::newRow("close box") << true;
    }
    void exitButtonAndCloseBoxEndAtOnce()
    {
        QFETCH(bool, closeBox);
        DarmikRun run;
        QVERIFY(run.start());
        // With a name typed there is input to lose, and still neither way out may ask a question.
        run.typeName(QStringLiteral("Ян"));
        if (closeBox)
            run.frmFIO()->close();
        else
            QTest::mouseClick(DarmikRun::control<QPushButton>(run.frmFIO(), "btnExit"), Qt::LeftButton);
        QCOMPARE(run.programEnds, 1);
        QVERIFY(run.dialogs.questions.isEmpty());
        QVERIFY(!run.frmTest()->isVisible());
    }

    // "Закрыть тест?": No goes on at the same item, and that item is then scored; Yes ends the run.
    void closingTheTestAsks()
    {
        DarmikRun run;
        QVERIFY(run.start());
        run.typeName(QStringLiteral("Ян"));
        run.clickStart();
        run.answer(KeyedAnswer.left(4)); // items 1..4: extraversion 2, neuroticism 2
        // Four answers are in, so the fifth item is the one on screen when the close is refused.
        QCOMPARE(run.session.currentItem(), 5);

        run.dialogs.answerNext(false);
        run.frmTest()->close();
        QCOMPARE(run.dialogs.questions.size(), 1);
        const auto question = run.dialogs.questions.first();
        QCOMPARE(question.caption, QStringLiteral("Внимание!"));
        QCOMPARE(question.text, QStringLiteral("Закрыть тест?"));
        QCOMPARE(question.icon, shell::DialogIcon::Warning);
        QVERIFY(run.frmTest()->isVisible());
        QCOMPARE(run.programEnds, 0);
        QCOMPARE(DarmikRun::control<QGroupBox>(run.frmTest(), "grboxVopros")->title(), QStringLiteral("5/57"));
        QCOMPARE(DarmikRun::control<QLabel>(run.frmTest(), "lblVopros")->text(), statement(5));
        QCOMPARE(run.session.currentItem(), 5);
        // A refused close must not touch the scores: both still stand at the 2 reached after item
        // 4.
        QCOMPARE(run.session.extraversion(), 2);
        QCOMPARE(run.session.neuroticism(), 2);

        run.answer(QStringLiteral("N")); // item 5 is keyed "Нет" for extraversion
        QCOMPARE(run.session.currentItem(), 6);
        // The score goes from 2 to 3 on this one answer, which shows that the refused close
        // neither skipped item 5 nor scored it.
        QCOMPARE(run.session.extraversion(), 3);

        run.dialogs.answerNext(true);
        run.frmTest()->close();
        // The list keeps the earlier question, so the second close makes it two.
        QCOMPARE(run.dialogs.questions.size(), 2);
        QCOMPARE(run.programEnds, 1);
        // Leaving in the middle of the test ends the program without passing through the results
        // window.
        QVERIFY(!run.frmDiagramma()->isVisible());
        QCOMPARE(run.dialogs.unexpected, 0);
    }

    // Unsaved results: No keeps the window and its text, Yes ends the program.
    void closingUnsavedResultsAsks_data()
    {
        QTest::addColumn<bool>("viaExitAction");
        QTest::newRow("Выход") << true;
        QTest::newRow("close box") << false;
    }
    void closingUnsavedResultsAsks()
    {
        QFETCH(bool, viaExitAction);
        DarmikRun run;
        QVERIFY(run.runToResults(QStringLiteral("Ян")));
        auto *memo = DarmikRun::control<QPlainTextEdit>(run.frmDiagramma(), "Memo1");
        // Taken before the first close request, so the check after "No" compares with what the
        // respondent saw.
        const QString text = memo->toPlainText();
        // Both requests of a row go the same way, through the menu action or the close box, so
        // each way is tried with "No" and then with "Yes".
        const auto requestClose = [&] {
            if (viaExitAction)
                run.trigger("acExit");
            else
                run.frmDiagramma()->close();
        };

        run.dialogs.answerNext(false);
        requestClose();
        QCOMPARE(run.dialogs.questions.size(), 1);
        const auto question = run.dialogs.questions.first();
        QCOMPARE(question.caption, QStringLiteral("Внимание!"));
        QCOMPARE(question.text, QStringLiteral("Результаты теста не сохранены. Закрыть окно?"));
        QCOMPARE(question.icon, shell::DialogIcon::Warning);
        QVERIFY(run.frmDiagramma()->isVisible());
        QCOMPARE(memo->toPlainText(), text);
        // Answering "No" must not count as a save; otherwise the second request would end the
        // program without asking.
        QVERIFY(!run.frmDiagramma()->isSaved());
        QCOMPARE(run.programEnds, 0);

        run.dialogs.answerNext(true);
        requestClose();
        QCOMPARE(run.dialogs.questions.size(), 2);
        QCOMPARE(run.programEnds, 1);
        QCOMPARE(run.dialogs.unexpected, 0);
    }

    // Shown again after a minimised spell, the results keep their five lines.
    void resultsAreBuiltOnce()
    {
        DarmikRun run;
        QVERIFY(run.runToResults(QStringLiteral("Ян")));
        // Hiding and showing gives the window a second show event. Were the lines added at each
        // showing, the memo would now hold ten of them.
        run.frmDiagramma()->hide();
        run.frmDiagramma()->show();
        auto *memo = DarmikRun::control<QPlainTextEdit>(run.frmDiagramma(), "Memo1");
        QCOMPARE(memo->toPlainText(), DarmikRun::keyedResult(QStringLiteral("Ян")).join(u'\n'));
    }

    // The About window is modal: while it is open the respondent window takes no input.
    void aboutWindowIsModal()
    {
        DarmikRun run;
        QVERIFY(run.start());
        QWindow *window = run.frmFIO()->windowHandle();
        auto *btnExit = DarmikRun::control<QPushButton>(run.frmFIO(), "btnExit");
        // The clicks below go to the window and not to the button, so the button's centre is
        // turned into window coordinates.
        const QPoint exitPoint = btnExit->mapTo(run.frmFIO(), btnExit->rect().center());

        bool sawModal = false;
        // Has to be set before the click that opens the About window: that click does not return
        // while the window is open, and the timer fires inside the window's own event loop. The
        // captured locals are still alive then, because this function is waiting in the click.
        QTimer::singleShot(0, [&] {
            sawModal = QApplication::activeModalWidget() == run.frmAbout();
            // Through the window system, as a person's click arrives: a blocked window drops it.
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, exitPoint);
            run.frmAbout()->close();
        });
        // Closes the window even when the first timer went wrong, so the test never hangs.
        QTimer::singleShot(5000, run.frmAbout(), &QWidget::close);
        // Returns once the About window has been closed by one of the two timers, so sawModal has
        // its final value on the next line.
        QTest::mouseClick(DarmikRun::control<QWidget>(run.frmFIO(), "spdbtnAbout"), Qt::LeftButton);
        QVERIFY(sawModal);
        QVERIFY(!run.frmAbout()->isVisible());
        QVERIFY(run.frmFIO()->isVisible());
        // The Exit click sent while the About window was open was dropped, not kept for later.
        QCOMPARE(run.programEnds, 0);

        // The same click with the About window closed reaches the button.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, exitPoint);
        // Proves that exitPoint does hit the button. Without this check the zero above could also
        // come from a click that missed.
        QCOMPARE(run.programEnds, 1);
    }
};

// Creates the QApplication that widgets need. The moc file is included after the class because a
// Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestDarmikFlow)
#include "TestDarmikFlow.moc"
