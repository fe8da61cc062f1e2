#include "DarmikLook.h"

#include "CaptionFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace inventory_a {

QFont arialPx(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void paintFlowBackground(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, FlowBackground);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

QGroupBox *captionFrame(const QString &caption, int pixelSize, bool bold, QWidget *parent)
{
    auto *frame = new CaptionFrame(caption, FrameCaptionColour, parent);
    frame->setFont(arialPx(pixelSize, bold));
    return frame;
}

void placeCentred(QWidget *window, int clientWidth, int clientHeight, bool fixedSize)
{
    if (fixedSize)
        window->setFixedSize(clientWidth, clientHeight);
    else
        window->resize(clientWidth, clientHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect area(QPoint(), QSize(clientWidth, clientHeight));
        area.moveCenter(screen->availableGeometry().center());
        window->move(area.topLeft());
    }
}

} // namespace inventory_a
