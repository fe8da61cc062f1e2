/*
 * Applies the shell's background, fonts and centring to this program's windows and frames.
 */
#include "DarmikLook.h"

#include "CaptionFrame.h"

#include <QWidget>

namespace inventory_a {

void paintFlowBackground(QWidget *window)
{
    shell::paintBackground(window, shell::FlowBackground);
}

QGroupBox *captionFrame(const QString &caption, int pixelSize, bool bold, QWidget *parent)
{
    auto *frame = new CaptionFrame(caption, FrameCaptionColour, parent);
    frame->setFont(shell::arialFont(pixelSize, bold));
    return frame;
}

void placeCentred(QWidget *window, int clientWidth, int clientHeight, bool fixedSize)
{
    // The size has to be set before the centring, which would otherwise work from the old one. A
    // fixed size also stops the user from resizing the window.
    if (fixedSize)
        window->setFixedSize(clientWidth, clientHeight);
    else
        window->resize(clientWidth, clientHeight);
    shell::centreOnScreen(window);
}

} // namespace inventory_a
