#include "DarmikLook.h"

#include <QGroupBox>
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

void styleFrame(QGroupBox *frame, int pixelSize, bool bold)
{
    frame->setFont(arialPx(pixelSize, bold));
    // Only the caption is red: a palette colour would pass on to every label inside the frame.
    frame->setStyleSheet(QStringLiteral("QGroupBox::title { color: rgb(%1, %2, %3); }")
                             .arg(FrameCaptionColour.red())
                             .arg(FrameCaptionColour.green())
                             .arg(FrameCaptionColour.blue()));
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
