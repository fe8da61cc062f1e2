#include "CommonLook.h"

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

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QMargins frame = frameMarginsOf(window);
    const QSize outer = window->size().grownBy(frame);
    // Placed by its client area, which Qt positions exactly; the frame goes around it.
    window->setGeometry(QRect(QPoint(area.x() + area.width() / 2 - outer.width() / 2 + frame.left(),
                                     area.y() + area.height() / 2 - outer.height() / 2 + frame.top()),
                              window->size()));
}

} // namespace shell
