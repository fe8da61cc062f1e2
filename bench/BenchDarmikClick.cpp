// One answer in DarmikEPI's test window, from the click on "Да" to the next statement painted: the
// click handler runs (scoring, the next statement) and the window is repainted at once, as the
// event loop would paint it after the click. Run on a real display (xcb), so that the paint
// includes putting the window's picture on the screen. Goal: under 2 ms.
#include "BenchAnswerClick.h"
#include "DarmikProgram.h"
#include "EpiSession.h"
#include "RespondentInfo.h"

using namespace bench;

class BenchDarmikClick : public QObject
{
    Q_OBJECT

private slots:
    void darmikAnswer()
    {
        NoDialogs dialogs;
        inventory_a::EpiSession session;
        inventory_a::RespondentInfo respondent{QStringLiteral("Иванова Анна")};
        shell::ProgramWindows windows;
        const QString error = inventory_a::buildDarmikWindows(
            windows, dialogs, {session, respondent, &QDate::currentDate, [] { qFatal("the program ended"); }});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QWidget *frmTest = window(windows, "frmTest");
        auto *yes = control<QPushButton>(frmTest, "BitBtn_3");
        frmTest->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmTest));

        QBENCHMARK {
            // The last answer would end the test; start over before it, outside the handler.
            if (session.currentItem() == inventory_a::EpiSession::ItemCount)
                session = inventory_a::EpiSession();
            QTest::mouseClick(yes, Qt::LeftButton);
            frmTest->repaint();
        }
        QVERIFY(frmTest->isVisible());
    }
};

QTEST_MAIN(BenchDarmikClick)
#include "BenchDarmikClick.moc"
