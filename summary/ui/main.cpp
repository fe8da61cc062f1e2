#include "ExportCommand.h"
#include "GroupReport.h"
#include "HeadlessPlatform.h"
#include "ParentConsole.h"
#include "QtDialogs.h"
#include "QtTranslations.h"
#include "SessionBus.h"
#include "StartupStyle.h"
#include "SummaryWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// Told from the raw arguments, before there is an application object: the command line is an
// option first (`--export …`), and of its exports only the PDF draws.
bool commandLineCall(int argc, char **argv, bool &draws)
{
    if (argc < 2 || !argv[1] || argv[1][0] != '-')
        return false;
    draws = argc > 2 && QString::fromLocal8Bit(argv[2]).endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    return true;
}

int runCommandLine()
{
    QTextStream err(stderr);
    return summary::runCommandLine(QCoreApplication::arguments().mid(1), summary::writeGroupReport, err);
}

} // namespace

int main(int argc, char *argv[])
{
    // Before any other thread runs, since it may set the environment (SessionBus.h).
    shell::keepFromStartingSessionBus();

    bool draws = false;
    if (commandLineCall(argc, argv, draws)) {
        // Before anything writes to standard error: the skipped files, the counts, the usage.
        summary::useParentConsole();
        // Without a window the export needs no display: QtCore alone, or for the PDF's fonts and
        // pages QtGui on a platform that shows nothing.
        if (!draws) {
            QCoreApplication app(argc, argv);
            return runCommandLine();
        }
        shell::chooseHeadlessPlatform();
        QGuiApplication app(argc, argv);
        return runCommandLine();
    }

    QApplication app(argc, argv);
    shell::installStartupStyle();
    shell::installQtTranslations(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("local.personalitytests.ResultsSummary"));
    shell::QtDialogs dialogs(QStringLiteral("Сводка результатов"));
    summary::SummaryWindow window(dialogs);
    window.show();
    // "Open with" and the terminal: the paths given are read as if added.
    window.addPaths(QCoreApplication::arguments().mid(1));
    return app.exec();
}
