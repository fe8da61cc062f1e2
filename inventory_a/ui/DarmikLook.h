#pragma once

#include "CommonLook.h"

#include <QColor>

class QGroupBox;
class QString;
class QWidget;

namespace inventory_a {

// The look the DarmikEPI windows share on top of the shell's (Arial at pixel sizes, the pale
// green background of the test flow): dark red frame captions.
inline const QColor FrameCaptionColour{128, 0, 0};

// The pale green background on the window; children that draw no background of their own show it.
void paintFlowBackground(QWidget *window);
// A frame with its caption in dark red and the given font; the controls inside keep their own.
QGroupBox *captionFrame(const QString &caption, int pixelSize, bool bold, QWidget *parent);
// The window's client area of the given size, fixed or not, in the middle of its screen.
void placeCentred(QWidget *window, int clientWidth, int clientHeight, bool fixedSize);

} // namespace inventory_a
