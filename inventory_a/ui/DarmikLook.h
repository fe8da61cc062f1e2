#pragma once

#include <QColor>
#include <QFont>

class QGroupBox;
class QWidget;

namespace inventory_a {

// The look the DarmikEPI windows share: Arial at pixel sizes, the pale green background of the
// test flow and dark red frame captions.
inline const QColor FlowBackground{192, 220, 192};
inline const QColor FrameCaptionColour{128, 0, 0};

QFont arialPx(int pixelSize, bool bold = false);
// The pale green background on the window; children that draw no background of their own show it.
void paintFlowBackground(QWidget *window);
// A frame with its caption in dark red and the given font; the controls inside keep their own.
QGroupBox *captionFrame(const QString &caption, int pixelSize, bool bold, QWidget *parent);
// The window's client area of the given size, fixed or not, in the middle of its screen.
void placeCentred(QWidget *window, int clientWidth, int clientHeight, bool fixedSize);

} // namespace inventory_a
