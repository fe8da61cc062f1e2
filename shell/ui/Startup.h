#pragma once

#include "Dialogs.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

// The start-up both programs share. main() of each program is one call:
//
//     return shell::startProgram(argc, argv, {u"Darmik101"_s, buildWindows});
//
// startProgram first looks for a running copy of either program (the single-instance channel,
// InstanceChannel.h) and, when one answers, hands the user over to it and returns 0 without a
// QApplication. Otherwise it creates the application (meanwhile the program prepares what needs no
// window system), loads Qt's Russian texts, sets the title, lets the program build all its windows
// hidden, listens for later copies, shows the main window and runs the event loop.
namespace shell {

// The program's windows in creation order; the first is the main window (the respondent window,
// a RespondentWindow). It owns them and destroys them in reverse order when the start-up ends,
// before the QApplication goes.
class ProgramWindows
{
public:
    ProgramWindows() = default;
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    // Constructs a top-level window (no parent), hidden, appends it and returns it.
    template <class W, class... Args>
    W *create(Args &&...args)
    {
        auto *window = new W(std::forward<Args>(args)...);
        append(window);
        return window;
    }

    QWidget *mainWindow() const { return m_windows.isEmpty() ? nullptr : m_windows.first().data(); }
    QList<QWidget *> inOrder() const;

private:
    void append(QWidget *window);

    QList<QPointer<QWidget>> m_windows;
};

struct Program
{
    // The application title ("Darmik101", "Сорвел 187"): the caption of the standard error box.
    QString title;

    // Loads the content and creates every window hidden through `windows`, in the program's order,
    // the respondent window (a RespondentWindow) first. Returns an empty string, or a message for
    // the user when the content cannot be used: the start-up then shows it in the standard error
    // box and ends with exit code 1. `dialogs` lives as long as the windows.
    std::function<QString(ProgramWindows &windows, Dialogs &dialogs)> build;

    // The installed desktop entry's id without ".desktop" (e.g. "local.personalitytests.DarmikEPI"),
    // so that the desktop matches the windows to the menu entry's name and icon (the Wayland app id).
    // Optional: left empty, the windows carry the program's file name.
    QString desktopFileName = {};

    // Optional work that needs no window system, such as reading compiled-in content: it runs
    // beside the application's connection to the window system, on another thread where one can
    // be had, and has finished before `build` is called. It must touch no widget, window or other
    // GUI object; what it makes, `build` takes over (and reports, if it failed).
    std::function<void()> prepare = {};
};

// The whole start-up; see the top of this file. Returns the process's exit code: 0 after a
// hand-over and when the event loop ends, 1 when the content cannot be used.
int startProgram(int argc, char **argv, const Program &program);

// The foreground request of a later copy: the respondent window when it is visible and no modal
// window is open, otherwise the window the user works in (the modal window, the active window, or
// the first visible window in creation order) is raised and activated. Nothing when no window of
// the program is visible.
void bringProgramForward(const ProgramWindows &windows);

} // namespace shell
