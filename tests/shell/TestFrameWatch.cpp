#include "CommonLook.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

// The windows are centred by their outer frame, and for the first 2 s after the first show a
// watch puts a window back in the middle whenever the window manager reports a new frame, or
// when an earlier placing lands late and moves the window back to where that placing wanted it.
// Anything else that moves the window in that time, a user dragging it, is left alone.
//
// Run under a window manager (with_window_manager.sh): only a real frame, thicker at the top than
// at the bottom, makes the placing before the frame is known differ from the one after it.
class TestFrameWatch : public QObject
{
    Q_OBJECT

private slots:
    void userMoveStaysAndLateEarlierPlacingIsUndone();
};

namespace {

// Where the client area stands when the window with this frame is centred on the screen.
QPoint centredClientArea(const QWidget &window, const QMargins &frame)
{
    const QRect area = window.screen()->geometry();
    const QSize outer = window.size().grownBy(frame);
    return {area.x() + area.width() / 2 - outer.width() / 2 + frame.left(),
            area.y() + area.height() / 2 - outer.height() / 2 + frame.top()};
}

bool watched(const QWidget &window)
{
    return window.findChild<QObject *>(QStringLiteral("shellFrameWatcher"), Qt::FindDirectChildrenOnly);
}

} // namespace

void TestFrameWatch::userMoveStaysAndLateEarlierPlacingIsUndone()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("TestFrameWatch"));
    window.setFixedSize(333, 218);
    // Placed before the first show, as the programs place their windows: no frame is known yet in
    // this process, so the window is centred by its client area alone.
    shell::centreOnScreen(&window);
    const QPoint placedUnframed = centredClientArea(window, QMargins());
    QCOMPARE(window.geometry().topLeft(), placedUnframed);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The window manager frames it, with a title bar that makes the frame thicker at the top, and
    // the watch centres the window again by its outer size. Qt may learn the frame in steps.
    const auto framedAndCentred = [&window] {
        const QMargins frame = shell::frameMarginsOf(&window);
        return frame.top() > frame.bottom() && frame.bottom() >= 0 && frame.left() >= 0 && frame.right() >= 0
            && window.geometry().topLeft() == centredClientArea(window, frame);
    };
    QTRY_VERIFY(framedAndCentred());
    const QMargins frame = shell::frameMarginsOf(&window);
    const QPoint placedFramed = centredClientArea(window, frame);
    QCOMPARE_NE(placedFramed, placedUnframed);

    // The first placing lands late: the window goes back to where it wanted the window, and the
    // watch puts it where the latest placing wants it.
    QVERIFY2(watched(window), "the watch ended before the test could move the window");
    window.setGeometry(QRect(placedUnframed, window.size()));
    // Long enough for the window system to report both moves and for several rounds of the watch.
    QTest::qWait(300);
    QCOMPARE(window.geometry().topLeft(), placedFramed);
    QCOMPARE(window.windowHandle()->geometry().topLeft(), placedFramed);

    // The user moves the window elsewhere while the watch still runs: it stays there, through
    // the rest of the watch and after it.
    QVERIFY2(watched(window), "the watch ended before the test could move the window");
    const QPoint byUser = placedFramed + QPoint(-150, -90);
    window.setGeometry(QRect(byUser, window.size()));
    QTest::qWait(300);
    QCOMPARE(window.geometry().topLeft(), byUser);
    QVERIFY2(watched(window), "the watch ended before it could undo the move");
    QTRY_VERIFY_WITH_TIMEOUT(!watched(window), 5000);
    QTest::qWait(200);
    QCOMPARE(window.geometry().topLeft(), byUser);
    QCOMPARE(window.windowHandle()->geometry().topLeft(), byUser);
    QCOMPARE(shell::frameMarginsOf(&window), frame);
}

QTEST_MAIN(TestFrameWatch)
#include "TestFrameWatch.moc"
