// DarmikEPI's own start-up (running-copy lookup, application, Russian texts, content, all four
// windows, the hand-over listener), ended as soon as the respondent window has painted.
#include "DarmikProgram.h"
#include "EpiSession.h"
#include "FirstPaintExit.h"
#include "RespondentInfo.h"

int main(int argc, char *argv[])
{
    inventory_a::EpiSession session;
    inventory_a::RespondentInfo respondent;
    shell::Program program = inventory_a::darmikProgram(session, respondent);
    const auto build = program.build;
    program.build = [build](shell::ProgramWindows &windows, shell::Dialogs &dialogs) {
        const QString error = build(windows, dialogs);
        if (error.isEmpty())
            windows.mainWindow()->installEventFilter(new FirstPaintExit(windows.mainWindow()));
        return error;
    };
    return shell::startProgram(argc, argv, program);
}
