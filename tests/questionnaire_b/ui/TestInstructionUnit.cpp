/*
 * Checks the window that shows the instruction text and leads on to the test window or to the end
 * of the program. init loads the real text and builds the window on it, on a plain widget standing
 * for the test window and on scripted dialogs that answer its questions without a user. A test
 * that expects a question queues the answer before it triggers the close, then looks at the
 * recorded question, at both windows' visibility and at the programEndRequested signal.
 */
#include "Instruction.h"
#include "InstructionUnit.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace questionnaire_b;

class TestInstructionUnit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheInstruction();
    void startHandsOverToTheTest();
    void closeAsksFirst();

private:
    QStringList m_lines;
    testing::ScriptedDialogs m_dialogs;
    std::unique_ptr<QWidget> m_test;
    std::unique_ptr<TfrmInstruction> m_window;
};

void TestInstructionUnit::init()
{
    // A failed load stops the test here with the loader's own error text, before a window is built
    // on missing content.
    const shell::ContentLines content = loadInstruction();
    QVERIFY2(content.ok(), qPrintable(content.error));
    m_lines = content.lines;
    // Emptied before the window is built on it, so no queued answer or recorded question carries
    // over from an earlier test.
    m_dialogs = {};
    m_test = std::make_unique<QWidget>();
    m_window = std::make_unique<TfrmInstruction>(m_lines, m_test.get(), m_dialogs);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestInstructionUnit::cleanup()
{
    // Holds for each test here: no question may come up that the script did not foresee.
    QCOMPARE(m_dialogs.unexpected, 0);
    m_window.reset();
    m_test.reset();
}

void TestInstructionUnit::showsTheInstruction()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("frmInstruction"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Инструкция"));
    QCOMPARE(m_window->size(), QSize(369, 244));
    QCOMPARE(m_window->palette().color(QPalette::Window), QColor(192, 220, 192));

    QPlainTextEdit *memo = m_window->Memo1;
    QCOMPARE(memo->geometry(), QRect(3, 3, 363, 202));
    QCOMPARE(memo->font().pixelSize(), 13);
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->document()->blockCount(), 39);
    // Splitting keeps empty parts, so blank lines of the instruction must match as well.
    QCOMPARE(memo->toPlainText().split(u'\n'), m_lines);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // It holds the focus, so the keys scroll the text at once.
    QCOMPARE(QApplication::focusWidget(), memo);
    // Ctrl+End moves the view to the end, so a value above 0 shows that the text is longer than
    // the box and that the keys reach it.
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(memo->verticalScrollBar()->value() > 0);
    QCOMPARE(memo->toPlainText().split(u'\n'), m_lines);

    QCOMPARE(m_window->btnStart->geometry(), QRect(143, 211, 84, 25));
    QCOMPARE(m_window->btnStart->text(), QStringLiteral("Старт теста"));
    QCOMPARE(m_window->btnStart->toolTip(), QStringLiteral("Для начала теста нажмите кнопку \"Старт теста\""));
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_window->btnStart);
}

// Going on is not closing: no question is asked and no end of the program is requested, though the
// window disappears.
void TestInstructionUnit::startHandsOverToTheTest()
{
    QSignalSpy ending(m_window.get(), &TfrmInstruction::programEndRequested);
    QTest::mouseClick(m_window->btnStart, Qt::LeftButton);
    QVERIFY(!m_window->isVisible());
    QVERIFY(m_test->isVisible());
    QVERIFY(m_dialogs.questions.isEmpty());
    QCOMPARE(ending.count(), 0);
}

void TestInstructionUnit::closeAsksFirst()
{
    QSignalSpy ending(m_window.get(), &TfrmInstruction::programEndRequested);
    // A "no" must veto the close: close() returns false, the window stays and no signal is sent.
    m_dialogs.answerNext(false);
    QVERIFY(!m_window->close());
    QCOMPARE(m_dialogs.questions.size(), 1);
    QCOMPARE(m_dialogs.questions[0].caption, QStringLiteral("Внимание"));
    QCOMPARE(m_dialogs.questions[0].text, QStringLiteral("Закрыть программу?"));
    QCOMPARE(m_dialogs.questions[0].icon, shell::DialogIcon::Question);
    QVERIFY(m_window->isVisible());
    QCOMPARE(ending.count(), 0);

    // A "yes" lets the second attempt through, with exactly one signal in total, and the test
    // window stays hidden.
    m_dialogs.answerNext(true);
    QVERIFY(m_window->close());
    QVERIFY(!m_window->isVisible());
    QVERIFY(!m_test->isVisible());
    QCOMPARE(ending.count(), 1);
}

QTEST_MAIN(TestInstructionUnit)
#include "TestInstructionUnit.moc"
