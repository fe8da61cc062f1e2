/*
 * Checks the appearance of the windows against fixed values: texts, fonts, sizes, colours, tab
 * order and the menu. Controls are found by object name, so the names are part of what is tested.
 * Most checks read widget properties, but colours are also counted in a grabbed picture, because a
 * palette entry alone does not show what gets painted. Tests that depend on visibility or final
 * layout show the window first; the others read it as built. A test makes its own DarmikRun, so a
 * shown window does not affect the next test.
 */
#include "DarmikRun.h"

#include "EpiInstruction.h"
#include "EpiItemBank.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>

using namespace inventory_a_testing;

namespace {

// Tries the control types one after another, so that one data table can cover frames, labels,
// buttons, edits, memos and the status bar.
QString textOf(const QObject *control)
{
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(control))
        return memo->toPlainText();
    if (const auto *status = qobject_cast<const QStatusBar *>(control))
        return status->currentMessage();
    // Not an empty string: several rows expect "", and a control of an unhandled type must not
    // pass for one of them.
    return QStringLiteral("<no text>");
}

// Any name other than the first two gives the results window, so a mistyped window name in a data
// row is tested against that one.
QWidget *windowNamed(const DarmikRun &run, const QString &name)
{
    if (name == u"frmFIO")
        return run.frmFIO();
    if (name == u"frmTest")
        return run.frmTest();
    return run.frmDiagramma();
}

// How many pixels of the widget's own drawing are clearly of the colour family: reddish for the
// frame captions, purple for the answer captions. The pale green background is neither.
int pixelsWhere(QWidget *widget, bool (*matches)(QColor))
{
    // grab() paints the widget together with its children, and works on a window that is not
    // shown. The picture is in device pixels, so counts grow with the screen's scale; callers
    // therefore compare them with 0 only.
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

// Red has to lead both other channels by more than 60. Purple (128, 0, 128) fails since red does
// not lead blue, and the pale green (192, 220, 192) fails since red is below green.
bool reddish(QColor c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 60; }
// Red and blue both have to lead green by more than 50. Purple (128, 0, 128) passes with a lead of
// 128; a pixel blended halfway with (192, 220, 192) is (160, 110, 160), a lead of exactly 50, and
// is not counted. Faint glyph edges are thus left out.
bool purplish(QColor c) { return c.red() > c.green() + 50 && c.blue() > c.green() + 50; }

} // namespace

// What the windows look like: names, texts, fonts, colours, sizes, borders and tab order.
class TestDarmikWindows : public QObject
{
    Q_OBJECT

private slots:
    void controlsHaveTheirNamesTextsAndFonts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");

        // The long texts come from the same loaders the program has, so the rows check that the
        // window shows them and do not repeat their wording.
        QString error;
        const QString instruction = inventory_a::EpiInstruction::load(error).value().join(u'\n');
        const QString first = inventory_a::EpiItemBank::load(error).value().statement(1);
        // The row is tagged with window and control together, because names such as GroupBox1 and
        // Memo1 occur in more than one window and would not be unique alone.
        const auto row = [](const char *window, const char *control, const QString &text, int px, bool bold) {
            QTest::addRow("%s %s", window, control) << window << control << text << px << bold;
        };
        row("frmFIO", "GroupBox1", "Информация", 12, true);
        row("frmFIO", "Label2", "Введите информацию о тестируемом", 12, false);
        row("frmFIO", "lblFIO", "Фамилия Имя Отчество", 12, true);
        row("frmFIO", "edtFIO", "", 13, false);
        row("frmFIO", "GroupBox2", "Инструкция", 12, true);
        row("frmFIO", "Memo1", instruction, 13, false);
        row("frmFIO", "btnNext", "Начало теста", 11, false);
        row("frmFIO", "btnExit", "Выход из теста", 11, false);
        row("frmFIO", "spdbtnAbout", "О проекте", 12, false);
        row("frmFIO", "StatusBar1", "", 11, false);
        // The first statement and its number are expected without start() or any answer, so the
        // test window must be filled when it is built.
        row("frmTest", "grboxVopros", "1/57", 11, false);
        row("frmTest", "lblVopros", first, 13, true);
        row("frmTest", "GroupBox1", "Выбери степень своего согласия с утверждением", 11, false);
        row("frmTest", "BitBtn_3", "Да", 21, true);
        row("frmTest", "BitBtn_2", "Нет", 21, true);
        // Empty, as no questionnaire has been gone through in this test.
        row("frmDiagramma", "Memo1", "", 13, false);
    }
    void controlsHaveTheirNamesTextsAndFonts()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        DarmikRun run;
        const QWidget *widget = windowNamed(run, window)->findChild<QWidget *>(control);
        // Without this check a missing control would end in a null dereference instead of a
        // message with its name.
        QVERIFY2(widget, qPrintable(control));
        QTEST(textOf(widget), "text");
        // family() gives the family that was asked for, not the one the system found, so the check
        // holds on machines without Arial.
        QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
        // pixelSize() is -1 for a font set in points, so the size has to be given in pixels to
        // pass.
        QTEST(widget->font().pixelSize(), "pixelSize");
        QTEST(widget->font().bold(), "bold");
    }

    void windowsHaveTheirCaptionsSizesAndBorders_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<bool>("minimise");
        QTest::addColumn<bool>("maximise");
        QTest::addColumn<bool>("green");

        QTest::newRow("respondent") << "frmFIO" << "методика Дармика-EPI" << QSize(448, 358) << true << false
                                    << false << true;
        QTest::newRow("test") << "frmTest" << "методика Дармика-EPI" << QSize(422, 225) << true << true << false
                              << true;
        QTest::newRow("results") << "frmDiagramma" << "Результаты теста Дармик-EPI" << QSize(367, 144) << false
                                 << true << true << false;
    }
    void windowsHaveTheirCaptionsSizesAndBorders()
    {
        QFETCH(QString, window);
        QFETCH(QSize, clientSize);
        QFETCH(bool, fixed);
        DarmikRun run;
        QWidget *w = windowNamed(run, window);
        QTEST(w->windowTitle(), "caption");
        QCOMPARE(w->size(), clientSize);
        // Fixed means that the minimum and the maximum both equal the client size. For the results
        // window the expected value is false, so pinning it to 367 by 144 would fail as well.
        QCOMPARE(w->minimumSize() == clientSize && w->maximumSize() == clientSize, fixed);
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        QTEST(bool(w->windowFlags() & Qt::WindowMinimizeButtonHint), "minimise");
        QTEST(bool(w->windowFlags() & Qt::WindowMaximizeButtonHint), "maximise");
        // An exact match of the palette colour in both directions: the first two windows must have
        // it and the results window must not.
        QTEST(w->palette().color(QPalette::Window) == QColor(192, 220, 192), "green");

        // In the middle of the screen.
        const QPoint centre = w->screen()->availableGeometry().center();
        // One pixel of slack because centres are rounded to whole pixels. In an area 1921 wide the
        // centre is 960, while a window 422 wide placed at 749 ends at 1170 and has its centre at
        // 959.
        QVERIFY(qAbs(w->geometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(w->geometry().center().y() - centre.y()) <= 1);

        // Nothing sticks out of the client area.
        w->show();
        // Children of a hidden window report isVisible() as false, so without showing it the loop
        // below would skip them all and check nothing.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (const QWidget *child : w->findChildren<QWidget *>()) {
            // Hidden controls take no space on screen, and child windows such as menus have a
            // position of their own outside the client area.
            if (!child->isVisible() || child->isWindow())
                continue;
            // A child's position is relative to its direct parent, which may be a group box, so it
            // is mapped to the window before the comparison.
            const QRect inWindow(child->mapTo(w, QPoint(0, 0)), child->size());
            QVERIFY2(w->rect().contains(inWindow), qPrintable(child->objectName()));
        }
    }

    void respondentWindowDetails()
    {
        DarmikRun run;
        QVERIFY(run.start());
        auto *image = DarmikRun::control<QLabel>(run.frmFIO(), "Image1");
        // The size is divided by the picture's pixel ratio, so a 64 by 64 picture at ratio 2 also
        // counts as 32 by 32.
        QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
        QCOMPARE(image->parentWidget()->objectName(), QStringLiteral("GroupBox1"));
        QCOMPARE(DarmikRun::control<QWidget>(run.frmFIO(), "edtFIO")->parentWidget()->objectName(),
                 QStringLiteral("GroupBox1"));
        // Without focus the About button stays out of the tab chain, in line with the order
        // expected in tabOrder.
        QCOMPARE(DarmikRun::control<QWidget>(run.frmFIO(), "spdbtnAbout")->focusPolicy(), Qt::NoFocus);
        QVERIFY(qobject_cast<QToolButton *>(DarmikRun::control<QWidget>(run.frmFIO(), "spdbtnAbout")));

        auto *memo = DarmikRun::control<QPlainTextEdit>(run.frmFIO(), "Memo1");
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->frameShape(), QFrame::NoFrame);
        QCOMPARE(memo->parentWidget()->objectName(), QStringLiteral("GroupBox2"));
        // All eight lines in view, without scrolling.
        QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);

        // Frame captions are dark red, the texts inside the frame are not.
        QVERIFY(pixelsWhere(DarmikRun::control<QWidget>(run.frmFIO(), "GroupBox1"), reddish) > 0);
        // Children inherit colours from their parent unless told otherwise, so the caption's red
        // could spread to them; each is grabbed on its own to rule that out.
        QCOMPARE(pixelsWhere(DarmikRun::control<QWidget>(run.frmFIO(), "Label2"), reddish), 0);
        QCOMPARE(pixelsWhere(DarmikRun::control<QWidget>(run.frmFIO(), "edtFIO"), reddish), 0);
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("respondent") << "frmFIO" << QStringList{"edtFIO", "btnNext", "btnExit", "Memo1"};
        QTest::newRow("test") << "frmTest" << QStringList{"BitBtn_3", "BitBtn_2"};
    }
    void tabOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        DarmikRun run;
        QWidget *w = windowNamed(run, window);
        QWidget *first = w->findChild<QWidget *>(order.first());
        QStringList chain;
        QWidget *next = first;
        // The focus chain is a ring, so the walk stops when it is back at its starting point, and
        // starts at the expected first control so that the result does not depend on where the
        // ring begins. The body runs before the test because next equals first at the outset.
        do {
            // Widgets that Tab does not reach are passed over, and so is the window itself.
            // Visibility is not looked at: the hidden Memo1 of the test window would turn up in
            // the chain if it accepted Tab.
            if (next->focusPolicy() & Qt::TabFocus && !next->isWindow())
                chain << next->objectName();
            next = next->nextInFocusChain();
        } while (next != first);
        QCOMPARE(chain, order);
    }

    void testWindowDetails()
    {
        DarmikRun run;
        run.frmTest()->show();
        QVERIFY(QTest::qWaitForWindowExposed(run.frmTest()));
        auto *label = DarmikRun::control<QLabel>(run.frmTest(), "lblVopros");
        QCOMPARE(label->size(), QSize(361, 73));
        QVERIFY(label->wordWrap());
        QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("grboxVopros"));

        for (const char *name : {"BitBtn_3", "BitBtn_2"}) {
            auto *button = DarmikRun::control<QPushButton>(run.frmTest(), name);
            QCOMPARE(button->size(), QSize(50, 50));
            QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("GroupBox1"));
            QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(128, 0, 128));
            // The palette holds the right colour by now, but a style may ignore it; counting
            // pixels shows that the caption is really painted purple.
            QVERIFY(pixelsWhere(button, purplish) > 0);
        }
        // The two x values can be compared because both buttons were just found to have GroupBox1
        // as parent.
        QVERIFY(DarmikRun::control<QWidget>(run.frmTest(), "BitBtn_3")->x()
                < DarmikRun::control<QWidget>(run.frmTest(), "BitBtn_2")->x());
        QVERIFY(pixelsWhere(DarmikRun::control<QWidget>(run.frmTest(), "grboxVopros"), reddish) > 0);
        QCOMPARE(pixelsWhere(label, reddish), 0);

        // The hidden statement list: line k - 1 is item k, never wrapped.
        auto *memo = DarmikRun::control<QPlainTextEdit>(run.frmTest(), "Memo1");
        // Meaningful only because the window is already shown; in a hidden window any child would
        // pass.
        QVERIFY(!memo->isVisible());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QString error;
        QCOMPARE(memo->toPlainText().split(u'\n'), inventory_a::EpiItemBank::load(error).value().lines());

        auto *bevel = DarmikRun::control<QFrame>(run.frmTest(), "Bevel1");
        // The border frame has to cover the whole client area, starting at (0, 0).
        QCOMPARE(bevel->geometry(), run.frmTest()->rect());
        QCOMPARE(bevel->frameShadow(), QFrame::Sunken);
    }

    // Every statement fits the label's four lines or so, so none is cut off.
    void everyStatementFitsTheLabel()
    {
        DarmikRun run;
        auto *label = DarmikRun::control<QLabel>(run.frmTest(), "lblVopros");
        const QFontMetrics metrics(label->font());
        QString error;
        const QStringList statements = inventory_a::EpiItemBank::load(error).value().lines();
        for (const QString &text : statements) {
            // The 1000 leaves room below so that the text can wrap to as many lines as it needs
            // within the label's width; the returned rectangle is the space really taken.
            const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 1000),
                                                      Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
            QVERIFY2(needed.height() <= label->height(), qPrintable(text));
            // Wrapping happens between words, so a single word wider than the label would still
            // stick out sideways.
            QVERIFY2(needed.width() <= label->width(), qPrintable(text));
        }
        // So would a statement of the longest length allowed: any 141 characters of this wording.
        const QString wording = statements.join(u' ');
        // Takes pieces side by side, characters 0 to 140, then 141 to 281 and so on. The loop
        // condition drops a last piece shorter than 141, which would prove less than the full
        // ones.
        for (qsizetype from = 0; from + 141 <= wording.size(); from += 141) {
            const QString text = wording.mid(from, 141);
            const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 1000),
                                                      Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
            // Height alone is checked here, as the words themselves were already measured for
            // width above.
            QVERIFY2(needed.height() <= label->height(), qPrintable(text));
        }
    }

    void resultsMenu()
    {
        DarmikRun run;
        auto *bar = DarmikRun::control<QMenuBar>(run.frmDiagramma(), "ActionMainMenuBar1");
        auto *save = DarmikRun::control<QAction>(run.frmDiagramma(), "acFileSave");
        auto *exit = DarmikRun::control<QAction>(run.frmDiagramma(), "acExit");
        QCOMPARE(save->text(), QStringLiteral("Сохранить как текст..."));
        QVERIFY(!save->icon().isNull());
        QCOMPARE(exit->text(), QStringLiteral("Выход"));

        const QList<QAction *> top = bar->actions();
        // Two entries of different kinds: a menu that holds the save action, and the exit action
        // placed directly on the bar.
        QCOMPARE(top.size(), 2);
        QCOMPARE(top[0]->text(), QStringLiteral("Файл"));
        QVERIFY(top[0]->menu());
        // The lists are compared by pointer, so the menu must hold the very action found by name
        // and nothing else, separators included.
        QCOMPARE(top[0]->menu()->actions(), QList<QAction *>{save});
        QCOMPARE(top[1], exit);
        // A native bar would be drawn outside the window on systems such as macOS, and the layout
        // checks below need it inside.
        QVERIFY(!bar->isNativeMenuBar());

        auto *memo = DarmikRun::control<QPlainTextEdit>(run.frmDiagramma(), "Memo1");
        QVERIFY(memo->isReadOnly());
        run.frmDiagramma()->show();
        QVERIFY(QTest::qWaitForWindowExposed(run.frmDiagramma()));
        // The text fills the window below the bar.
        QCOMPARE(memo->geometry().bottom(), run.frmDiagramma()->rect().bottom());
        QCOMPARE(memo->width(), run.frmDiagramma()->width());
        // bottom() is the bar's last pixel row, so a bar of rows 0 to 20 gives 20 and a memo right
        // below it starts at 21.
        QVERIFY(memo->y() >= bar->geometry().bottom());
    }
};

// Creates the application object before the windows and runs the private slots. The moc output is
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestDarmikWindows)
#include "TestDarmikWindows.moc"
