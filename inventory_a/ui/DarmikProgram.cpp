/*
 * Loads the content, creates the four windows and connects their signals into the course of the
 * run. The windows share two objects by reference: the respondent window writes the name, the test
 * window the counters, and the results window reads both.
 */
#include "DarmikProgram.h"

#include "AboutUnit.h"
#include "EpiInstruction.h"
#include "EpiItemBank.h"
#include "FIOUnit.h"
#include "TestUnit.h"

#include "ProgramIcons.h"

#include <QApplication>

namespace inventory_a {

QString buildDarmikWindows(shell::ProgramWindows &windows, shell::Dialogs &dialogs, const DarmikParts &parts)
{
    QString error;
    const std::optional<EpiItemBank> bank = EpiItemBank::load(error);
    if (!bank)
        return error;
    const std::optional<QStringList> instruction = EpiInstruction::load(error);
    if (!instruction)
        return error;

    // The bank and the instruction are locals that end with this function, so the windows copy the
    // texts into their own controls while being constructed.
    auto *frmFIO = windows.create<TfrmFIO>(parts.respondent, *instruction);
    auto *frmDiagramma = windows.create<TfrmDiagramma>(parts.respondent, parts.session, dialogs, parts.today);
    auto *frmTest = windows.create<TfrmTest>(parts.session, *bank, dialogs);
    auto *frmAbout = windows.create<shell::TfrmAbout>();
    if (!frmAbout->contentError().isEmpty())
        return frmAbout->contentError();

    QObject::connect(frmFIO, &TfrmFIO::testStarted, frmTest, &QWidget::show);
    // The opener ignores how the About window was closed. The About window belongs to no window, so
    // the desktop need not give the keyboard back to the respondent window: it is asked for.
    QObject::connect(frmFIO, &TfrmFIO::aboutRequested, frmAbout, [frmAbout, frmFIO] {
        frmAbout->exec();
        frmFIO->activateWindow();
    });
    // The first showing builds the report from the name and the counters, so this window must not
    // be shown before the run is over.
    QObject::connect(frmTest, &TfrmTest::runFinished, frmDiagramma, &QWidget::show);

    // Calling an empty std::function throws, so an unset endProgram is replaced by the plain exit.
    const std::function<void()> endProgram =
        parts.endProgram ? parts.endProgram : std::function<void()>([] { QCoreApplication::exit(0); });
    QObject::connect(frmFIO, &TfrmFIO::programEndRequested, frmFIO, endProgram);
    QObject::connect(frmTest, &TfrmTest::programEndRequested, frmTest, endProgram);
    QObject::connect(frmDiagramma, &TfrmDiagramma::programEndRequested, frmDiagramma, endProgram);
    return {};
}

shell::Program darmikProgram(EpiSession &session, RespondentInfo &respondent)
{
    // The lambda captures both objects by reference and runs later, so they must outlive the
    // returned program.
    return {QStringLiteral("Darmik101"),
            [&session, &respondent](shell::ProgramWindows &windows, shell::Dialogs &dialogs) {
                QApplication::setWindowIcon(program_icons::programIcon(QStringLiteral("DarmikEPI")));
                return buildDarmikWindows(windows, dialogs, {session, respondent, &QDate::currentDate, {}});
            },
            QStringLiteral("local.personalitytests.DarmikEPI")};
}

} // namespace inventory_a
