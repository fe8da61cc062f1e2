#include "DarmikRun.h"
#include "AccessibleWalk.h"
#include "Keyboard.h"
#include "TextFit.h"

#include "EpiItemBank.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

using namespace inventory_a_testing;
using testing::accessibleText;
using testing::altAlone;
using testing::press;
using testing::typeKeys;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// DarmikEPI by keyboard alone, as a screen reader reads it, and at the display's scale (the test
// runs again at scale factors 1.5 and 2).
class TestDarmikAccess : public QObject
{
    Q_OBJECT

private slots:
    void keyboardToTheSavedFile();
    void everyControlIsNamed();
    void statementAndNumberAreRead();
    void nothingIsClipped();
};

void TestDarmikAccess::keyboardToTheSavedFile()
{
    DarmikRun run;
    QCOMPARE(run.buildError, QString());
    QTemporaryDir dir;
    QVERIFY(run.start());
    QVERIFY(QTest::qWaitForWindowActive(run.frmFIO()));

    // The name field has the focus; the Latin keys give the Russian letters of the same keys.
    QCOMPARE(QApplication::focusWidget(), DarmikRun::control<QWidget>(run.frmFIO(), "edtFIO"));
    typeKeys("Bdfyjd Bdfy");
    press(Qt::Key_Return);
    QCOMPARE(run.respondent.name, QStringLiteral("Иванов Иван"));
    QVERIFY(QTest::qWaitForWindowActive(run.frmTest()));

    // "Да" has the focus first; the focus stays on the answer button that was used, and Tab moves
    // between the two.
    auto *yes = DarmikRun::control<QPushButton>(run.frmTest(), "BitBtn_3");
    auto *no = DarmikRun::control<QPushButton>(run.frmTest(), "BitBtn_2");
    QCOMPARE(QApplication::focusWidget(), yes);
    for (qsizetype k = 0; k < KeyedAnswer.size(); ++k) {
        QPushButton *answer = KeyedAnswer[k] == u'Y' ? yes : no;
        if (QApplication::focusWidget() != answer)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), answer);
        press(Qt::Key_Space);
        if (k + 1 < KeyedAnswer.size()) {
            QCOMPARE(run.session.currentItem(), int(k) + 2);
            QCOMPARE(QApplication::focusWidget(), answer);
        }
    }
    QVERIFY(!run.frmTest()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(run.frmDiagramma()));

    // Alt alone takes the menu bar to "Файл"; Down opens it on "Сохранить как текст...".
    const QString path = dir.filePath(QStringLiteral("Иванов Иван.txt"));
    run.dialogs.chooseNext(path);
    auto *menuBar = DarmikRun::control<QMenuBar>(run.frmDiagramma(), "ActionMainMenuBar1");
    altAlone();
    QVERIFY(menuBar->activeAction());
    QCOMPARE(menuBar->activeAction()->text(), QStringLiteral("Файл"));
    press(Qt::Key_Down);
    QVERIFY(QApplication::activePopupWidget());
    press(Qt::Key_Return);
    QCOMPARE(run.dialogs.saveRequests.size(), 1);
    QCOMPARE(readAll(path), DarmikRun::fileBytes(DarmikRun::keyedResult(QStringLiteral("Иванов Иван"))));
    QVERIFY(run.frmDiagramma()->isSaved());

    // "Выход" lies to the right of "Файл"; saved, it ends the program without a question.
    QVERIFY(QTest::qWaitForWindowActive(run.frmDiagramma()));
    altAlone();
    press(Qt::Key_Right);
    QCOMPARE(menuBar->activeAction()->text(), QStringLiteral("Выход"));
    press(Qt::Key_Return);
    QCOMPARE(run.programEnds, 1);
    QVERIFY(run.dialogs.questions.isEmpty());
    QCOMPARE(run.dialogs.unexpected, 0);
}


void TestDarmikAccess::everyControlIsNamed()
{
    DarmikRun run;
    QVERIFY(run.start());
    QStringList seen;
    QCOMPARE(testing::unnamedControls(run.frmFIO(), &seen), QStringList());
    QVERIFY2(seen.size() >= 10, qPrintable(seen.join(u'\n')));
    auto *field = DarmikRun::control<QLineEdit>(run.frmFIO(), "edtFIO");
    QCOMPARE(accessibleText(field), QStringLiteral("Фамилия Имя Отчество"));
    QCOMPARE(accessibleText(DarmikRun::control<QWidget>(run.frmFIO(), "Memo1")), QStringLiteral("Инструкция"));
    QCOMPARE(accessibleText(DarmikRun::control<QWidget>(run.frmFIO(), "spdbtnAbout")), QStringLiteral("О проекте"));
    QCOMPARE(accessibleText(run.frmFIO()), QStringLiteral("методика Дармика-EPI"));

    // The About button never takes the focus; a screen reader presses it through its action.
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(DarmikRun::control<QWidget>(run.frmFIO(), "spdbtnAbout"))->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    bool aboutShown = false;
    // The press comes a moment later, as an animated click; the About window then runs modally.
    QTimer::singleShot(500, run.frmAbout(), [&] {
        aboutShown = run.frmAbout()->isVisible();
        run.frmAbout()->close();
    });
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(aboutShown);
    // Closed, it gives the keyboard back to the name field.
    QTRY_VERIFY(run.frmFIO()->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), field);

    // The status line is read by its message, which follows every change.
    auto *status = DarmikRun::control<QStatusBar>(run.frmFIO(), "StatusBar1");
    QCOMPARE(accessibleText(status), QString());
    QTest::keyClick(field, Qt::Key_1);
    QCOMPARE(accessibleText(status), QStringLiteral("Только русские буквы"));
    run.typeName(QStringLiteral("Ив"));
    QCOMPARE(accessibleText(status), QString());

    run.clickStart();
    QVERIFY(QTest::qWaitForWindowExposed(run.frmTest()));
    QCOMPARE(testing::unnamedControls(run.frmTest()), QStringList());
    QCOMPARE(accessibleText(DarmikRun::control<QWidget>(run.frmTest(), "BitBtn_3")), QStringLiteral("Да"));
    QCOMPARE(accessibleText(DarmikRun::control<QWidget>(run.frmTest(), "BitBtn_2")), QStringLiteral("Нет"));

    run.answer(KeyedAnswer);
    QVERIFY(QTest::qWaitForWindowExposed(run.frmDiagramma()));
    QCOMPARE(testing::unnamedControls(run.frmDiagramma()), QStringList());
    auto *memo = DarmikRun::control<QPlainTextEdit>(run.frmDiagramma(), "Memo1");
    QCOMPARE(accessibleText(memo), QStringLiteral("Результаты теста Дармик-EPI"));
    QCOMPARE(accessibleText(memo, QAccessible::Value), memo->toPlainText());
    // The entry inside "Файл" is named as well, though its menu is closed.
    auto *fileMenu = DarmikRun::control<QMenu>(run.frmDiagramma(), "mnuFile");
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(fileMenu);
    QCOMPARE(menu->childCount(), 1);
    QCOMPARE(menu->child(0)->text(QAccessible::Name), QStringLiteral("Сохранить как текст..."));

    shell::TfrmAbout *about = run.frmAbout();
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(testing::unnamedControls(about), QStringList());
    QCOMPARE(accessibleText(about->Memo1), QStringLiteral("О проекте"));
    QCOMPARE(accessibleText(about->btnOK), QStringLiteral("OK"));
    about->close();

    run.dialogs.answerNext(true);
    run.frmDiagramma()->close();
}

void TestDarmikAccess::statementAndNumberAreRead()
{
    DarmikRun run;
    QVERIFY(run.start());
    run.typeName(QStringLiteral("Ив"));
    run.clickStart();
    QString error;
    const QStringList statements = inventory_a::EpiItemBank::load(error).value().lines();
    auto *frame = DarmikRun::control<QGroupBox>(run.frmTest(), "grboxVopros");
    auto *statement = DarmikRun::control<QLabel>(run.frmTest(), "lblVopros");
    // The focus stays on the answer button, so the button describes the statement it answers.
    for (int item = 1; item <= 3; ++item) {
        const QString number = QString::number(item) + QStringLiteral("/57");
        QCOMPARE(accessibleText(frame), number);
        QCOMPARE(accessibleText(statement), statements[item - 1]);
        for (const char *button : {"BitBtn_3", "BitBtn_2"}) {
            QCOMPARE(accessibleText(DarmikRun::control<QWidget>(run.frmTest(), button), QAccessible::Description),
                     number + u' ' + statements[item - 1]);
        }
        run.answer(QStringLiteral("N"));
    }
    run.dialogs.answerNext(true);
    run.frmTest()->close();
}

void TestDarmikAccess::nothingIsClipped()
{
    DarmikRun run;
    QVERIFY(run.start());
    QCOMPARE(testing::clippedTexts(run.frmFIO(), {QStringLiteral("Только русские буквы")}), QStringList());
    // The instruction shows whole, without scrolling.
    QCOMPARE(DarmikRun::control<QPlainTextEdit>(run.frmFIO(), "Memo1")->verticalScrollBar()->maximum(), 0);

    run.typeName(QStringLiteral("Ив"));
    run.clickStart();
    QVERIFY(QTest::qWaitForWindowExposed(run.frmTest()));
    QCOMPARE(testing::clippedTexts(run.frmTest()), QStringList());
    // Every statement within the label's fixed size.
    QString error;
    auto *label = DarmikRun::control<QLabel>(run.frmTest(), "lblVopros");
    const QFontMetricsF metrics(label->font());
    const QStringList statements = inventory_a::EpiItemBank::load(error).value().lines();
    for (qsizetype k = 0; k < statements.size(); ++k) {
        const QRectF needed = metrics.boundingRect(QRectF(0, 0, label->width(), 1000), Qt::TextWordWrap, statements[k]);
        QVERIFY2(needed.height() <= label->height(),
                 qPrintable(QStringLiteral("statement %1 needs %2 pixels").arg(k + 1).arg(needed.height())));
    }

    run.answer(KeyedAnswer);
    QVERIFY(QTest::qWaitForWindowExposed(run.frmDiagramma()));
    QCOMPARE(testing::clippedTexts(run.frmDiagramma()), QStringList());
    QCOMPARE(DarmikRun::control<QPlainTextEdit>(run.frmDiagramma(), "Memo1")->verticalScrollBar()->maximum(), 0);

    shell::TfrmAbout *about = run.frmAbout();
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(testing::clippedTexts(about), QStringList());
    about->close();
    run.dialogs.answerNext(true);
    run.frmDiagramma()->close();
}

QTEST_MAIN(TestDarmikAccess)
#include "TestDarmikAccess.moc"
