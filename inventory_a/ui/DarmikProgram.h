#pragma once

#include "DiagrammaUnit.h"
#include "Startup.h"

#include <functional>

namespace inventory_a {

class EpiSession;
struct RespondentInfo;

// How DarmikEPI is put together: its windows, created hidden in the order frmFIO, frmDiagramma,
// frmTest, frmAbout, and the chain between them (respondent → test → results, About on request).
// The run state belongs to main and lives as long as the windows.
struct DarmikParts
{
    EpiSession &session;
    RespondentInfo &respondent;
    // The day written into the result; the real date unless a test fixes it.
    TfrmDiagramma::Today today = &QDate::currentDate;
    // What every way out of the program calls: QCoreApplication::exit(0) unless a test watches it.
    std::function<void()> endProgram;
};

// Loads the content and builds the windows; empty, or the message to show when the content
// cannot be used.
QString buildDarmikWindows(shell::ProgramWindows &windows, shell::Dialogs &dialogs, const DarmikParts &parts);

// The program as the shared start-up runs it, titled "Darmik101".
shell::Program darmikProgram(EpiSession &session, RespondentInfo &respondent);

} // namespace inventory_a
