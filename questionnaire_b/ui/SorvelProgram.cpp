/*
 * Assembles the program: fills the item bank, loads the instruction, starts a session, then
 * creates the windows and links them. Content errors come back as text, and the first one ends the
 * build before any linking is done.
 */
#include "SorvelProgram.h"

#include "AboutUnit.h"
#include "DiagrammaUnit.h"
#include "FIOUnit.h"
#include "InstructionUnit.h"
#include "Instruction.h"
#include "Startup.h"
#include "TestUnit.h"

namespace questionnaire_b {

void fillSorvelBank(SorvelState &state)
{
    // The optional tells "not run yet" from an empty answer, which means success; a failure is
    // kept as well and not retried.
    if (!state.bankFilled)
        state.bankFilled = FillItemBank(state.bank);
}

QString buildSorvelWindows(shell::ProgramWindows &windows, shell::Dialogs &dialogs, SorvelState &state,
                           std::function<void()> endProgram)
{
    fillSorvelBank(state);
    if (!state.bankFilled->isEmpty())
        return *state.bankFilled;
    const shell::ContentLines instruction = loadInstruction();
    if (!instruction.ok())
        return instruction.error;
    state.session.emplace(state.bank, state.table);

    auto *frmFIO = windows.create<TfrmFIO>(state.respondent);
    // Both functions read the state when called, not now, so the profile gets the name and stens
    // of that moment.
    auto *frmDiagramma = windows.create<TfrmDiagramma>(
        [&state] { return state.respondent.name; },
        [&state] {
            ProfileStens stens{};
            for (PrimaryFactor factor : AllPrimaryFactors)
                stens[factorIndex(factor)] = state.table[factor].sten;
            return stens;
        },
        dialogs, nullptr);
    auto *frmTest = windows.create<TfrmTest>(*state.session, state.table, state.respondent, frmDiagramma, dialogs);
    auto *frmInstruction = windows.create<TfrmInstruction>(instruction.lines, frmTest, dialogs);
    auto *frmAbout = windows.create<shell::TfrmAbout>();
    if (!frmAbout->contentError().isEmpty())
        return frmAbout->contentError();

    // These links point to windows created later than their users, so they cannot be constructor
    // arguments.
    frmDiagramma->setAboutWindow(frmAbout);
    frmFIO->setInstructionWindow(frmInstruction);
    QObject::connect(frmFIO, &TfrmFIO::programEndRequested, frmFIO, endProgram);
    QObject::connect(frmInstruction, &TfrmInstruction::programEndRequested, frmInstruction, endProgram);
    QObject::connect(frmTest, &TfrmTest::programEndRequested, frmTest, endProgram);
    return {};
}

} // namespace questionnaire_b
