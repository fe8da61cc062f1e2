/*
 * Tests the form that asks for name, age and sex before the questionnaire, driving it with keys,
 * clicks, pasting and dropping. Each test gets an active window that writes to the fixture's
 * respondent, counts its warning beeps through a callback and knows a plain widget as the
 * instruction window to show next. The tests cover what each field accepts, when the button to go
 * on is enabled, how focus changes colours and the status line, and what going on or closing does.
 * Most checks read the form's widgets directly.
 */
#include "FIOUnit.h"
#include "Typing.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <memory>

using namespace questionnaire_b;

namespace {

const QString ageHint = QStringLiteral("Возраст от 16 до 70 лет");
const QString ageWarning = QStringLiteral("Только цифры");
const QColor paleYellow(255, 254, 191);

using testing::type;

// Sends the three events of a real drag in their order, because a widget first decides on entering
// whether it takes the data. sendEvent() returns after the event is handled, so the mime data on
// the stack outlives its use. The drop point is the middle of the widget.
void drop(QWidget *widget, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at = widget->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &dropped);
}

// The base colour of the palette is the background a line edit paints behind its text.
QColor fieldColour(const QLineEdit *field)
{
    return field->palette().color(QPalette::Base);
}

} // namespace

// Slots declared here run in the order of their declaration, with init() and cleanup() around each
// one and around each data row. Slots ending in _data supply the rows for the test of the same
// name.
class TestFIOUnit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout();
    void typedAge_data();
    void typedAge();
    void ageFilter_data();
    void ageFilter();
    void ageDigitsOneByOne();
    void deleteKeyDeletes();
    void pastedAndDroppedAge_data();
    void pastedAndDroppedAge();
    void orderDoesNotMatter_data();
    void orderDoesNotMatter();
    void spacesAloneAreNoName();
    void keyboardPath();
    void focusColoursAndStatus();
    void goingOnStoresTheRespondent();
    void closingEndsWithoutAQuestion();

private:
    void fillAll(const QString &name, const QString &age, QRadioButton *sex);

    // Declared before the window, which writes into it, so it also outlives the window if the
    // fixture is destroyed without cleanup().
    RespondentInfo m_respondent;
    int m_beeps = 0;
    std::unique_ptr<QWidget> m_instruction;
    std::unique_ptr<TfrmFIO> m_window;
};

// The respondent is emptied first, so what a test finds in it afterwards was stored by the window
// of that test.
void TestFIOUnit::init()
{
    m_respondent = {};
    m_beeps = 0;
    m_instruction = std::make_unique<QWidget>();
    m_window = std::make_unique<TfrmFIO>(m_respondent, [this] { ++m_beeps; });
    // The window gets a bare pointer; the fixture keeps the ownership.
    m_window->setInstructionWindow(m_instruction.get());
    m_window->show();
    m_window->activateWindow();
    // Focus and keyboard checks need the window to be active, and activation is asynchronous on
    // many desktops.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// The window is destroyed before the instruction widget, since it holds a pointer to it.
void TestFIOUnit::cleanup()
{
    m_window.reset();
    m_instruction.reset();
}

// Types through the real key handling, so characters a field refuses do not arrive and the text
// may end up shorter than the argument. Text is added to what the fields already hold. A null
// button leaves the sex as it was.
void TestFIOUnit::fillAll(const QString &name, const QString &age, QRadioButton *sex)
{
    m_window->edtFIO->setFocus();
    type(m_window->edtFIO, name);
    m_window->edtYear->setFocus();
    type(m_window->edtYear, age);
    if (sex)
        QTest::mouseClick(sex, Qt::LeftButton);
}

void TestFIOUnit::layout()
{
    TfrmFIO &w = *m_window;
    QCOMPARE(w.objectName(), QStringLiteral("frmFIO"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Сорвел 187"));
    QCOMPARE(w.size(), QSize(333, 218));
    // Equal limits mean the window cannot be resized.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(w.palette().color(QPalette::Window), QColor(192, 220, 192));
    QCOMPARE(w.edtFIO->geometry(), QRect(27, 33, 279, 24));
    QCOMPARE(w.edtYear->geometry(), QRect(185, 63, 121, 24));
    QCOMPARE(w.edtFIO->toolTip(), QStringLiteral("Только русские буквы"));
    QCOMPARE(w.edtYear->toolTip(), ageHint);
    QCOMPARE(w.Label1->text(), QStringLiteral("Напечатайте свою фамилию и имя"));
    QCOMPARE(w.Label2->text(), QStringLiteral("Сколько Вам лет?"));
    QCOMPARE(w.GroupBox1->title(), QStringLiteral("Ваш пол?"));
    QCOMPARE(w.GroupBox1->geometry(), QRect(27, 88, 279, 49));
    // The sex buttons lie on the frame, at their places in the window.
    QCOMPARE(w.rbtnMan->parentWidget(), w.GroupBox1);
    // A button's own geometry is relative to the frame it lies on, so it is mapped to the window:
    // 56, 112 in the window is 29, 24 inside the frame at 27, 88.
    QCOMPARE(QRect(w.rbtnMan->mapTo(&w, QPoint()), w.rbtnMan->size()), QRect(56, 112, 81, 17));
    QCOMPARE(QRect(w.rbtnWoman->mapTo(&w, QPoint()), w.rbtnWoman->size()), QRect(198, 112, 91, 17));
    QVERIFY(!w.rbtnMan->isChecked());
    QVERIFY(!w.rbtnWoman->isChecked());
    QCOMPARE(w.btnNext->geometry(), QRect(117, 166, 75, 25));
    QCOMPARE(w.btnNext->text(), QStringLiteral("Далее"));
    QVERIFY(!w.btnNext->isEnabled());
    QCOMPARE(w.StatusBar1->geometry(), QRect(0, 199, 333, 19));
    QCOMPARE(w.StatusBar1->currentMessage(), QString());
    QCOMPARE(w.StatusBar1->font(), QApplication::font("QStatusBar")); // not the window's Arial
    QCOMPARE(w.edtFIO->font().family(), QStringLiteral("Arial"));
    QCOMPARE(w.edtFIO->font().pixelSize(), 13);
    QVERIFY(w.Label1->font().bold());
    QCOMPARE(w.btnNext->font().pixelSize(), 11);

    // Tab order: name, age, "Мужчина", "Женщина", "Далее". The two sex buttons are one stop for
    // Tab, as radio buttons are on every desktop: the chosen one, or "Мужчина" before a choice; the
    // arrow keys move between them. "Далее" takes the focus once it is enabled.
    const auto tabsThrough = [&](const QList<QWidget *> &order) {
        w.edtFIO->setFocus();
        for (QWidget *expected : order) {
            if (QApplication::focusWidget() != expected) {
                qWarning() << "focus on" << QApplication::focusWidget() << "instead of" << expected;
                return false;
            }
            QTest::keyClick(expected, Qt::Key_Tab);
        }
        return QApplication::focusWidget() == w.edtFIO;
    };
    // The button to go on is still disabled and so is no stop for Tab yet.
    QVERIFY(tabsThrough({w.edtFIO, w.edtYear, w.rbtnMan}));
    w.rbtnMan->setFocus();
    QTest::keyClick(w.rbtnMan, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), w.rbtnWoman);
    // Filling the form enables the button and chooses the second sex button, so the round now has
    // four stops and passes through that one.
    fillAll(QStringLiteral("Ив"), QStringLiteral("20"), w.rbtnWoman);
    QVERIFY(tabsThrough({w.edtFIO, w.edtYear, w.rbtnWoman, w.btnNext}));
}

// The rows sit on both sides of each limit: 15 and 16, 70 and 71. "07" has two digits but the
// value 7, and "165" loses its third digit to the length limit, which leaves a valid 16.
void TestFIOUnit::typedAge_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("15") << "15" << "15" << false;
    QTest::newRow("16") << "16" << "16" << true;
    QTest::newRow("70") << "70" << "70" << true;
    QTest::newRow("71") << "71" << "71" << false;
    QTest::newRow("07") << "07" << "07" << false;
    QTest::newRow("7") << "7" << "7" << false;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("letters") << "ab" << "" << false;
    QTest::newRow("third digit") << "165" << "16" << true;
}

void TestFIOUnit::typedAge()
{
    QFETCH(QString, typed);
    // Name and sex are filled in validly, so the state of the button depends on the age alone.
    fillAll(QStringLiteral("Иванова"), typed, m_window->rbtnWoman);
    // QTEST compares with the column of that name in the current row.
    QTEST(m_window->edtYear->text(), "text");
    QTEST(m_window->btnNext->isEnabled(), "enabled");
}

void TestFIOUnit::ageFilter_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("status");

    QTest::newRow("digit") << "" << "4" << "4" << 0 << ageHint;
    QTest::newRow("letter") << "4" << "a" << "4" << 1 << ageWarning;
    QTest::newRow("Cyrillic letter") << "4" << "ф" << "4" << 1 << ageWarning;
    QTest::newRow("space") << "4" << " " << "4" << 1 << ageWarning;
    QTest::newRow("minus") << "" << "-" << "" << 1 << ageWarning;
    // The minus beeps and sets the warning, then the 2 is accepted and brings the hint back, so
    // one beep remains while the warning is gone.
    QTest::newRow("next digit shows the hint again") << "" << "-2" << "2" << 1 << ageHint;
    QTest::newRow("Backspace") << "42" << "\b" << "4" << 0 << ageHint;
    // A digit is a permitted character, so running into the length limit counts as no mistake: no
    // beep, and the hint stays.
    QTest::newRow("third digit: length limit, no warning") << "16" << "5" << "16" << 0 << ageHint;
}

void TestFIOUnit::ageFilter()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    // Set by code and not by keys, so the starting text causes no beep. It comes before the focus,
    // which is what puts the hint in the status line.
    m_window->edtYear->setText(before);
    m_window->edtYear->setFocus();
    type(m_window->edtYear, keys);
    QTEST(m_window->edtYear->text(), "text");
    QTEST(m_beeps, "beeps");
    QTEST(m_window->StatusBar1->currentMessage(), "status");
}

// The button must follow each keystroke both ways: 1 is too young, 17 will do, and Backspace
// leaves 1 again.
void TestFIOUnit::ageDigitsOneByOne()
{
    fillAll(QStringLiteral("Иванов"), QString(), m_window->rbtnMan);
    type(m_window->edtYear, QStringLiteral("1"));
    QVERIFY(!m_window->btnNext->isEnabled());
    type(m_window->edtYear, QStringLiteral("7"));
    QVERIFY(m_window->btnNext->isEnabled());
    type(m_window->edtYear, QStringLiteral("\b"));
    QVERIFY(!m_window->btnNext->isEnabled());
    // Keys that type nothing pass unjudged.
    QTest::keyClick(m_window->edtYear, Qt::Key_Left);
    // Ctrl+A carries a letter key but types nothing. If the digit filter judged it, it would beep
    // as it does for a typed letter.
    QTest::keyClick(m_window->edtYear, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_window->edtYear->text(), QStringLiteral("1"));
    QCOMPARE(m_beeps, 0);
}

void TestFIOUnit::deleteKeyDeletes()
{
    // Delete as X11 delivers it: with the text "\x7f", which is no typed character.
    const auto pressDelete = [](QWidget *field) {
        // keyClick() would work out the text by itself; sendKeyEvent() lets the test state it.
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Delete, QString(QChar(0x7f)), Qt::NoModifier);
    };
    for (QLineEdit *field : {m_window->edtFIO, m_window->edtYear}) {
        field->setText(field == m_window->edtFIO ? QStringLiteral("Ивн") : QStringLiteral("45"));
        // With the cursor after the first character, Delete removes the second: "45" becomes "4".
        field->setCursorPosition(1);
        // The line is emptied first, so any message found afterwards was caused by the key.
        m_window->StatusBar1->clearMessage();
        pressDelete(field);
        QCOMPARE(field->text(), field == m_window->edtFIO ? QStringLiteral("Ин") : QStringLiteral("4"));
        QCOMPARE(m_beeps, 0);
        QCOMPARE(m_window->StatusBar1->currentMessage(), QString());
    }
}

// Incoming text is taken whole or not at all. A wrong character brings the beep and the warning,
// while digits that merely do not fit are dropped silently: "123" leaves the field empty and is
// not cut to "12". With both faults, as in "12a", the wrong character decides. A fullwidth digit
// is a digit to Unicode but is refused here.
void TestFIOUnit::pastedAndDroppedAge_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");

    QTest::newRow("two digits") << "" << "42" << "42" << false;
    QTest::newRow("a digit after one") << "3" << "5" << "35" << false;
    QTest::newRow("more digits than fit") << "" << "123" << "" << false;
    QTest::newRow("a digit after two") << "12" << "3" << "12" << false;
    QTest::newRow("a letter after two digits") << "" << "12a" << "" << true;
    QTest::newRow("a letter") << "" << "4a" << "" << true;
    QTest::newRow("a space") << "4" << " " << "4" << true;
    QTest::newRow("a sign") << "" << "-5" << "" << true;
    QTest::newRow("a line end") << "" << "30\n" << "" << true;
    QTest::newRow("a fullwidth digit") << "" << "\uFF13" << "" << true;
    QTest::newRow("words") << "" << "тридцать" << "" << true;
}

void TestFIOUnit::pastedAndDroppedAge()
{
    QFETCH(QString, before);
    QFETCH(QString, incoming);
    QFETCH(QString, text);
    QFETCH(bool, refused);

    // The same row must give the same result by all three ways in. init() runs once per row and
    // not per way, so the counter, the status line and the text are reset at the start of each
    // pass.
    for (const int way : {0, 1, 2}) {
        m_beeps = 0;
        m_window->StatusBar1->clearMessage();
        m_window->edtYear->setText(before);
        // Puts the pasted text after the existing digits, so that "3" and "5" give "35".
        m_window->edtYear->setCursorPosition(before.size());
        if (way == 2) {
            drop(m_window->edtYear, incoming);
        } else {
            QGuiApplication::clipboard()->setText(incoming);
            if (way == 0)
                QTest::keyClick(m_window->edtYear, Qt::Key_V, Qt::ControlModifier);
            else
                m_window->edtYear->paste();
        }
        // Names the way in the failure message, since the row's name alone would not tell which
        // pass failed.
        const char *how = way == 0 ? "Ctrl+V" : way == 1 ? "menu paste" : "drop";
        QVERIFY2(m_window->edtYear->text() == text, how);
        QVERIFY2(m_beeps == (refused ? 1 : 0), how);
        // An accepted or merely overlong text leaves the status line as it was, here empty from
        // the reset above.
        QVERIFY2(m_window->StatusBar1->currentMessage() == (refused ? ageWarning : QString()), how);
    }
}

// These are the six possible orders of three steps.
void TestFIOUnit::orderDoesNotMatter_data()
{
    QTest::addColumn<QString>("order"); // n: name, a: age, s: sex
    for (const char *order : {"nas", "nsa", "ans", "asn", "sna", "san"})
        QTest::newRow(order) << QString::fromLatin1(order);
}

void TestFIOUnit::orderDoesNotMatter()
{
    QFETCH(QString, order);
    for (qsizetype step = 0; step < order.size(); ++step) {
        // Checked before each step, so over the six rows no incomplete set of entries may enable
        // the button.
        QVERIFY(!m_window->btnNext->isEnabled());
        switch (order[step].unicode()) {
        case u'n':
            type(m_window->edtFIO, QStringLiteral("Иванова Мария"));
            break;
        case u'a':
            type(m_window->edtYear, QStringLiteral("25"));
            break;
        case u's':
            QTest::mouseClick(m_window->rbtnWoman, Qt::LeftButton);
            break;
        }
    }
    QVERIFY(m_window->btnNext->isEnabled());

    // Either sex will do, and emptying the name takes the button away again.
    QTest::mouseClick(m_window->rbtnMan, Qt::LeftButton);
    QVERIFY(m_window->btnNext->isEnabled());
    // Selecting everything lets a single Backspace empty the field.
    m_window->edtFIO->selectAll();
    type(m_window->edtFIO, QStringLiteral("\b"));
    QVERIFY(!m_window->btnNext->isEnabled());
}

void TestFIOUnit::spacesAloneAreNoName()
{
    // With age and sex given, spaces alone leave "Далее" disabled without a word, as an empty name
    // does; the first letter enables it, and the name keeps its spaces.
    fillAll(QStringLiteral("   "), QStringLiteral("40"), m_window->rbtnMan);
    QVERIFY(!m_window->btnNext->isEnabled());
    QCOMPARE(m_beeps, 0);
    m_window->edtFIO->setFocus();
    // Moves the cursor to the end without selecting, so the letter is added after the three spaces
    // and does not replace them.
    m_window->edtFIO->end(false);
    type(m_window->edtFIO, QStringLiteral("я"));
    QVERIFY(m_window->btnNext->isEnabled());
    QTest::mouseClick(m_window->btnNext, Qt::LeftButton);
    // The stored name still has its leading spaces: they are ignored in deciding whether there is
    // a name, but not cut off.
    QCOMPARE(m_respondent.name, QStringLiteral("   я"));
}

void TestFIOUnit::keyboardPath()
{
    // The window opens with the name field in the focus, pale yellow.
    QVERIFY(m_window->edtFIO->hasFocus());
    QCOMPARE(fieldColour(m_window->edtFIO), paleYellow);

    // Enter in an empty name field goes on to the age field.
    type(m_window->edtFIO, QStringLiteral("\r"));
    QVERIFY(m_window->edtYear->hasFocus());
    QCOMPARE(m_window->StatusBar1->currentMessage(), ageHint);

    type(m_window->edtYear, QStringLiteral("3"));
    m_window->StatusBar1->clearMessage();
    // The Enter of the number pad is a key of its own in Qt and has to work like the main one. The
    // age 3 is out of range, yet the focus moves on, so leaving the field does not depend on a
    // valid age.
    QTest::keyClick(m_window->edtYear, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(m_window->rbtnMan->hasFocus());
    QCOMPARE(m_beeps, 0);
    QCOMPARE(m_window->edtYear->text(), QStringLiteral("3"));
    QCOMPARE(m_window->StatusBar1->currentMessage(), QString()); // left the field; no "Только цифры"
    // Receiving the focus must not choose a sex for the user.
    QVERIFY(!m_window->rbtnMan->isChecked());
}

void TestFIOUnit::focusColoursAndStatus()
{
    // A digit is refused in the name field, with that field's own message in the status line.
    type(m_window->edtFIO, QStringLiteral("1"));
    QCOMPARE(m_window->StatusBar1->currentMessage(), QStringLiteral("Только русские буквы"));

    QTest::keyClick(m_window->edtFIO, Qt::Key_Tab);
    QVERIFY(m_window->edtYear->hasFocus());
    QCOMPARE(fieldColour(m_window->edtYear), paleYellow);
    QCOMPARE(fieldColour(m_window->edtFIO), QColor(Qt::white));
    QCOMPARE(m_window->StatusBar1->currentMessage(), ageHint);

    QTest::keyClick(m_window->edtYear, Qt::Key_Tab);
    QVERIFY(m_window->rbtnMan->hasFocus());
    QCOMPARE(fieldColour(m_window->edtYear), QColor(Qt::white));
    QCOMPARE(m_window->StatusBar1->currentMessage(), QString());

    // Back to the name field: yellow again, the status line empty.
    m_window->StatusBar1->showMessage(ageWarning);
    m_window->edtFIO->setFocus(Qt::MouseFocusReason);
    QCOMPARE(fieldColour(m_window->edtFIO), paleYellow);
    QCOMPARE(m_window->StatusBar1->currentMessage(), QString());

    // Another window taking the focus is no leaving of the field.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(fieldColour(m_window->edtFIO), paleYellow);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(fieldColour(m_window->edtFIO), paleYellow);
    QCOMPARE(fieldColour(m_window->edtYear), QColor(Qt::white));
}

// Uses the upper age limit, which must still be accepted, and a name with a leading and a double
// space, which must be stored as they stand.
void TestFIOUnit::goingOnStoresTheRespondent()
{
    fillAll(QStringLiteral(" Сидоров  Пётр"), QStringLiteral("70"), m_window->rbtnMan);
    // ё is refused by the name rule and never reaches the field.
    QCOMPARE(m_window->edtFIO->text(), QStringLiteral(" Сидоров  Птр"));
    QTest::mouseClick(m_window->btnNext, Qt::LeftButton);

    QCOMPARE(m_respondent.name, QStringLiteral(" Сидоров  Птр"));
    QCOMPARE(m_respondent.age, 70);
    // The sex is optional in the record, so that "not given yet" differs from both answers; the
    // expected value is wrapped to match the type.
    QCOMPARE(m_respondent.sex, std::optional(Sex::Male));
    // Going on swaps the windows: the instruction widget appears and the form hides.
    QVERIFY(m_instruction->isVisible());
    QVERIFY(!m_window->isVisible());
}

void TestFIOUnit::closingEndsWithoutAQuestion()
{
    // The spy has to be connected before the close, or it would miss the signal.
    QSignalSpy ending(m_window.get(), &TfrmFIO::programEndRequested);
    // close() returns true when the window accepted the request, so nothing held it back.
    QVERIFY(m_window->close());
    QCOMPARE(ending.count(), 1);
    // Closing must not go on to the instruction as the button does.
    QVERIFY(!m_instruction->isVisible());
}

// Provides main() with the application object, and the moc output of the class above is included
// after it.
QTEST_MAIN(TestFIOUnit)
#include "TestFIOUnit.moc"
