/*
 * Exercises a line edit governed by shell::NameField through key presses, paste, drag and drop and
 * input method commits, and checks the resulting text, the number of beeps and the status message.
 * Tests build a fresh Window, so beep totals and messages start from nothing, while the clipboard
 * is shared and is set before each paste. The helpers turn strings and mime data into Qt events
 * sent straight to the widget, and the _data slots supply rows to the tests they are named after.
 * Together the rows fix which rule is reported when a text breaks more than one.
 */
#include "NameField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// A respondent window in miniature: the name field, a field after it, and the status line.
struct Window
{
    // The default member initializers have already created the widgets when this body runs. Adding
    // them to the layout makes them children of host, which deletes them when the Window goes, so
    // the raw pointers need no delete.
    Window()
    {
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(edtFIO);
        layout->addWidget(edtYear);
        layout->addWidget(StatusBar1);
        edtFIO->setObjectName(QStringLiteral("edtFIO"));
        // The callback captures this and counts into the same Window, so a test reads each beep as
        // a number.
        rules = new shell::NameField(edtFIO, StatusBar1, [this] { ++beeps; });
        host.show();
        edtFIO->setFocus();
    }

    QWidget host;
    QLineEdit *edtFIO = new QLineEdit;
    QLineEdit *edtYear = new QLineEdit;
    QStatusBar *StatusBar1 = new QStatusBar;
    shell::NameField *rules = nullptr;
    // Nothing resets this count during a Window's life, so tests compare running totals: two
    // refusals far apart in one block give 2.
    int beeps = 0;
};

// Types the characters as the keyboard delivers them: each one a key press with that text.
void type(QWidget *widget, const QString &characters)
{
    for (const QChar ch : characters) {
        Qt::Key key;
        switch (ch.unicode()) {
        case u'\b': key = Qt::Key_Backspace; break;
        case u'\r': key = Qt::Key_Return; break;
        case u'\x1b': key = Qt::Key_Escape; break;
        case u'\x7f': key = Qt::Key_Delete; break; // as X11 delivers it
        // The cast works because Qt's codes for these keys are the upper-case Unicode values: 'f'
        // becomes 0x46, which is Qt::Key_F.
        default: key = static_cast<Qt::Key>(ch.toUpper().unicode()); break;
        }
        // Only cased capitals carry Shift. A '{' or '"' arrives with its shifted text but without
        // the modifier, as isUpper() is false for punctuation.
        const Qt::KeyboardModifiers modifiers = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(ch), modifiers);
    }
}

const QString warning = QStringLiteral("Только русские буквы");
const QString lengthWarning = QStringLiteral("Не больше 125 знаков");

// A name of the given length, letters and spaces mixed.
QString nameOfLength(int length)
{
    // Each seventh character is a space: a length of 8 gives six letters, a space and one more
    // letter. At 125 the last index is 124, and 124 % 7 is 5, so the name ends in a letter.
    QString name;
    for (int i = 0; i < length; ++i)
        name += i % 7 == 6 ? u' ' : u'Ж';
    return name;
}

// The longest name the field takes: 125 characters, so that it and ".txt" still make a file name
// of at most 255 bytes in UTF-8 even when every character is a letter.
constexpr int cap = 125;

// Drags the data onto the middle of the field and drops it there.
void dropOnto(QLineEdit *field, const QMimeData &data)
{
    // Enter, move and drop follow the order of a real drag. The events only borrow the mime data,
    // which is enough because sendEvent returns after the event is handled.
    const QPoint at = field->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &drop);
}

} // namespace

// Qt Test runs the private slots as tests and pairs typing_data with typing by name, so renaming
// one of a pair without the other loses its rows.
class TestNameField : public QObject
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void mappedLetterReplacesSelection();
    void enterIsReported();
    void navigationAndShortcutsAreNotJudged();
    void pasteIsHeldToTheRule_data();
    void pasteIsHeldToTheRule();
    void capCountsWhatTheFieldWouldHold();
    void dropIsHeldToTheRule();
    void inputMethodTextIsHeldToTheRule();
};

void TestNameField::typing_data()
{
    QTest::addColumn<QString>("before");   // text already in the field
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    // Total over the whole key sequence, while status is the message left after the last key:
    // "12-" gives three beeps and one standing warning.
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("status");

    QTest::newRow("Cyrillic") << "" << "Иван" << "Иван" << 0 << "";
    QTest::newRow("space") << "" << " " << " " << 0 << "";
    QTest::newRow("spaces kept as typed") << "" << "  А  б " << "  А  б " << 0 << "";
    // The letters are those on the same keys of a Russian keyboard: B, d, f, y give И, в, а, н,
    // and the case follows the typed character.
    QTest::newRow("Latin becomes Russian") << "" << "Bdfy" << "Иван" << 0 << "";
    QTest::newRow("punctuation keys of letters") << "" << "[];',." << "хъжэбю" << 0 << "";
    QTest::newRow("capitals by Shift") << "" << "{}:\"<>" << "ХЪЖЭБЮ" << 0 << "";
    QTest::newRow("digit") << "Иван" << "1" << "Иван" << 1 << warning;
    QTest::newRow("hyphen") << "Иван" << "-" << "Иван" << 1 << warning;
    QTest::newRow("Ё") << "Иван" << "Ё" << "Иван" << 1 << warning;
    QTest::newRow("ё") << "Иван" << "ё" << "Иван" << 1 << warning;
    // This key maps to ё, which the filter refuses, so translating the key does not let the letter
    // in.
    QTest::newRow("the key of ё") << "Иван" << "`" << "Иван" << 1 << warning;
    QTest::newRow("slash") << "Иван" << "/" << "Иван" << 1 << warning;
    QTest::newRow("Latin letter outside the layout") << "" << "é" << "" << 1 << warning;
    // Escape comes with a text of its own, so it is judged like a character, unlike the arrow keys
    // below.
    QTest::newRow("Escape is a refused character") << "" << "\x1b" << "" << 1 << warning;
    // The 1 is refused with a beep and a warning, then the accepted а empties the status line. The
    // beep count stays at 1.
    QTest::newRow("letter clears the warning") << "" << "1а" << "а" << 1 << "";
    QTest::newRow("space clears the warning") << "" << "1 " << " " << 1 << "";
    QTest::newRow("warning stays until accepted") << "" << "12-" << "" << 3 << warning;
    // Backspace counts as accepted even when there is nothing to delete, so it still clears the
    // warning.
    QTest::newRow("Backspace in an empty field") << "" << "1\b" << "" << 1 << "";
    QTest::newRow("Backspace deletes") << "Иван" << "\b" << "Ива" << 0 << "";
    // Delete is no typed character: it deletes after the cursor (at the end: nothing) and leaves
    // the status line alone.
    QTest::newRow("Delete is not judged") << "Иван" << "1\x7f" << "Иван" << 1 << warning;
    QTest::newRow("Enter leaves the text") << "Иван" << "1\r" << "Иван" << 1 << "";

    const QString full = nameOfLength(cap);
    QTest::newRow("letter up to the cap") << nameOfLength(cap - 1) << "я" << nameOfLength(cap - 1) + u'я' << 0 << "";
    QTest::newRow("letter past the cap") << full << "я" << full << 1 << lengthWarning;
    QTest::newRow("mapped letter past the cap") << full << "z" << full << 1 << lengthWarning;
    QTest::newRow("space past the cap") << full << " " << full << 1 << lengthWarning;
    // For a single key the character rule comes before the length rule: a digit at the cap reports
    // the letters warning. A long paste is the other way round.
    QTest::newRow("refused character at the cap") << full << "1" << full << 1 << warning;
    // The я is refused for length, then Backspace takes the last character off and clears the
    // message, leaving 124 characters and one beep.
    QTest::newRow("Backspace at the cap clears the rule") << full << "я\b" << full.chopped(1) << 1 << "";
    QTest::newRow("Enter at the cap") << full << "\r" << full << 0 << "";
}

void TestNameField::typing()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    Window window;
    // setText leaves the cursor at the end, so the keys that follow append to this text. It raises
    // no beep, even for a name at the cap.
    window.edtFIO->setText(before);
    type(window.edtFIO, keys);
    // QTEST looks up the expected value in the row's column of that name, so the last three
    // columns are not fetched above.
    QTEST(window.edtFIO->text(), "text");
    QTEST(window.beeps, "beeps");
    QTEST(window.StatusBar1->currentMessage(), "status");
}

void TestNameField::mappedLetterReplacesSelection()
{
    Window window;
    window.edtFIO->setText(QStringLiteral("Ива"));
    window.edtFIO->selectAll();
    type(window.edtFIO, QStringLiteral("g"));
    QCOMPARE(window.edtFIO->text(), QStringLiteral("п"));
    window.edtFIO->setCursorPosition(0);
    // From the front, G inserts П and moves the cursor past it, then t inserts е before the old п,
    // giving "Пеп".
    type(window.edtFIO, QStringLiteral("Gt"));
    QCOMPARE(window.edtFIO->text(), QStringLiteral("Пеп"));
}

void TestNameField::enterIsReported()
{
    Window window;
    QSignalSpy enter(window.rules, &shell::NameField::enterPressed);
    // Counting textChanged shows that Enter does not alter the text even for a moment, which
    // comparing the text afterwards would miss.
    QSignalSpy changed(window.edtFIO, &QLineEdit::textChanged);
    type(window.edtFIO, QStringLiteral("\r"));
    QCOMPARE(enter.count(), 1);
    QTest::keyClick(window.edtFIO, Qt::Key_Enter, Qt::KeypadModifier); // the keypad's Enter
    QCOMPARE(enter.count(), 2);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(window.beeps, 0);
}

void TestNameField::navigationAndShortcutsAreNotJudged()
{
    Window window;
    // One refusal comes first so that the warning is on show: a later key wrongly judged would
    // then either clear it or raise the beep count above 1.
    type(window.edtFIO, QStringLiteral("1"));
    window.edtFIO->setText(QStringLiteral("Иван"));
    QTest::keyClick(window.edtFIO, Qt::Key_Left);
    QTest::keyClick(window.edtFIO, Qt::Key_Home);
    QTest::keyClick(window.edtFIO, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.edtFIO, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(window.beeps, 1);
    QCOMPARE(window.StatusBar1->currentMessage(), warning); // untouched by keys that type nothing
    // Ctrl+A must still select everything instead of typing the letter on that key.
    QCOMPARE(window.edtFIO->selectedText(), QStringLiteral("Иван"));

    QTest::keyClick(window.edtFIO, Qt::Key_Tab);
    // Focus depends on the window becoming active, which can take a while after show(), so the
    // check is retried while events are processed.
    QTRY_VERIFY(window.edtYear->hasFocus());
    QCOMPARE(window.beeps, 1);
}

void TestNameField::pasteIsHeldToTheRule_data()
{
    QTest::addColumn<QString>("clipboard");
    // True pastes through the key press handler and false calls paste() directly, so both ways
    // into the field are held to the same rule.
    QTest::addColumn<bool>("byShortcut");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("status");

    QTest::newRow("name, Ctrl+V") << "Петров" << true << "Иван Петров" << 0 << "";
    QTest::newRow("name, menu") << "Петров" << false << "Иван Петров" << 0 << "";
    QTest::newRow("Latin, Ctrl+V") << "Petrov" << true << "Иван " << 1 << warning;
    QTest::newRow("Latin, menu") << "Petrov" << false << "Иван " << 1 << warning;
    QTest::newRow("ё") << "Пётр" << true << "Иван " << 1 << warning;
    QTest::newRow("path separator") << "../Петров" << false << "Иван " << 1 << warning;
    QTest::newRow("one bad character refuses all") << "Петров1" << true << "Иван " << 1 << warning;
    QTest::newRow("character without a code page byte") << "Петров🙂" << true << "Иван " << 1 << warning;
    // The field holds "Иван ", five characters: a paste fills it to the cap or is refused whole.
    const QString toTheCap = nameOfLength(cap - 5);
    QTest::newRow("to the cap") << toTheCap << true << QStringLiteral("Иван ") + toTheCap << 0 << "";
    // 5 + 121 makes 126, one over. The paste is not shortened to fit, as QLineEdit's own maximum
    // length would do.
    QTest::newRow("one past the cap") << toTheCap + u'ж' << true << "Иван " << 1 << lengthWarning;
    QTest::newRow("one past the cap, menu") << toTheCap + u'ж' << false << "Иван " << 1 << lengthWarning;
    QTest::newRow("five million letters") << QString(5'000'000, u'Ж') << true << "Иван " << 1 << lengthWarning;
    // Too long and a bad character past the cap: refused by its length, the first rule it breaks.
    QTest::newRow("long paste, bad tail") << QString(32767, u'Ж') + QStringLiteral("/../x1") << true << "Иван " << 1
                                          << lengthWarning;
}

void TestNameField::pasteIsHeldToTheRule()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, byShortcut);
    Window window;
    window.edtFIO->setText(QStringLiteral("Иван "));
    // The clipboard belongs to the whole session, so this overwrites what it held and each row
    // must set it anew.
    QGuiApplication::clipboard()->setText(clipboard);
    if (byShortcut)
        QTest::keyClick(window.edtFIO, Qt::Key_V, Qt::ControlModifier);
    else
        window.edtFIO->paste();
    QTEST(window.edtFIO->text(), "text");
    QTEST(window.beeps, "beeps");
    QTEST(window.StatusBar1->currentMessage(), "status");
}

// The cap counts what the field would hold: the selection a key or a paste replaces is no longer
// part of it, and text that comes by drag and drop or an input method is held to it as well.
void TestNameField::capCountsWhatTheFieldWouldHold()
{
    const QString full = nameOfLength(cap);
    {
        Window window;
        QSignalSpy judged(window.rules, &shell::NameField::characterJudged);
        window.edtFIO->setText(full);
        type(window.edtFIO, QStringLiteral("я"));
        // takeFirst also removes the record, so the next takeFirst sees the verdict on the next
        // key.
        QCOMPARE(judged.takeFirst(), QVariantList({QChar(u'я'), false}));
        // With one character selected the field would hold 125 - 1 + 1 = 125, so the key refused a
        // moment ago is now accepted.
        window.edtFIO->setSelection(0, 1);
        type(window.edtFIO, QStringLiteral("я"));
        QCOMPARE(window.edtFIO->text(), u'я' + full.mid(1));
        QCOMPARE(judged.takeFirst(), QVariantList({QChar(u'я'), true}));
        window.edtFIO->setSelection(0, 3);
        QGuiApplication::clipboard()->setText(QStringLiteral("Яна"));
        window.edtFIO->paste();
        QCOMPARE(window.edtFIO->text(), QStringLiteral("Яна") + full.mid(3));
        // Four letters for three would make 126. The refusal must also leave the selected text in
        // place, not delete it first.
        window.edtFIO->setSelection(0, 3);
        QGuiApplication::clipboard()->setText(QStringLiteral("Анна"));
        window.edtFIO->paste();
        QCOMPARE(window.edtFIO->text(), QStringLiteral("Яна") + full.mid(3));
        // One beep for the first я and one for "Анна"; the two replacements that fit add none.
        QCOMPARE(window.beeps, 2);
        QCOMPARE(window.StatusBar1->currentMessage(), lengthWarning);
    }
    {
        // One letter throughout: the drop lands where the pointer is, in the middle.
        Window window;
        const QString base(cap - 2, u'Ж');
        window.edtFIO->setText(base);
        QMimeData data;
        data.setText(QStringLiteral("ЖЖ"));
        dropOnto(window.edtFIO, data);
        QCOMPARE(window.edtFIO->text(), QString(cap, u'Ж'));
        // The first drop filled the field from 123 to 125, so it is set back before three letters
        // are tried, which would make 126.
        window.edtFIO->setText(base);
        data.setText(QStringLiteral("ЖЖЖ"));
        dropOnto(window.edtFIO, data);
        QCOMPARE(window.edtFIO->text(), base);
        QCOMPARE(window.beeps, 1);
        QCOMPARE(window.StatusBar1->currentMessage(), lengthWarning);
    }
    {
        Window window;
        // There is room for one character and two are committed: the whole commit is refused, not
        // just its second letter.
        window.edtFIO->setText(full.chopped(1));
        QInputMethodEvent tooLong;
        tooLong.setCommitString(QStringLiteral("Ян"));
        QCoreApplication::sendEvent(window.edtFIO, &tooLong);
        QCOMPARE(window.edtFIO->text(), full.chopped(1));
        QCOMPARE(window.beeps, 1);
        QCOMPARE(window.StatusBar1->currentMessage(), lengthWarning);
    }
}

void TestNameField::dropIsHeldToTheRule()
{
    for (const auto &[dropped, expected] : {std::pair{QStringLiteral("Иванов"), QStringLiteral("Иванов")},
                                           std::pair{QStringLiteral("Ivanov"), QString()}}) {
        Window window;
        QMimeData data;
        data.setText(dropped);
        dropOnto(window.edtFIO, data);
        QCOMPARE(window.edtFIO->text(), expected);
        // An empty expectation marks the refused drop, so it also decides whether a beep is due.
        QCOMPARE(window.beeps, expected.isEmpty() ? 1 : 0);
    }
}

void TestNameField::inputMethodTextIsHeldToTheRule()
{
    Window window;
    QInputMethodEvent russian;
    russian.setCommitString(QStringLiteral("Олег"));
    QCoreApplication::sendEvent(window.edtFIO, &russian);
    QInputMethodEvent latin;
    // Committed text is not translated by key as typed letters are, so Latin is refused here and
    // not turned into Cyrillic.
    latin.setCommitString(QStringLiteral("Oleg"));
    QCoreApplication::sendEvent(window.edtFIO, &latin);
    QCOMPARE(window.edtFIO->text(), QStringLiteral("Олег"));
    QCOMPARE(window.beeps, 1);
}

// Widgets need a full QApplication, which this macro creates. The moc include below is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestNameField)
#include "TestNameField.moc"
