#include "WindowLook.h"

#include <QWidget>

namespace questionnaire_b {

void makeFlowWindow(QWidget *window, const QString &caption, QSize clientSize)
{
    // A window of its own (not a dialog type), so that the desktop keeps it in the task list and
    // it can be minimised like the program's other windows.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint);
    window->setWindowTitle(caption);
    window->setFixedSize(clientSize);
    shell::paintBackground(window, shell::FlowBackground);
}

} // namespace questionnaire_b
