#pragma once

// Shared by the two answer-click benchmarks: dialogs that must not appear, and finding windows
// and controls by their names.
#include "Dialogs.h"
#include "Startup.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace bench {

// No question, message or file dialog belongs to answering: any of them fails the benchmark.
class NoDialogs final : public shell::Dialogs
{
public:
    bool askYesNo(QWidget *, const QString &, const QString &text, shell::DialogIcon) override
    {
        qFatal("unexpected question: %s", qPrintable(text));
    }
    void showMessage(QWidget *, const QString &, const QString &text) override
    {
        qFatal("unexpected message: %s", qPrintable(text));
    }
    void showError(QWidget *, const QString &text) override { qFatal("unexpected error: %s", qPrintable(text)); }
    std::optional<QString> chooseSaveFile(QWidget *, const shell::SaveFileOptions &) override
    {
        qFatal("unexpected save dialog");
    }
    QStringList chooseOpenFiles(QWidget *, const QString &) override { qFatal("unexpected open dialog"); }
    std::optional<QString> chooseFolder(QWidget *, const QString &) override { qFatal("unexpected folder dialog"); }
};

inline QWidget *window(const shell::ProgramWindows &windows, const char *name)
{
    for (QWidget *w : windows.inOrder()) {
        if (w->objectName() == QLatin1String(name))
            return w;
    }
    qFatal("no window %s", name);
}

template <class T>
inline T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

} // namespace bench

