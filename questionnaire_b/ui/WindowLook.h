#pragma once

#include "CommonLook.h"

#include <QColor>
#include <QSize>
#include <QString>

class QWidget;

namespace questionnaire_b {

// The look the Sorvel187 windows of the test flow share, on top of the shell's (fonts, the pale
// green background, placement).

inline const QString ProgramTitle = QStringLiteral("Сорвел 187");

inline const QColor FocusYellow(255, 254, 191);

// A top-level window with a title bar carrying only the close box, the given client size fixed,
// and the pale green background.
void makeFlowWindow(QWidget *window, const QString &caption, QSize clientSize);

} // namespace questionnaire_b
