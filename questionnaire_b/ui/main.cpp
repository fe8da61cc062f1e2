#include "SorvelProgram.h"
#include "Startup.h"
#include "ProgramIcons.h"
#include "WindowLook.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The run state lives here, for the whole process, and outlives the windows built on it.
    questionnaire_b::SorvelState state;
    const shell::Program program{
        questionnaire_b::ProgramTitle,
        [&state](shell::ProgramWindows &windows, shell::Dialogs &dialogs) {
            QApplication::setWindowIcon(program_icons::programIcon(QStringLiteral("Sorvel187")));
            return questionnaire_b::buildSorvelWindows(windows, dialogs, state, [] { QCoreApplication::exit(0); });
        },
        QStringLiteral("local.personalitytests.Sorvel187"),
        [&state] { questionnaire_b::fillSorvelBank(state); },
    };
    return shell::startProgram(argc, argv, program);
}
