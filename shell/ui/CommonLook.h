#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>

class QWidget;

namespace shell {

// What the windows of both programs share in look and placement.

// The pale green background of the windows of the test flow and of the About window.
inline const QColor FlowBackground{192, 220, 192};

// Arial at a character height in pixels (at 96 dpi 8 points are 11 pixels, 10 points 13 pixels).
// Where Arial is not installed, fontconfig gives Liberation Sans, which has its metrics.
QFont arialFont(int pixels, bool bold = false);

// The window's own background in the given colour; children that draw none of their own show it.
void paintBackground(QWidget *window, const QColor &colour);

// The frame the desktop draws around the window, as the window system reports it now (none
// before the window manager has framed it, and none on the offscreen platform).
QMargins frameMarginsOf(const QWidget *window);

// Centres the window on its screen by its outer size: left = half the screen width minus half the
// window width, top likewise, every half an integer division. A window placed before it is shown
// has no frame yet: it is placed as if it had the frame the desktop last gave one of our windows,
// and centred again by its real frame as soon as the window manager reports it.
void centreOnScreen(QWidget *window);

} // namespace shell
