/*
 * Builds the whole set of windows with buildSorvelWindows and walks through it as a user would,
 * from the respondent window over the instruction to the test window, with scripted dialogs in
 * place of real ones. The windows share one SorvelState, which holds the respondent, the question
 * bank and the session, and report the end of the program through a callback counted in m_ends.
 * init makes the state and the dialogs before the windows that depend on them, and cleanup
 * destroys them in the opposite order. Tests find their windows by object name.
 */
#include "AboutUnit.h"
#include "DiagrammaUnit.h"
#include "FIOUnit.h"
#include "InstructionUnit.h"
#include "ScriptedDialogs.h"
#include "SorvelProgram.h"
#include "Startup.h"
#include "TestUnit.h"
#include "Typing.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace questionnaire_b;

// The program as its build step puts it together: the windows in their order, wired to each other
// and to the end of the program.
class TestSorvelProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowsInTheirOrder();
    void bankFilledAheadIsTakenOver();
    void respondentToInstructionToTest();
    void everyWayOutEndsTheProgram_data();
    void everyWayOutEndsTheProgram();
    void profileOpensTheAboutWindow();

private:
    // Returns null if no window has the name or if the one found is not a W.
    template <class W>
    W *window(const char *name) const;
    void enterRespondent();

    std::unique_ptr<SorvelState> m_state;
    std::unique_ptr<testing::ScriptedDialogs> m_dialogs;
    std::unique_ptr<shell::ProgramWindows> m_windows;
    int m_ends = 0;
};

void TestSorvelProgram::init()
{
    m_state = std::make_unique<SorvelState>();
    m_dialogs = std::make_unique<testing::ScriptedDialogs>();
    m_windows = std::make_unique<shell::ProgramWindows>();
    m_ends = 0;
    // An empty string is the success value; any other result is an error text, which the
    // comparison then prints.
    QCOMPARE(buildSorvelWindows(*m_windows, *m_dialogs, *m_state, [this] { ++m_ends; }), QString());
}

void TestSorvelProgram::cleanup()
{
    QCOMPARE(m_dialogs->unexpected, 0);
    // Windows first: they were built on the dialogs and the state, which must outlive them.
    m_windows.reset();
    m_dialogs.reset();
    m_state.reset();
}

template <class W>
W *TestSorvelProgram::window(const char *name) const
{
    for (QWidget *candidate : m_windows->inOrder()) {
        if (candidate->objectName() == QLatin1String(name))
            return qobject_cast<W *>(candidate);
    }
    return nullptr;
}

// Goes through the real window instead of writing to the state, so the hand-over to the
// instruction window happens as well. The age 19 lies within the accepted limits, which btnNext
// needs to be enabled.
void TestSorvelProgram::enterRespondent()
{
    auto *fio = window<TfrmFIO>("frmFIO");
    fio->show();
    testing::type(fio->edtFIO, QStringLiteral("Орлова Вера"));
    testing::type(fio->edtYear, QStringLiteral("19"));
    QTest::mouseClick(fio->rbtnWoman, Qt::LeftButton);
    QTest::mouseClick(fio->btnNext, Qt::LeftButton);
}

void TestSorvelProgram::windowsInTheirOrder()
{
    QStringList names;
    for (QWidget *created : m_windows->inOrder()) {
        names << created->objectName();
        // Building shows nothing yet; making the first window visible is left to the caller.
        QVERIFY(!created->isVisible());
        QVERIFY(created->isWindow());
    }
    // The names must match in sequence, not only as a set, so a change in the order of creation
    // fails here.
    QCOMPARE(names, (QStringList{"frmFIO", "frmDiagramma", "frmTest", "frmInstruction", "frmAbout"}));
    QVERIFY(qobject_cast<TfrmFIO *>(m_windows->mainWindow()));
    QVERIFY(window<TfrmDiagramma>("frmDiagramma"));
    QVERIFY(window<TfrmTest>("frmTest"));
    QVERIFY(window<TfrmInstruction>("frmInstruction"));
    QVERIFY(window<shell::TfrmAbout>("frmAbout"));
    QVERIFY(m_state->session.has_value());
    QCOMPARE(m_state->bank.item(187).pointsA, 0);
    // An item that was never filled has an empty question, so this shows that the bank holds real
    // content.
    QVERIFY(!m_state->bank.item(187).question.isEmpty());
}

// The start-up fills the bank before the build (fillSorvelBank, on another thread): the build
// takes that answer as it is, a failure included, and fills nothing again.
void TestSorvelProgram::bankFilledAheadIsTakenOver()
{
    // bankFilled has three states: unset before any filling, an empty string after success, an
    // error text after failure. The build returns the prepared error, creates no window and leaves
    // the bank as it was.
    SorvelState failed;
    failed.bankFilled = QStringLiteral("Ошибка в содержимом программы");
    shell::ProgramWindows none;
    QCOMPARE(buildSorvelWindows(none, *m_dialogs, failed, [] {}), QStringLiteral("Ошибка в содержимом программы"));
    QVERIFY(none.inOrder().isEmpty());
    QVERIFY(failed.bank.item(1).question.isEmpty());

    SorvelState filled;
    fillSorvelBank(filled);
    QCOMPARE(filled.bankFilled, std::optional(QString()));
    const QString first = filled.bank.item(1).question;
    QVERIFY(!first.isEmpty());
    shell::ProgramWindows windows;
    QCOMPARE(buildSorvelWindows(windows, *m_dialogs, filled, [] {}), QString());
    QCOMPARE(windows.inOrder().size(), 5);
    // The question is the same before and after the build, which worked on the bank filled
    // beforehand.
    QCOMPARE(filled.bank.item(1).question, first);
}

void TestSorvelProgram::respondentToInstructionToTest()
{
    enterRespondent();
    QCOMPARE(m_state->respondent.name, QStringLiteral("Орлова Вера"));
    QCOMPARE(m_state->respondent.age, 19);
    QCOMPARE(m_state->respondent.sex, std::optional(Sex::Female));
    // Asked for as a plain QWidget, since only the visibility matters here.
    QVERIFY(!window<QWidget>("frmFIO")->isVisible());
    auto *instruction = window<TfrmInstruction>("frmInstruction");
    QVERIFY(instruction->isVisible());

    QTest::mouseClick(instruction->btnStart, Qt::LeftButton);
    QVERIFY(!instruction->isVisible());
    auto *test = window<TfrmTest>("frmTest");
    QVERIFY(test->isVisible());
    QCOMPARE(test->lblNumber->text(), QStringLiteral("1."));
    QCOMPARE(test->lblQuestion->text(), m_state->bank.item(1).question);
    QCOMPARE(m_ends, 0);
}

// Only windows the user passes through on the way to the test are listed, by object name, since
// the test looks them up by it.
void TestSorvelProgram::everyWayOutEndsTheProgram_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("respondent window") << "frmFIO";
    QTest::newRow("instruction window") << "frmInstruction";
    QTest::newRow("test window") << "frmTest";
}

void TestSorvelProgram::everyWayOutEndsTheProgram()
{
    QFETCH(QString, from);
    // Each window is reached by the steps that lead to it: the first is simply shown, the second
    // needs the respondent entered, the third also a click on btnStart.
    if (from == QLatin1String("frmFIO"))
        m_windows->mainWindow()->show();
    else
        enterRespondent();
    if (from == QLatin1String("frmTest"))
        QTest::mouseClick(window<TfrmInstruction>("frmInstruction")->btnStart, Qt::LeftButton);
    QWidget *shown = window<QWidget>(qPrintable(from));
    QVERIFY(shown->isVisible());

    // The respondent window closes without a question; the other two ask first, so a "yes" is
    // queued for them. Either way the callback must run exactly once.
    const bool asks = from != QLatin1String("frmFIO");
    if (asks)
        m_dialogs->answerNext(true);
    QVERIFY(shown->close());
    QCOMPARE(m_dialogs->questions.size(), asks ? 1 : 0);
    QCOMPARE(m_ends, 1);
}

void TestSorvelProgram::profileOpensTheAboutWindow()
{
    auto *profile = window<TfrmDiagramma>("frmDiagramma");
    auto *about = window<shell::TfrmAbout>("frmAbout");
    bool aboutWasShown = false;
    // The About window is modal; it is closed from inside its own event loop.
    QTimer::singleShot(0, about, [&] {
        aboutWasShown = about->isVisible();
        about->btnOKClick();
    });
    // This call returns only after the About window has closed, so the timer has to be set up
    // before it. The timer fires once the modal window's event loop runs, notes that the window is
    // visible and presses its button; the locals captured by reference are still alive then.
    profile->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    QVERIFY(aboutWasShown);
    QVERIFY(!about->isVisible());
}

QTEST_MAIN(TestSorvelProgram)
#include "TestSorvelProgram.moc"
