/*
 * Restores the program's minimised windows and activates one of them.
 */
#include "RespondentWindow.h"

#include <QApplication>

namespace shell {

RespondentWindow::RespondentWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmFIO"));
}

void RespondentWindow::activationMessage()
{
    QWidget *restored = nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible() || !window->isMinimized())
            continue;
        // Only the minimised bit is cleared, so a maximised window returns maximised.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        // The first restored window is kept, unless the active modal one, which blocks input to
        // others, follows.
        if (!restored || window == QApplication::activeModalWidget())
            restored = window;
    }
    if (restored) {
        restored->raise();
        restored->activateWindow();
    }
}

} // namespace shell
