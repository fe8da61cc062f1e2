#include "ExportCommand.h"

#include <QCoreApplication>
#include <QTextStream>

// `--export FILE PATH…` writes the summary without a window and needs no display: the
// application object is QtCore's alone.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    return summary::runCommandLine(QCoreApplication::arguments().mid(1), {}, err);
}
