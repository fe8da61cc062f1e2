// One answer in Sorvel187's test window, from the clicks on an option and on "Следующий вопрос"
// to the next item painted: both click handlers run (the choice, the points, the next item's
// texts) and the window is repainted at once, as the event loop would paint it after the click.
// Run on a real display (xcb), so that the paint includes putting the window's picture on the
// screen. Goal: under 2 ms.
#include "BenchAnswerClick.h"
#include "SorvelProgram.h"

using namespace bench;

class BenchSorvelClick : public QObject
{
    Q_OBJECT

private slots:
    void sorvelAnswer()
    {
        NoDialogs dialogs;
        questionnaire_b::SorvelState state;
        state.respondent = {QStringLiteral("Иванова Анна"), 30, questionnaire_b::Sex::Female};
        shell::ProgramWindows windows;
        const QString error =
            questionnaire_b::buildSorvelWindows(windows, dialogs, state, [] { qFatal("the program ended"); });
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QWidget *frmTest = window(windows, "frmTest");
        auto *option = control<QRadioButton>(frmTest, "BRadioButton");
        auto *next = control<QPushButton>(frmTest, "NextButton");
        frmTest->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmTest));

        QBENCHMARK {
            // Item 187 would turn the Next button into the result step; start over before it.
            if (state.session->currentItem() == questionnaire_b::ItemCount - 1)
                state.session->startRun();
            QTest::mouseClick(option, Qt::LeftButton);
            QTest::mouseClick(next, Qt::LeftButton);
            frmTest->repaint();
        }
        QCOMPARE(next->text(), QStringLiteral("Следующий вопрос"));
    }
};

QTEST_MAIN(BenchSorvelClick)
#include "BenchSorvelClick.moc"
