/*
 * Checks the About window: its fixed layout, colours, picture and text, and which keys and buttons
 * close it. The layout tests create the window and read its controls directly. The tests of
 * closing go through runModal(), which opens the window with exec() and runs the test's steps from
 * inside that event loop. A check that fails in those steps leaves just the lambda, so results are
 * carried out in local flags and verified after the window has closed.
 */
#include "AboutUnit.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using shell::TfrmAbout;

namespace {

const QColor paleGreen(192, 220, 192);

// Runs the window modally, as the programs do, with `during` called once it is up. Returns
// whether exec() came back on its own; a window that does not close is closed after a while.
bool runModal(TfrmAbout &about, const std::function<void()> &during)
{
    // Written by the second timer below and read after exec() has returned, in the same call.
    bool stuck = false;
    // exec() blocks, so the steps have to be queued beforehand; a timer of 0 ms fires as soon as
    // the event loop runs. Waiting for the active window matters because focus and key checks
    // depend on it.
    QTimer::singleShot(0, &about, [&] {
        QTRY_VERIFY(about.isActiveWindow());
        during();
    });
    // Ends a run that would otherwise hang: after 5 seconds done(0) makes exec() return, and stuck
    // records that the window was still open.
    QTimer::singleShot(5000, &about, [&] {
        stuck = about.isVisible();
        about.done(0);
    });
    about.exec();
    return !stuck;
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void windowAsDefined();
    void controlsInPlace_data();
    void controlsInPlace();
    void pictureScaledProportionally();
    void textAsDefined();
    void escapeClosesFromAnyControl_data();
    void escapeClosesFromAnyControl();
    void otherKeysLeaveItOpen_data();
    void otherKeysLeaveItOpen();
    void okAndCloseBoxClose();
    void reopenedLooksTheSame();
};

void TestAbout::windowAsDefined()
{
    TfrmAbout about;
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.contentError(), QString());
    QCOMPARE(about.windowTitle(), QStringLiteral("О проекте"));
    QCOMPARE(about.size(), QSize(552, 385));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(about.palette().color(QPalette::Window), paleGreen);
    QCOMPARE(about.font().family(), QStringLiteral("Arial"));
    QCOMPARE(about.font().pixelSize(), 14);
    // QFontInfo tells which font was really picked, while font() just repeats what was asked for.
    QCOMPARE(QFontInfo(about.btnOK->font()).pixelSize(), 14);
#ifdef Q_OS_WIN
    // Windows has Arial; under Wine the tests' prefix maps Arial to Liberation Sans by name.
    QCOMPARE(QFontInfo(about.font()).family(), QStringLiteral("Arial"));
#else
    // fonts-liberation stands in for Arial with the same metrics.
    QCOMPARE(QFontInfo(about.font()).family(), QStringLiteral("Liberation Sans"));
#endif
    QVERIFY(!about.isVisible());

    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QRect screen = about.screen()->availableGeometry();
    // One pixel of tolerance covers the rounding in QRect::center() for even sizes, such as the
    // width of 552.
    QVERIFY(qAbs(about.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(about.geometry().center().y() - screen.center().y()) <= 1);
}

void TestAbout::controlsInPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Image1") << "Image1" << QRect(9, 9, 148, 330);
    QTest::newRow("Memo1") << "Memo1" << QRect(168, 9, 375, 317);
    QTest::newRow("btnOK") << "btnOK" << QRect(462, 347, 85, 29);
}

void TestAbout::controlsInPlace()
{
    QFETCH(QString, name);
    TfrmAbout about;
    auto *control = about.findChild<QWidget *>(name);
    QVERIFY(control);
    // QTEST compares with the value in the named data column, so the rectangle needs no QFETCH.
    QTEST(control->geometry(), "geometry");
    // Not a data row, because just its top left corner is checked and not its size.
    QCOMPARE(about.findChild<QWidget *>(QStringLiteral("Bevel2"))->geometry().topLeft(), QPoint(174, 333));
}

void TestAbout::pictureScaledProportionally()
{
    TfrmAbout about;
    // Decoded when the window is shown, not before it is needed.
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QPixmap shown = about.Image1->pixmap();
    // The source size is checked first, as the numbers below depend on it. Filling the width of
    // 148 would need a height of 148 * 506 / 220, about 340, which is more than 330.
    QCOMPARE(about.picture().size(), QSize(220, 506));
    // 220 × 506 into 148 × 330: the height limits, 330 / 506 of the width is 143.
    QCOMPARE(shown.size(), QSize(143, 330));
    QCOMPARE(about.Image1->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // The picture itself, not a blank: the sky at the top is lighter than the hills at the bottom.
    const QImage image = shown.toImage();
    // Both points lie inside the scaled 143 × 330 picture. The margin of 40 grey levels keeps a
    // plain area, where both would be equal, from passing.
    QVERIFY(qGray(image.pixel(70, 10)) > qGray(image.pixel(70, 320)) + 40);
}

void TestAbout::textAsDefined()
{
    TfrmAbout about;
    QFile file(QStringLiteral(ABOUT_TEXT));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Both sides are trimmed, so blank lines or a final line break at the ends of the file make no
    // difference.
    const QString expected = QString::fromUtf8(file.readAll()).trimmed();
    // The text is laid out for the window's first showing, not at its creation.
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.Memo1->toPlainText().trimmed(), expected);

    QVERIFY(about.Memo1->isReadOnly());
    QCOMPARE(about.Memo1->frameShape(), QFrame::NoFrame);
    QCOMPARE(about.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const QPalette palette = about.Memo1->palette();
    QCOMPARE(palette.color(QPalette::Base), paleGreen);
    // Without equal colours for both states a selection would change its look when the window or
    // the text loses the focus.
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight), palette.color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::HighlightedText),
             palette.color(QPalette::Active, QPalette::HighlightedText));
    QCOMPARE(about.btnOK->text(), QStringLiteral("OK"));
}

void TestAbout::escapeClosesFromAnyControl_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("scroll");
    QTest::newRow("OK") << "btnOK" << false << false;
    QTest::newRow("text") << "Memo1" << false << false;
    QTest::newRow("text with a selection") << "Memo1" << true << false;
    // Selecting and scrolling put the text control into other states, in which it must still let
    // Escape through to the window.
    QTest::newRow("text scrolled, with a selection") << "Memo1" << true << true;
}

void TestAbout::escapeClosesFromAnyControl()
{
    QFETCH(QString, focus);
    QFETCH(bool, select);
    QFETCH(bool, scroll);
    TfrmAbout about;
    const bool closed = runModal(about, [&] {
        QCOMPARE(QApplication::focusWidget(), about.btnOK); // the focus is on OK when it opens
        auto *control = about.findChild<QWidget *>(focus);
        control->setFocus();
        // Waits for the focus to arrive, so that the key below goes to the control the row is
        // about.
        QTRY_COMPARE(QApplication::focusWidget(), control);
        if (select) {
            QTest::keyClick(about.Memo1, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(about.Memo1->textCursor().hasSelection());
        }
        if (scroll) {
            // With nothing to scroll the row would test the same as the one before it.
            QVERIFY(about.Memo1->verticalScrollBar()->maximum() > 0);
            about.Memo1->verticalScrollBar()->setValue(about.Memo1->verticalScrollBar()->maximum());
        }
        QTest::keyClick(control, Qt::Key_Escape);
    });
    QVERIFY2(closed, "Escape did not close the window");
    QVERIFY(!about.isVisible());
}

void TestAbout::otherKeysLeaveItOpen_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier);
    QTest::newRow("A") << int(Qt::Key_A) << int(Qt::NoModifier);
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << int(Qt::NoModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
}

// With the focus in the text, no key but Escape closes the window, nor presses OK.
void TestAbout::otherKeysLeaveItOpen()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TfrmAbout about;
    // Counts presses of OK separately, since a key could press the button without closing the
    // window.
    QSignalSpy ok(about.btnOK, &QPushButton::clicked);
    bool stillOpen = false;
    runModal(about, [&] {
        about.Memo1->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), about.Memo1);
        QTest::keyClick(about.Memo1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Lets a close that the key may have queued take effect before visibility is read.
        QCoreApplication::processEvents();
        // Has to be read before done(0) below, which hides the window in any case. The flag starts
        // as false, so a check that fails earlier also fails the test.
        stillOpen = about.isVisible();
        // Nothing shows OK as the button that Return would press.
        QVERIFY(!about.btnOK->isDefault());
        about.done(0);
    });
    QVERIFY2(stillOpen, "the key closed the window");
    QCOMPARE(ok.count(), 0);
    QCOMPARE(about.Memo1->toPlainText().trimmed().isEmpty(), false);
}

void TestAbout::okAndCloseBoxClose()
{
    TfrmAbout about;
    // One window object is opened five times, so these runs also show that it can be used again
    // after closing. Return and keypad Enter do press OK here, because the button itself has the
    // focus.
    QVERIFY(runModal(about, [&] { QTest::keyClick(about.btnOK, Qt::Key_Space); }));
    QVERIFY(runModal(about, [&] { QTest::mouseClick(about.btnOK, Qt::LeftButton); }));
    QVERIFY(runModal(about, [&] { QTest::keyClick(about.btnOK, Qt::Key_Return); }));
    QVERIFY(runModal(about, [&] { QTest::keyClick(about.btnOK, Qt::Key_Enter, Qt::KeypadModifier); }));
    QVERIFY(runModal(about, [&] { about.close(); }));
}

void TestAbout::reopenedLooksTheSame()
{
    TfrmAbout about;
    QRect firstGeometry;
    runModal(about, [&] {
        firstGeometry = about.geometry();
        // Focus, selection and scroll position are all moved away from their opening state, so
        // that the second run can tell a reset from a state that was left alone.
        about.Memo1->setFocus();
        QTest::keyClick(about.Memo1, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        about.Memo1->verticalScrollBar()->setValue(about.Memo1->verticalScrollBar()->maximum());
        QTest::keyClick(about.Memo1, Qt::Key_Escape);
    });
    const QString text = about.Memo1->toPlainText();
    // Becomes true after the last check in the second run, so it proves that the steps ran at all
    // and got to their end.
    bool checked = false;
    runModal(about, [&] {
        QCOMPARE(about.geometry(), firstGeometry);
        QCOMPARE(about.Memo1->toPlainText(), text);
        QCOMPARE(about.Memo1->verticalScrollBar()->value(), 0);
        QVERIFY(!about.Memo1->textCursor().hasSelection());
        QCOMPARE(QApplication::focusWidget(), about.btnOK);
        checked = true;
        about.close();
    });
    QVERIFY(checked);
}

QTEST_MAIN(TestAbout)
#include "TestAbout.moc"
