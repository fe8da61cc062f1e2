#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>

class QWidget;

namespace questionnaire_b {

// The look the windows of the test flow share.

inline const QString ProgramTitle = QStringLiteral("Сорвел 187");

inline const QColor PaleGreen(192, 220, 192);
inline const QColor FocusYellow(255, 254, 191);

// Arial at a character height in pixels (8 points are 11 pixels, 10 points 13 pixels at 96 dpi).
QFont arialPixels(int pixels, bool bold = false);

// A top-level window with a title bar carrying only the close box, the given client size fixed,
// and the pale green background.
void makeFlowWindow(QWidget *window, const QString &caption, QSize clientSize);

// The frame the desktop draws around the window, as the window system reports it now (none
// before the window is first shown).
QMargins frameMarginsOf(const QWidget *window);

// Centres the window on its screen by its outer size: left = half the screen width minus half the
// window width, top likewise, every half an integer division.
void centreOnScreen(QWidget *window);

} // namespace questionnaire_b
