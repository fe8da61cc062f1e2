#include "Startup.h"

#include "FontWarmUp.h"

#include "InstanceChannel.h"
#include "InstanceClaim.h"
#include "InstanceClient.h"
#include "InstanceServer.h"
#include "QtDialogs.h"
#include "QtTranslations.h"
#include "RespondentWindow.h"
#include "SessionBus.h"
#include "StartupStyle.h"

#include <QApplication>
#include <QThread>

namespace shell {

ProgramWindows::~ProgramWindows()
{
    for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it)
        delete it->data();
}

QList<QWidget *> ProgramWindows::inOrder() const
{
    QList<QWidget *> windows;
    for (const QPointer<QWidget> &window : m_windows) {
        if (window)
            windows.append(window.data());
    }
    return windows;
}

void ProgramWindows::append(QWidget *window)
{
    m_windows.append(window);
}

void bringProgramForward(const ProgramWindows &windows)
{
    QWidget *target = nullptr;
    QWidget *modal = QApplication::activeModalWidget();
    QWidget *main = windows.mainWindow();
    if (modal && modal->isVisible())
        target = modal;
    else if (main && main->isVisible())
        target = main;
    else if (QWidget *active = QApplication::activeWindow(); active && active->isVisible())
        target = active;
    else {
        for (QWidget *window : windows.inOrder()) {
            if (window->isVisible()) {
                target = window;
                break;
            }
        }
    }
    if (!target)
        return;
    if (target->isMinimized())
        target->setWindowState(target->windowState() & ~Qt::WindowMinimized);
    target->raise();
    target->activateWindow();
}

int startProgram(int argc, char **argv, const Program &program)
{
    // A later copy hands over before anything else is loaded: no application object, no windows,
    // no translations, so that the hand-over costs milliseconds.
    const QString socketPath = instance::socketPath();
    if (instance::handOverToRunningCopy(socketPath) == instance::HandOver::HandedOver)
        return 0;

    // Before any other thread runs, since it may set the environment (SessionBus.h).
    keepFromStartingSessionBus();

    // Loaded while the application object connects to the window system, and the program's
    // preparation after it. This thread is made Qt's main thread before another can claim it.
    QThread::currentThread();
    FontWarmUp fonts(program.prepare);

    // The programs read no command line: Qt is given only the program's own name, so that options
    // such as -style, -stylesheet or -reverse cannot change the fixed windows.
    char fallbackName[] = "program";
    int qtArgc = 1;
    char *qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    QApplication app(qtArgc, qtArgv);
    installStartupStyle();
    installQtTranslations(app);
    // The title is not made Qt's application display name: on X11 Qt would append it to every
    // window caption ("методика Дармика-EPI — Darmik101"), and the captions are fixed texts.
    // The desktop shows each window under its own caption; the title captions the error box.
    if (!program.desktopFileName.isEmpty())
        QGuiApplication::setDesktopFileName(program.desktopFileName);

    fonts.wait();

    QtDialogs dialogs(program.title);
    ProgramWindows windows;
    const QString contentError = program.build ? program.build(windows, dialogs)
                                               : QStringLiteral("Программа не создала своих окон.");
    auto *respondent = qobject_cast<RespondentWindow *>(windows.mainWindow());
    if (!contentError.isEmpty() || !respondent) {
        dialogs.showError(nullptr, contentError.isEmpty()
                                       ? QStringLiteral("Программа не создала окно респондента.")
                                       : contentError);
        return 1;
    }

    const QPointer<RespondentWindow> receiver(respondent);
    instance::InstanceServer server({
        [receiver] { return receiver && receiver->respondentVisible(); },
        [receiver] {
            if (receiver)
                receiver->activationMessage();
        },
        [&windows] { bringProgramForward(windows); },
    });
    // A copy that started at about the same time may hold the channel by now: this one then hands
    // over to it and ends without showing anything. Without a runtime folder this copy runs on its
    // own: the program works, only the hand-over to it is missing.
    if (instance::claimChannel(server, socketPath) == instance::Claim::HandedOver)
        return 0;

    respondent->show();
    app.exec();
    return 0;
}

} // namespace shell
