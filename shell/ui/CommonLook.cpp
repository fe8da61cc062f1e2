#include "CommonLook.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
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

void placeCentred(QWidget *window, const QMargins &frame)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window->size().grownBy(frame);
    // Placed by its client area, which Qt positions exactly; the frame goes around it.
    window->setGeometry(QRect(QPoint(area.x() + area.width() / 2 - outer.width() / 2 + frame.left(),
                                     area.y() + area.height() / 2 - outer.height() / 2 + frame.top()),
                              window->size()));
}

// A window manager frames a window only once it is mapped, after the program has placed it. This
// watches a window placed before its frame was known and, as soon as the frame is reported,
// centres it again by its outer size. It ends when it has done so, or when the window is hidden
// again: by then the place is the user's.
class FrameWatcher : public QObject
{
public:
    explicit FrameWatcher(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("shellFrameWatcher"));
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Hide) {
            if (m_shown)
                finish();
            return false;
        }
        if (!m_window->isVisible())
            return false;
        m_shown = true;
        const QMargins frame = frameMarginsOf(m_window);
        if (!frame.isNull()) {
            lastFrameSeen = frame;
            finish();
            placeCentred(m_window, frame);
        }
        return false;
    }

    static bool watches(const QWidget *window)
    {
        return window->findChild<QObject *>(QStringLiteral("shellFrameWatcher"), Qt::FindDirectChildrenOnly);
    }

private:
    void finish()
    {
        m_window->removeEventFilter(this);
        setObjectName(QString());
        deleteLater();
    }

    QWidget *m_window;
    bool m_shown = false;
};

} // namespace

void centreOnScreen(QWidget *window)
{
    QMargins frame = frameMarginsOf(window);
    if (frame.isNull()) {
        frame = lastFrameSeen;
        if (!FrameWatcher::watches(window))
            new FrameWatcher(window);
    } else {
        lastFrameSeen = frame;
    }
    placeCentred(window, frame);
}

} // namespace shell
