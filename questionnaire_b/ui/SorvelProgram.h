#pragma once

#include "FactorSession.h"
#include "FactorTable.h"
#include "ItemBank.h"
#include "RespondentInfo.h"

#include <QString>

#include <functional>
#include <optional>

namespace shell {
class Dialogs;
class ProgramWindows;
} // namespace shell

namespace questionnaire_b {

// The run state of the program, shared by its windows. main() owns it, and it outlives the windows.
struct SorvelState
{
    ItemBank bank;
    FactorTable table;
    RespondentInfo respondent;
    std::optional<FactorSession> session; // made once the bank is filled
    std::optional<QString> bankFilled;    // FillItemBank's answer, once it has run
};

// Fills the item bank once (FillItemBank) and keeps its answer in the state. It touches no GUI
// object, so the start-up runs it beside the application's set-up (shell::Program::prepare).
void fillSorvelBank(SorvelState &state);

// The program's build step: fills the item bank unless fillSorvelBank has, loads the instruction,
// then creates the windows hidden in the program's order — frmFIO, frmDiagramma, frmTest,
// frmInstruction, frmAbout — and wires them to each other and to `endProgram`, which every window
// that ends the program calls.
// Returns an empty text, or a message for the user when the content cannot be used.
QString buildSorvelWindows(shell::ProgramWindows &windows, shell::Dialogs &dialogs, SorvelState &state,
                           std::function<void()> endProgram);

} // namespace questionnaire_b
