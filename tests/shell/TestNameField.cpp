/*
 * Attaches a shell::NameField to a real QLineEdit and checks what reaches the field by typing,
 * paste, drop and input method. A new Window is built for each row or case, and the outcome is
 * read from the field's text, the beep count and the status line. Typed Latin letters are turned
 * into Russian ones, while text that arrives whole is taken or refused as it stands. A refusal
 * costs one beep: one for each refused key, but one for a whole refused text.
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
    Window()
    {
        // The member initialisers create the widgets without a parent. Adding them to this layout
        // makes host their parent, and host deletes them.
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(edtFIO);
        layout->addWidget(edtYear);
        layout->addWidget(StatusBar1);
        edtFIO->setObjectName(QStringLiteral("edtFIO"));
        // Counting replaces the sound. The callback holds `this`, so the Window has to stay where
        // it was built.
        rules = new shell::NameField(edtFIO, StatusBar1, [this] { ++beeps; });
        host.show();
        edtFIO->setFocus();
    }

    QWidget host;
    QLineEdit *edtFIO = new QLineEdit;
    QLineEdit *edtYear = new QLineEdit;
    QStatusBar *StatusBar1 = new QStatusBar;
    shell::NameField *rules = nullptr;
    int beeps = 0;
};

// Types the characters as the keyboard delivers them: each one a key press with that text.
void type(QWidget *widget, const QString &characters)
{
    // The events go straight to the widget and are handled before the call returns, so callers can
    // check the result at once.
    for (const QChar ch : characters) {
        Qt::Key key;
        switch (ch.unicode()) {
        case u'\b': key = Qt::Key_Backspace; break;
        case u'\r': key = Qt::Key_Return; break;
        case u'\x1b': key = Qt::Key_Escape; break;
        case u'\x7f': key = Qt::Key_Delete; break; // as X11 delivers it
        // Qt's key codes for Latin letters are those of the capitals: 'b' becomes 0x42, Key_B. The
        // character itself travels separately as the event's text.
        default: key = static_cast<Qt::Key>(ch.toUpper().unicode()); break;
        }
        // Only capital letters get Shift. '{' is sent without it, so the capital Х expected for it
        // has to come from the character and not from the modifier.
        const Qt::KeyboardModifiers modifiers = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(ch), modifiers);
    }
}

// The status checks compare the whole message, so this must match the text NameField shows letter
// for letter.
const QString warning = QStringLiteral("Только русские буквы");

} // namespace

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
    void dropIsHeldToTheRule();
    void inputMethodTextIsHeldToTheRule();
};

void TestNameField::typing_data()
{
    QTest::addColumn<QString>("before");   // text already in the field
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("status");

    // The plain literals are stored as QString, read as UTF-8, so this source has to stay in that
    // encoding.
    QTest::newRow("Cyrillic") << "" << "Иван" << "Иван" << 0 << "";
    QTest::newRow("space") << "" << " " << " " << 0 << "";
    QTest::newRow("spaces kept as typed") << "" << "  А  б " << "  А  б " << 0 << "";
    QTest::newRow("Latin becomes Russian") << "" << "Bdfy" << "Иван" << 0 << "";
    QTest::newRow("punctuation keys of letters") << "" << "[];',." << "хъжэбю" << 0 << "";
    QTest::newRow("capitals by Shift") << "" << "{}:\"<>" << "ХЪЖЭБЮ" << 0 << "";
    QTest::newRow("digit") << "Иван" << "1" << "Иван" << 1 << warning;
    QTest::newRow("hyphen") << "Иван" << "-" << "Иван" << 1 << warning;
    // Ё and ё stand outside the range А..я and are refused although they are Russian letters. The
    // ` key is refused for the same reason, as it maps to ё.
    QTest::newRow("Ё") << "Иван" << "Ё" << "Иван" << 1 << warning;
    QTest::newRow("ё") << "Иван" << "ё" << "Иван" << 1 << warning;
    QTest::newRow("the key of ё") << "Иван" << "`" << "Иван" << 1 << warning;
    QTest::newRow("slash") << "Иван" << "/" << "Иван" << 1 << warning;
    QTest::newRow("Latin letter outside the layout") << "" << "é" << "" << 1 << warning;
    QTest::newRow("Escape is a refused character") << "" << "\x1b" << "" << 1 << warning;
    // The refused 1 beeps and sets the warning, then the accepted а clears it: text "а", one beep,
    // empty status line.
    QTest::newRow("letter clears the warning") << "" << "1а" << "а" << 1 << "";
    QTest::newRow("space clears the warning") << "" << "1 " << " " << 1 << "";
    QTest::newRow("warning stays until accepted") << "" << "12-" << "" << 3 << warning;
    // Backspace counts as an accepted character, so it clears the warning even with nothing to
    // delete. Enter does the same in the last row.
    QTest::newRow("Backspace in an empty field") << "" << "1\b" << "" << 1 << "";
    QTest::newRow("Backspace deletes") << "Иван" << "\b" << "Ива" << 0 << "";
    // Delete is no typed character: it deletes after the cursor (at the end: nothing) and leaves
    // the status line alone.
    QTest::newRow("Delete is not judged") << "Иван" << "1\x7f" << "Иван" << 1 << warning;
    QTest::newRow("Enter leaves the text") << "Иван" << "1\r" << "Иван" << 1 << "";
}

void TestNameField::typing()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    Window window;
    // setText leaves the cursor at the end, so the keys act after the existing text and Backspace
    // takes its last letter.
    window.edtFIO->setText(before);
    type(window.edtFIO, keys);
    // QTEST reads the expected value from the named column itself, which is why only the inputs
    // are fetched above.
    QTEST(window.edtFIO->text(), "text");
    QTEST(window.beeps, "beeps");
    QTEST(window.StatusBar1->currentMessage(), "status");
}

void TestNameField::mappedLetterReplacesSelection()
{
    Window window;
    window.edtFIO->setText(QStringLiteral("Ива"));
    window.edtFIO->selectAll();
    // The mapped letter must act like ordinary typing: п, from the g key, replaces the selected
    // "Ива".
    type(window.edtFIO, QStringLiteral("g"));
    QCOMPARE(window.edtFIO->text(), QStringLiteral("п"));
    window.edtFIO->setCursorPosition(0);
    // The cursor has to move on after each mapped letter. From position 0, G gives П and t gives е
    // before the old п; a cursor left at 0 would give "еПп".
    type(window.edtFIO, QStringLiteral("Gt"));
    QCOMPARE(window.edtFIO->text(), QStringLiteral("Пеп"));
}

void TestNameField::enterIsReported()
{
    Window window;
    // A spy records only from its creation on, so both are attached before the first key.
    QSignalSpy enter(window.rules, &shell::NameField::enterPressed);
    QSignalSpy changed(window.edtFIO, &QLineEdit::textChanged);
    type(window.edtFIO, QStringLiteral("\r"));
    QCOMPARE(enter.count(), 1);
    // Key_Enter is a different code from the Key_Return that type() sends for '\r', and both must
    // be reported.
    QTest::keyClick(window.edtFIO, Qt::Key_Enter, Qt::KeypadModifier); // the keypad's Enter
    QCOMPARE(enter.count(), 2);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(window.beeps, 0);
}

void TestNameField::navigationAndShortcutsAreNotJudged()
{
    Window window;
    // Raises the warning first, so that a key which wrongly cleared it would show below. This is
    // also the one beep counted.
    type(window.edtFIO, QStringLiteral("1"));
    window.edtFIO->setText(QStringLiteral("Иван"));
    QTest::keyClick(window.edtFIO, Qt::Key_Left);
    QTest::keyClick(window.edtFIO, Qt::Key_Home);
    QTest::keyClick(window.edtFIO, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.edtFIO, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(window.beeps, 1);
    QCOMPARE(window.StatusBar1->currentMessage(), warning); // untouched by keys that type nothing
    // Ctrl+A must still reach the line edit and select everything, and Ctrl+C must leave that
    // selection alone.
    QCOMPARE(window.edtFIO->selectedText(), QStringLiteral("Иван"));

    QTest::keyClick(window.edtFIO, Qt::Key_Tab);
    // The focus counts only once the window is active, which the window system may grant late, so
    // the check is repeated for a while.
    QTRY_VERIFY(window.edtYear->hasFocus());
    QCOMPARE(window.beeps, 1);
}

void TestNameField::pasteIsHeldToTheRule_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("byShortcut");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");

    QTest::newRow("name, Ctrl+V") << "Петров" << true << "Иван Петров" << 0;
    QTest::newRow("name, menu") << "Петров" << false << "Иван Петров" << 0;
    QTest::newRow("Latin, Ctrl+V") << "Petrov" << true << "Иван " << 1;
    QTest::newRow("Latin, menu") << "Petrov" << false << "Иван " << 1;
    QTest::newRow("ё") << "Пётр" << true << "Иван " << 1;
    QTest::newRow("path separator") << "../Петров" << false << "Иван " << 1;
    QTest::newRow("one bad character refuses all") << "Петров1" << true << "Иван " << 1;
    QTest::newRow("character without a code page byte") << "Петров🙂" << true << "Иван " << 1;
    // Past the 32,767 characters at which a line edit cuts by default: judged whole, kept whole.
    const QString longName(40000, u'Ж');
    // The result has 5 + 40,000 characters, so neither the pasted text nor the field may be held
    // to the default limit.
    QTest::newRow("long name") << longName << true << QStringLiteral("Иван ") + longName << 0;
    // The first 32,767 characters are all acceptable. If the text were cut before it was judged,
    // the bad tail would vanish and the paste would pass.
    QTest::newRow("long paste, bad tail") << QString(32767, u'Ж') + QStringLiteral("/../x1") << true << "Иван " << 1;
}

void TestNameField::pasteIsHeldToTheRule()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, byShortcut);
    Window window;
    window.edtFIO->setText(QStringLiteral("Иван "));
    QGuiApplication::clipboard()->setText(clipboard);
    // The two routes differ: the shortcut arrives as a key event, while the context menu calls
    // paste() directly and passes by any key handling.
    if (byShortcut)
        QTest::keyClick(window.edtFIO, Qt::Key_V, Qt::ControlModifier);
    else
        window.edtFIO->paste();
    QTEST(window.edtFIO->text(), "text");
    QTEST(window.beeps, "beeps");
    QFETCH(int, beeps);
    // A row that beeps must show the warning, and one that does not must leave the status line
    // empty.
    QCOMPARE(window.StatusBar1->currentMessage(), beeps ? warning : QString());
}

void TestNameField::dropIsHeldToTheRule()
{
    for (const auto &[dropped, expected] : {std::pair{QStringLiteral("Иванов"), QStringLiteral("Иванов")},
                                           std::pair{QStringLiteral("Ivanov"), QString()}}) {
        // A new window for each case starts the beep count and the text afresh.
        Window window;
        QMimeData data;
        data.setText(dropped);
        const QPoint at = window.edtFIO->rect().center();
        // A drop is preceded by enter and move events, as in a real drag. All three point to
        // `data`, which therefore has to outlive them.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.edtFIO, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.edtFIO, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.edtFIO, &drop);
        QCOMPARE(window.edtFIO->text(), expected);
        QCOMPARE(window.beeps, expected.isEmpty() ? 1 : 0);
    }
}

void TestNameField::inputMethodTextIsHeldToTheRule()
{
    Window window;
    QInputMethodEvent russian;
    // A commit string is finished text that comes without a key press, so rules applied to keys
    // alone would miss it.
    russian.setCommitString(QStringLiteral("Олег"));
    QCoreApplication::sendEvent(window.edtFIO, &russian);
    QInputMethodEvent latin;
    latin.setCommitString(QStringLiteral("Oleg"));
    QCoreApplication::sendEvent(window.edtFIO, &latin);
    // The refused second commit inserts nothing and leaves the first in place; no Latin letter is
    // mapped here.
    QCOMPARE(window.edtFIO->text(), QStringLiteral("Олег"));
    QCOMPARE(window.beeps, 1);
}

// Widgets and the clipboard need a full QApplication, hence a platform plugin.
QTEST_MAIN(TestNameField)
#include "TestNameField.moc"
