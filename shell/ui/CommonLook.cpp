#include "CommonLook.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace shell {

QFont arialFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void paintBackground(QWidget *window, const QColor &colour)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

QMargins frameMarginsOf(const QWidget *window)
{
    // Asked of the window system each time: the widget's own copy of the frame can lag behind
    // what the window manager has reported.
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

namespace {

// The frame the window manager last put around one of our windows: the best guess for a window
// that has not been framed yet, since the desktop frames all of them alike.
QMargins lastFrameSeen;

// A frame as Qt reports it while the window manager is still framing the window can be nothing,
// or impossible: seen with its right and bottom edges at minus the window's size, an outer size of
// one pixel. An edge a little below zero is real (Windows reports some frames so).
bool isFrameKnown(const QWidget *window, const QMargins &frame)
{
    return !frame.isNull() && frame.left() + frame.right() > -window->width() / 2
        && frame.top() + frame.bottom() > -window->height() / 2;
}

// Centres the window and returns where its client area was put: placed by its client area, which
// Qt positions exactly; the frame goes around it.
QPoint placeCentred(QWidget *window, const QMargins &frame)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return window->geometry().topLeft();
    const QRect area = screen->geometry();
    const QSize outer = window->size().grownBy(frame);
    const QPoint at(area.x() + area.width() / 2 - outer.width() / 2 + frame.left(),
                    area.y() + area.height() / 2 - outer.height() / 2 + frame.top());
    window->setGeometry(QRect(at, window->size()));
    return at;
}

// A window manager frames a window only once it is mapped, after the program has placed it, and
// Qt may learn the frame in steps (from the window tree first, from the manager's own figures
// later). This watches a window just placed and centres it again by its
// outer size whenever the reported frame differs from the one it was placed with. It ends when the
// window is hidden again or a while after the first showing. It does not end on a move: while the
// manager frames the window, Qt may report a passing position, and a user's move does not change
// the frame, so it is never undone. One move is undone: back to where an earlier placing put the
// window. The window system carries out requests in turn, so an earlier placing can land after a
// later one that Qt, seeing the window already there, never sent; the window is then put where
// the latest placing wants it.
class FrameWatcher : public QObject
{
public:
    FrameWatcher(QWidget *window, const QMargins &placedWith, QPoint placedAt) : QObject(window),
        m_window(window), m_frame(placedWith), m_placedAt(placedAt)
    {
        setObjectName(QStringLiteral("shellFrameWatcher"));
        window->installEventFilter(this);
        // Qt tells the window no event when only the frame's figures change.
        m_poll.setInterval(40);
        connect(&m_poll, &QTimer::timeout, this, &FrameWatcher::check);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            if (event->type() == QEvent::Hide && m_shown)
                finish();
            else
                check();
        }
        return false;
    }

    // Ends the watch of an earlier placing of the window, if one still runs.
    static void endWatch(QWidget *window)
    {
        delete window->findChild<FrameWatcher *>(QStringLiteral("shellFrameWatcher"), Qt::FindDirectChildrenOnly);
    }

private:
    void check()
    {
        if (m_placing || !m_window->isVisible())
            return;
        if (!m_shown) {
            m_shown = true;
            m_sinceShown.start();
            m_poll.start();
        }
        if (m_sinceShown.elapsed() > watchMs) {
            finish();
            return;
        }
        const QMargins frame = frameMarginsOf(m_window);
        if (isFrameKnown(m_window, frame) && frame != m_frame) {
            lastFrameSeen = frame;
            m_frame = frame;
            place();
            return;
        }
        const QPoint now = m_window->geometry().topLeft();
        if (now != m_placedAt && m_earlierPlacings.contains(now))
            place();
    }

    void place()
    {
        m_earlierPlacings.append(m_placedAt);
        // Placing sends the window its move event at once, which check() is not to act on.
        m_placing = true;
        m_placedAt = placeCentred(m_window, m_frame);
        m_placing = false;
    }

    void finish()
    {
        m_poll.stop();
        m_window->removeEventFilter(this);
        setObjectName(QString());
        deleteLater();
    }

    static constexpr qint64 watchMs = 2000;
    QWidget *m_window;
    QMargins m_frame;
    QPoint m_placedAt;               // the client area's place of the latest placing
    QList<QPoint> m_earlierPlacings; // and of those before it
    QTimer m_poll;
    QElapsedTimer m_sinceShown;
    bool m_shown = false;
    bool m_placing = false;
};

} // namespace

void centreOnScreen(QWidget *window)
{
    // The frame Qt reports before the window manager has framed the window can be nothing, or
    // only part of it: either way the window is watched until the frame settles.
    QMargins frame = frameMarginsOf(window);
    if (!isFrameKnown(window, frame))
        frame = lastFrameSeen;
    else
        lastFrameSeen = frame;
    FrameWatcher::endWatch(window);
    const QPoint at = placeCentred(window, frame);
    new FrameWatcher(window, frame, at);
}

} // namespace shell
